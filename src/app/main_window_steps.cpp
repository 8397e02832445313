#include "app/main_window_steps.h"

#include "app/program.h"

namespace zembrin {

MainWindowSteps::MainWindowSteps(Program& program) : p_(program) {
  Form1& f = p_.form1;
  f.Command10.OnClick = [this] { Command10_Click(); };
}

void MainWindowSteps::Load() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  p_.keyboard.ActivateUsLayout();
  f.AlphabetMode = 1;
  f.Gradusi.SetListIndex(1);
  p_.board_return.MakeTopmost(f);
  // The screen is the primary monitor, which need not start at the origin.
  const ScreenRect screen = p_.desktop.Screen();
  const int screen_width_twips = screen.width * kTwipsPerPixel;
  const int screen_height_twips = screen.height * kTwipsPerPixel;
  f.SetLeft(screen.left * kTwipsPerPixel + screen_width_twips - f.Width());
  f.SetTop(screen.top * kTwipsPerPixel + 500);
  f.OneStrokeBar = 0;
  // The pen's home: a third of the screen across, 40 % down.
  f.LineStartX = static_cast<float>(screen.left + screen_width_twips / 3.0 / kTwipsPerPixel);
  f.LineStartY = screen.top + screen_height_twips / 2.5 / kTwipsPerPixel;
  f.MarkX = f.FractionX = f.LineStartX;
  f.MarkY = f.FractionY = f.LineStartY;
  g.CurX = ToInt16(RoundHalfToEven(f.LineStartX));
  g.CurY = ToInt16(RoundHalfToEven(f.LineStartY));
  f.QueueCount = 0;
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
  g.HistIndex = 0;
  f.StoredIndex = 0;
  g.StoredStepping = 0;
  f.SwallowZ = 0;
  f.RootPending = 0;
  p_.options.Read();
  f.Changed();
}

void MainWindowSteps::Resize() {
  Form1& f = p_.form1;
  if (f.State() == WindowState::Minimized) {
    p_.start_stop.Spirane();
    if (p_.form3.IsOpen()) p_.form3.Hide();
  }
  if (f.State() == WindowState::Normal) {
    if (f.PressedDisplayOn == 1) p_.form3.Show();
    if (p_.g.TargetWindow != 0) {
      p_.desktop.ActivateWindow(p_.g.TargetWindow);
      p_.desktop.RaiseWindow(p_.g.TargetWindow);
    }
    p_.board_return.MakeTopmost(f);
  }
}

void MainWindowSteps::Unload() {
  // Nothing stays pressed when the program goes away, whatever it was drawing.
  p_.finisher.ReleaseGlyph();
  p_.g.ClosingSideWindows = 1;
  for (Form* side : p_.AllSideWindows()) {
    if (side->IsOpen()) side->Close();
  }
  p_.g.ClosingSideWindows = 0;
  p_.options.Write();
}

void MainWindowSteps::Command10_Click() {
  Form1& f = p_.form1;
  p_.board_return.ReturnToBoard();
  f.SetHeight(f.Height() >= 11070 ? 7275 : 11070);
  Resize();
}

}  // namespace zembrin
