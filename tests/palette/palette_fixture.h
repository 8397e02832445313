// The whole program on a board that fills the screen, with the palette's messages collected.
#pragma once

#include <string>
#include <vector>

#include "app/app_fixture.h"

namespace zembrin {

class PaletteTest : public AppTest {
 protected:
  // Starts the program and lets the board watch start the writing with the board in front.
  void StartOnBoard() {
    board = desk.AddBoard("Lesson - Jam - Google", desk.Screen()).id;
    StartProgram();
    desk.ActivateWindow(board);
    host.Advance(1000);
    ASSERT_TRUE(Started());
  }

  Button& ButtonOf(int code) { return *p.form1.Palette.ByCode(code); }
  static std::string Key(int code) { return "palette:" + std::to_string(code); }

  // The queue's items from `first` on, "code/case" joined by spaces.
  std::string QueueFrom(int first) const {
    std::string out;
    for (int i = first; i < p.form1.Queue.List1().ListCount(); ++i) {
      if (!out.empty()) out += ' ';
      out += p.form1.Queue.List1().List(i) + "/" + p.form1.Queue.List2().List(i);
    }
    return out;
  }

  WindowId board = 0;
  // The texts of the message boxes shown.
  std::vector<std::string>& messages = desk.dialogs.texts;
};

}  // namespace zembrin
