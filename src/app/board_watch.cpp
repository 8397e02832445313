#include "app/board_watch.h"

#include "app/program.h"

namespace zembrin {

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

BoardWatch::BoardWatch(Program& program) : p_(program) {}

WindowId BoardWatch::FindWindowByTitle(const std::string& pattern) {
  p_.g.TargetWindow = 0;
  p_.g.TitlePattern = pattern;
  for (WindowId window : p_.desktop.TopLevelWindows()) TitleMatchCallback(window);
  return p_.g.TargetWindow;
}

bool BoardWatch::TitleMatchCallback(WindowId window) {
  Desktop& d = p_.desktop;
  const bool enabled = d.WindowExists(window) && d.WindowEnabled(window);
  if (enabled) {
    const std::string title = d.WindowTitle(window);
    if (!Trimmed(title).empty() && title.find(p_.g.TitlePattern) != std::string::npos) {
      p_.g.TargetWindow = window;
    }
  }
  return true;
}

bool BoardWatch::IsOwnWindow(WindowId window) const {
  if (window == 0) return false;
  if (window == p_.form1.Handle()) return true;
  for (const Form* side : p_.OwnSideWindows()) {
    if (window == side->Handle()) return true;
  }
  return false;
}

void BoardWatch::CloseSideWindows() {
  p_.g.ClosingSideWindows = 1;
  for (Form* side : p_.OwnSideWindows()) {
    if (side->IsOpen()) side->Close();
  }
  p_.g.ClosingSideWindows = 0;
}

void BoardWatch::Timer15_Timer() {
  Globals& g = p_.g;
  Form1& f = p_.form1;
  g.TargetWindow = FindWindowByTitle("Jam - Google");
  if (g.TargetWindow == 0) {
    f.Label13.Caption = "Open Rozerizi in Chrome and switch the keyboard to English ";
    f.Command3.Visible = false;
    p_.board_return.MakeTopmost(f);
  } else {
    f.Label13.Caption = "";
    f.Command3.Visible = true;
  }
  f.Changed();
  const WindowId foreground = p_.desktop.ForegroundWindow();
  if (f.ManualStop != 0) return;
  // Start: the board has come to the front.
  SkipFailure([&] {
    if (g.TargetWindow != 0 && foreground == g.TargetWindow && !p_.start_stop.Started()) {
      p_.desktop.MaximizeWindow(g.TargetWindow);
      f.SetState(WindowState::Normal);
      p_.start_stop.Startirane();
    }
  });
  // Stop: the board is gone and the program's own window is in front.
  SkipFailure([&] {
    if (g.TargetWindow == 0 && IsOwnWindow(foreground) && p_.start_stop.Started()) {
      StopWithoutBoard();
    }
  });
  // Step aside: the user has turned to another window.
  SkipFailure([&] {
    if (foreground != g.TargetWindow && !IsOwnWindow(foreground) && p_.start_stop.Started()) {
      StepAside();
    }
  });
}

void BoardWatch::StopWithoutBoard() {
  p_.form1.SetState(WindowState::Normal);
  CloseSideWindows();
  p_.start_stop.Spirane();
}

void BoardWatch::StepAside() {
  p_.form1.SetState(WindowState::Minimized);
  CloseSideWindows();
}

bool BoardWatch::WritingOnBoard() {
  const WindowId board = p_.g.TargetWindow;
  const WindowId foreground = p_.desktop.ForegroundWindow();
  if (board != 0 && foreground == board) return true;
  const bool own = IsOwnWindow(foreground);
  // Whether the board is still there is asked only when the program's own window is in front,
  // which is seldom while writing.
  const bool board_there = (own || foreground == 0) && board != 0 && p_.desktop.WindowExists(board);
  if (own && board_there) return true;
  // Nothing more may be pressed: whatever happens next, the button is up first.
  p_.finisher.ReleaseGlyph();
  if (p_.form1.ManualStop != 0 || !p_.start_stop.Started()) return false;
  if ((own || foreground == 0) && !board_there) {
    StopWithoutBoard();
  } else {
    StepAside();
  }
  return false;
}

}  // namespace zembrin
