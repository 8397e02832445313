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

 private:
  bool IsOwnWindow(WindowId window) const;
  void CloseSideWindows();
  Program& p_;
};

}  // namespace zembrin
