// The board watch: once a second it finds the board's window by its title, updates the start
// panel, and, unless writing was stopped by hand, starts writing when the board comes to the
// front, stops it when the board is gone, and steps aside when the user turns elsewhere.
#pragma once

#include <string>
#include <vector>

#include "engine/board_in_front.h"
#include "platform/desktop.h"

namespace zembrin {

class Desktop;
class Form1;
class Form;
class GlyphFinisher;
class ReturnToBoardSteps;
class StartStop;
class WindowSystem;
struct Globals;

class BoardWatch : public BoardInFront {
 public:
  BoardWatch(Desktop& desktop, WindowSystem& windows, Globals& g, Form1& form1,
             ReturnToBoardSteps& board_return, StartStop& start_stop, GlyphFinisher& finisher,
             const std::vector<Form*>& own_side_windows);

  WindowId FindWindowByTitle(const std::string& pattern);
  bool TitleMatchCallback(WindowId window);
  void Timer15_Timer();

  // The program may draw while the board is the front window, or one of the program's own
  // windows is while the board is still there. No window in front while the board is there is a
  // moment of a focus change: while writing, nothing is drawn, and the board watch decides once
  // it holds. Otherwise the board is left.
  Verdict BoardVerdict() override;
  // With the main window or a side window in front (the user clicked it), the board is brought
  // forward for the keys; a dialog of the program that takes text keeps the keyboard until it is
  // answered, and another program's keyboard grab is waited out.
  bool BoardTakesKeys() override;
  // The glyph being drawn is let go and writing stops as the board watch stops it, the queue
  // kept: with the board gone, or else by stepping aside.
  void LeaveBoard() override;

 private:
  // The main window, an open side window that counts as the program's, or a message box or
  // dialog of the program.
  bool IsOwnWindow(WindowId window) const;
  // What the last verdict saw: the program's own window or none in front, and no board there.
  bool board_gone_ = false;
  void CloseSideWindows();
  // The board is gone and the program's window is in front: writing stops, the window normal.
  void StopWithoutBoard();
  // The user has turned elsewhere: the main window is minimised, which stops writing.
  void StepAside();
  Desktop& desktop_;
  WindowSystem& windows_;
  Globals& g_;
  Form1& form1_;
  ReturnToBoardSteps& board_return_;
  StartStop& start_stop_;
  const std::vector<Form*>& own_side_windows_;
  GlyphFinisher& finisher_;
  // No window was in front at the last tick: a second tick that finds none steps aside.
  bool none_in_front_ = false;
};

}  // namespace zembrin
