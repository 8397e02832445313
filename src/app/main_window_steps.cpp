/*
 * Runs the main window's load, resize and unload steps on objects it refers to but does not own.
 * Load sets the starting values of the form and the shared state, then lets the saved options
 * override them. Resize stops the work on minimising and puts the board in front on restoring; the
 * height toggle calls it too. Unload releases held input before it closes the side windows and
 * saves the options.
 */
#include "app/main_window_steps.h"

#include "app/options_file.h"
#include "engine/glyph_finisher.h"
#include "engine/return_to_board.h"
#include "engine/start_stop.h"
#include "platform/desktop.h"
#include "platform/toolkit/form.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/keyboard_primitives.h"
#include "shared/pressed_key_display.h"

namespace zembrin {

// The vector of side windows is kept by reference, so the caller's vector must outlive this
// object. The click handler captures this, so the object must also stay at its address.
MainWindowSteps::MainWindowSteps(Desktop& desktop, Globals& g, Form1& form1, Form3& form3,
                                 KeyboardPrimitives& keyboard, GlyphFinisher& finisher,
                                 ReturnToBoardSteps& board_return, StartStop& start_stop,
                                 OptionsFile& options, const std::vector<Form*>& side_windows)
    : desktop_(desktop),
      g_(g),
      form1_(form1),
      form3_(form3),
      keyboard_(keyboard),
      finisher_(finisher),
      board_return_(board_return),
      start_stop_(start_stop),
      options_(options),
      side_windows_(side_windows) {
  Form1& f = form1_;
  f.Command10.OnClick = [this] { Command10_Click(); };
}

void MainWindowSteps::Load() {
  Form1& f = form1_;
  Globals& g = g_;
  keyboard_.ActivateUsLayout();
  f.AlphabetMode = 1;
  f.Gradusi.SetListIndex(1);
  board_return_.MakeTopmost(f);
  // The screen is the primary monitor, which need not start at the origin.
  const ScreenRect screen = desktop_.Screen();
  const int screen_width_twips = screen.width * kTwipsPerPixel;
  const int screen_height_twips = screen.height * kTwipsPerPixel;
  // Both terms are in twips, so the window's right edge lands on the right edge of the screen,
  // even on a monitor that starts left of the origin.
  f.SetLeft(screen.left * kTwipsPerPixel + screen_width_twips - f.Width());
  f.SetTop(screen.top * kTwipsPerPixel + 500);
  f.OneStrokeBar = 0;
  // The pen's home: a third of the screen across, 40 % down.
  f.LineStartX = static_cast<float>(screen.left + screen_width_twips / 3.0 / kTwipsPerPixel);
  // The twips cancel out and the result is in pixels: a screen 1080 high with its top at 0 gives
  // 1080 / 2.5 = 432.
  f.LineStartY = screen.top + screen_height_twips / 2.5 / kTwipsPerPixel;
  f.MarkX = f.FractionX = f.LineStartX;
  f.MarkY = f.FractionY = f.LineStartY;
  // CurX and CurY are the whole-pixel pen position that ReturnToBoard moves the cursor to, so they
  // must follow LineStartX and LineStartY.
  g.CurX = ToInt16(RoundHalfToEven(f.LineStartX));
  g.CurY = ToInt16(RoundHalfToEven(f.LineStartY));
  f.Queue.SetQueueCount(0);
  f.WriterBusy = 0;
  f.ExponentMode = 0;
  f.IndexMode = 0;
  // The start panel covers the window, "Start" in its middle.
  f.Frame1.Left = 0;
  f.Frame1.Top = 0;
  f.Frame1.Width = f.Width();
  f.Frame1.Height = f.Height();
  f.Command3.Left = f.Width() / 2 - f.Command3.Width / 2;
  f.FractionOpen = 0;
  g.History.SetHistIndex(0);
  f.StoredIndex = 0;
  g.StoredStepping = 0;
  f.RootPending = 0;
  options_.Read();
  f.Changed();
}

void MainWindowSteps::Resize() {
  Form1& f = form1_;
  if (f.State() == WindowState::Minimized) {
    // Spirane is called directly, not through the stop button's handler, so ManualStop keeps its
    // value.
    start_stop_.Spirane();
    if (form3_.IsOpen()) form3_.Hide();
  }
  if (f.State() == WindowState::Normal) {
    if (f.PressedDisplayOn == 1) form3_.Show();
    if (g_.TargetWindow != 0) {
      desktop_.ActivateWindow(g_.TargetWindow);
      desktop_.RaiseWindow(g_.TargetWindow);
    }
    // This comes after the board has been raised, so that this window is put on top last.
    board_return_.MakeTopmost(f);
  }
}

void MainWindowSteps::Unload() {
  // Nothing stays pressed when the program goes away, whatever it was drawing.
  finisher_.ReleaseGlyph();
  // Code run by a Close() below sees this flag at 1; it drops back to 0 as soon as the loop ends.
  g_.ClosingSideWindows = 1;
  for (Form* side : side_windows_) {
    if (side->IsOpen()) side->Close();
  }
  g_.ClosingSideWindows = 0;
  options_.Write();
}

void MainWindowSteps::Command10_Click() {
  Form1& f = form1_;
  board_return_.ReturnToBoard();
  // A height between the two values counts as small: 9000 goes to 11070, and the next click gives
  // 7275.
  f.SetHeight(f.Height() >= 11070 ? 7275 : 11070);
  Resize();
}

}  // namespace zembrin
