// A program on the virtual clock and the simulated desktop, with a board window over the whole
// screen and a writer that draws item "N" with glyph table N.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "sim/sim_desktop.h"

namespace zembrin {

// Writes the current item as the glyph table its code names, through the loader and starter
// that the table's mode takes.
class TableWriter : public SymbolWriter {
 public:
  explicit TableWriter(Program& p) : p_(p) {}
  void WriteSymbolLatin() override { Write("L"); }
  void WriteSymbolCyrillic() override { Write("C"); }
  std::vector<std::string> written;  // "L13", "C13" ...

 private:
  void Write(const std::string& alphabet) {
    const std::string code = p_.form1.Queue.List1().Current();
    written.push_back(alphabet + code);
    p_.form1.CurKey = code;
    const int n = DecimalValue(code).has_value() ? static_cast<int>(*DecimalValue(code)) : 0;
    p_.DrawGlyph(n, p_.library.At(n).mode);
  }
  Program& p_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    p.writer = &writer;
    p.form1.AlphabetMode = 1;
    // These tests drive the writing themselves; the board watch would start it on its own once a
    // second, which clears WriterBusy in the middle of a glyph.
    p.form1.Timer15.SetEnabled(false);
    // The board the board watch would have found: the program draws only while it is in front.
    p.g.TargetWindow = board.id;
  }

  // Appends an item as a producer does.
  void Queue(const std::string& code, const std::string& case_flag = "0") {
    p.form1.Queue.Append(code, case_flag);
  }

  // Loads table `number` and starts it now with the cursor at (x, y), as a writer would; the log
  // is cleared so that it holds the glyph alone.
  void StartGlyph(int number, int x, int y) {
    desk.SetCursorPos(x, y);
    p.DrawGlyph(number, lib.At(number).mode);
    desk.ClearLog();
  }

  std::string Timeline() const { return desk.Transcript(EventSource::Program, true); }
  std::string Moves() const { return desk.Transcript(EventSource::Program, false); }

  VirtualTimerHost host;
  SimDesktop desk{host, ScreenRect{-1000, -1000, 4000, 3000}};
  GlyphLibrary lib = BuildGlyphLibrary();
  Program p{desk.PlatformWith(host), lib};
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
  TableWriter writer{p};
};

inline std::vector<ScreenPoint> Points(std::initializer_list<ScreenPoint> points) { return points; }

}  // namespace zembrin
