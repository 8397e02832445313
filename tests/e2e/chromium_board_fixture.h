// The fixture of the tests that run the real program beside the board page in a real browser
// (Chromium, as an app window): the browser and the program started, keys typed as a hand types
// them, clicks, and what the simulated desktop predicts for the same keys.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "chromium_board.h"
#include "platform/x11/x11_desktop.h"
// The forms, for the tests that find the main window's buttons, before any X header: those
// define None as a macro.
#include "program_actions.h"
#include "session_test.h"

namespace zembrin {

inline constexpr int kChromiumWidth = 1280;
inline constexpr int kChromiumHeight = 800;

// A key as typed: its code and whether Shift is held around it.
struct TypedKey {
  int vk;
  bool shifted = false;
};

// How many strokes the program draws for the keys, typed 500 ms apart, on the simulated desktop.
int PredictedStrokes(const std::vector<TypedKey>& keys);
// Where each of those strokes begins and ends, the first from the pen at (200, 200).
std::vector<ChromiumBoard::StrokeEnds> PredictedEnds(const std::vector<TypedKey>& keys);

class ChromiumBoardTest : public SessionTest {
 protected:
  ChromiumBoardTest() : SessionTest(kChromiumWidth, kChromiumHeight) {}

  // Starts the browser and the program beside it; writing starts with the cursor on `at`.
  void Start(ScreenPoint at);

  Display* X() { return desktop->display(); }

  // A key as a hand types it, Shift held around it when asked; then time for the program.
  void Type(const TypedKey& key);
  // The user's own Ctrl+Z on the board: the left Ctrl held about 200 ms, the Z let go just
  // before it, as a hand often does.
  void UsersCtrlZ();
  // The cursor to `p`, then a click of the left button there.
  void ClickAt(ScreenPoint p);
  // The cursor to `p`, once it is there.
  void MoveTo(ScreenPoint p);

  WindowId ClientAt(ScreenPoint p);
  ScreenPoint Centre(WindowId window);
  // The middle of the title bar the window manager gives `window`.
  ScreenPoint TitleBar(WindowId window);
  bool Minimised(WindowId window);

  // Whether the main window comes into sight in front of the board within five seconds and stays
  // there for a second and a half (a window manager may raise the full-screen board a moment
  // after it has shown it so); what shows at its centre goes to `seen`.
  bool MainWindowInSight(WindowId* seen);

  // For a person to look at: with ZEMBRIN_SCREENSHOT_DIR set, a picture of the screen there.
  void Screenshot(const std::string& name);

  std::unique_ptr<ChromiumBoard> browser;
  WindowId board = 0;
  WindowId main = 0;
  pid_t program = -1;
};

}  // namespace zembrin
