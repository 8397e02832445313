// The board watch: once a second it finds the board's window by its title, updates the start
// panel, and, unless writing was stopped by hand, starts writing when the board comes to the
// front, stops it when the board is gone, and steps aside when the user turns elsewhere.
#pragma once

#include <string>

#include "platform/desktop.h"

namespace zembrin {

class Program;

class BoardWatch {
 public:
  explicit BoardWatch(Program& program);

  WindowId FindWindowByTitle(const std::string& pattern);
  bool TitleMatchCallback(WindowId window);
  void Timer15_Timer();

  // Asked before each step that may press the button or drag, and before the next item is taken
  // from the queue: whether the program may draw now. It may while the board is the front window,
  // or one of the program's own windows is while the board is still there. Otherwise the glyph
  // being drawn is let go and writing stops as the board watch stops it, the queue kept.
  bool WritingOnBoard();

 private:
  bool IsOwnWindow(WindowId window) const;
  void CloseSideWindows();
  // The board is gone and the program's window is in front: writing stops, the window normal.
  void StopWithoutBoard();
  // The user has turned elsewhere: the main window is minimised, which stops writing.
  void StepAside();
  Program& p_;
};

}  // namespace zembrin
