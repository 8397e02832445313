#include "app/board_watch.h"

#include "engine/board_keys.h"
#include "engine/glyph_finisher.h"
#include "engine/return_to_board.h"
#include "engine/start_stop.h"
#include "platform/desktop.h"
#include "platform/toolkit/failure.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/window_system.h"
#include "shared/form1.h"
#include "shared/globals.h"

namespace zembrin {

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

BoardWatch::BoardWatch(Desktop& desktop, WindowSystem& windows, Globals& g, Form1& form1,
                       ReturnToBoardSteps& board_return, StartStop& start_stop,
                       GlyphFinisher& finisher, const std::vector<Form*>& own_side_windows)
    : desktop_(desktop),
      windows_(windows),
      g_(g),
      form1_(form1),
      board_return_(board_return),
      start_stop_(start_stop),
      own_side_windows_(own_side_windows),
      finisher_(finisher) {}

WindowId BoardWatch::FindWindowByTitle(const std::string& pattern) {
  g_.TargetWindow = 0;
  g_.TitlePattern = pattern;
  for (WindowId window : desktop_.TopLevelWindows()) TitleMatchCallback(window);
  return g_.TargetWindow;
}

bool BoardWatch::TitleMatchCallback(WindowId window) {
  Desktop& d = desktop_;
  const bool enabled = d.WindowExists(window) && d.WindowEnabled(window);
  if (enabled) {
    const std::string title = d.WindowTitle(window);
    if (!Trimmed(title).empty() && title.find(g_.TitlePattern) != std::string::npos) {
      g_.TargetWindow = window;
    }
  }
  return true;
}

bool BoardWatch::IsOwnWindow(WindowId window) const {
  if (window == 0) return false;
  if (window == form1_.Handle()) return true;
  for (const Form* side : own_side_windows_) {
    if (window == side->Handle()) return true;
  }
  return windows_.IsOwnDialog(window);
}

void BoardWatch::CloseSideWindows() {
  g_.ClosingSideWindows = 1;
  for (Form* side : own_side_windows_) {
    if (side->IsOpen()) side->Close();
  }
  g_.ClosingSideWindows = 0;
}

void BoardWatch::Timer15_Timer() {
  Globals& g = g_;
  Form1& f = form1_;
  g.TargetWindow = FindWindowByTitle("Jam - Google");
  desktop_.SetBoardWindow(g.TargetWindow);
  windows_.StayInFrontOfBoard(g.TargetWindow,
                              g.TargetWindow != 0 && desktop_.ShownFullScreen(g.TargetWindow));
  if (g.TargetWindow == 0) {
    f.Label13.Caption = "Open Rozerizi in Chrome and switch the keyboard to English ";
    f.Command3.Visible = false;
    board_return_.MakeTopmost(f);
  } else {
    f.Label13.Caption = "";
    f.Command3.Visible = true;
  }
  const WindowId foreground = desktop_.ForegroundWindow();
  // The window manager names no window for a moment while the focus moves; only no window at
  // two ticks in a row counts.
  const bool none_held = foreground == 0 && none_in_front_;
  none_in_front_ = foreground == 0;
  if (f.ManualStop != 0) return;
  // Start: the board has come to the front.
  SkipFailure([&] {
    if (g.TargetWindow != 0 && foreground == g.TargetWindow && !start_stop_.Started()) {
      desktop_.MaximizeWindow(g.TargetWindow);
      f.SetState(WindowState::Normal);
      start_stop_.Startirane();
    }
  });
  // Stop: the board is gone and the program's own window is in front.
  SkipFailure([&] {
    if (g.TargetWindow == 0 && IsOwnWindow(foreground) && start_stop_.Started()) {
      StopWithoutBoard();
    }
  });
  // Step aside: the user has turned to another window.
  SkipFailure([&] {
    if (foreground != g.TargetWindow && !IsOwnWindow(foreground) && start_stop_.Started() &&
        (foreground != 0 || none_held)) {
      StepAside();
    }
  });
}

void BoardWatch::StopWithoutBoard() {
  form1_.SetState(WindowState::Normal);
  CloseSideWindows();
  start_stop_.Spirane();
}

void BoardWatch::StepAside() {
  form1_.SetState(WindowState::Minimized);
  CloseSideWindows();
}

BoardInFront::Verdict BoardWatch::BoardVerdict() {
  const WindowId board = g_.TargetWindow;
  const WindowId foreground = desktop_.ForegroundWindow();
  board_gone_ = false;
  if (board != 0 && foreground == board) return Verdict::kDraw;
  const bool own = IsOwnWindow(foreground);
  // Whether the board is still there is asked only when the program's own window is in front,
  // which is seldom while writing.
  const bool board_there = (own || foreground == 0) && board != 0 && desktop_.WindowExists(board);
  if (own && board_there) return Verdict::kDraw;
  // No window in front for a moment: nothing is drawn, and nothing is let go, until the focus
  // has settled or the board watch has stepped aside.
  if (foreground == 0 && board_there && form1_.ManualStop == 0 && start_stop_.Started()) {
    return Verdict::kHold;
  }
  board_gone_ = (own || foreground == 0) && !board_there;
  return Verdict::kLeft;
}

bool BoardWatch::BoardTakesKeys() {
  Desktop& d = desktop_;
  const WindowId board = g_.TargetWindow;
  if (zembrin::BoardGetsKeys(d, board)) return true;
  const WindowId foreground = d.ForegroundWindow();
  if (board == 0 || !IsOwnWindow(foreground) || windows_.IsOwnDialog(foreground)) return false;
  if (d.KeyboardGrabbedByAnother()) return false;
  board_return_.BoardToFront();
  // Where the window manager takes the activation later, the keys go at a later tick.
  return zembrin::BoardGetsKeys(d, board);
}

void BoardWatch::LeaveBoard() {
  // Nothing more may be pressed: whatever happens next, the button is up first.
  finisher_.ReleaseGlyph();
  if (form1_.ManualStop != 0 || !start_stop_.Started()) return;
  if (board_gone_) {
    StopWithoutBoard();
  } else {
    StepAside();
  }
}

}  // namespace zembrin
