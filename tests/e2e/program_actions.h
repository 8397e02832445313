// What the end-to-end tests do to the program beside the board, and what they read back: a key
// tapped, a button of the main window found on the screen, the strokes the board recorded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/x11/x11_desktop.h"
#include "shared/form1.h"
#include "x_session.h"

namespace zembrin {

// The main window's own steps, none: for a window model built to read its controls' places.
struct NoSteps : MainWindowEvents {
  void Load() override {}
  void Resize() override {}
  void Unload() override {}
};

// The screen position of a window's point given in twips from its client area's corner.
ScreenPoint OnWindow(X11Desktop& desktop, WindowId window, int x_twips, int y_twips);

// Where the control `name` of the main window `main` lies on the screen, through the frames it
// lies on, in whole pixels.
ScreenRect MainControlBox(X11Desktop& desktop, WindowId main, const std::string& name);
// The centre on the screen of the control `name` of the main window `main`.
ScreenPoint MainControl(X11Desktop& desktop, WindowId main, const std::string& name);

// The top-level client window whose pixel shows at `p`: from the root down through the windows
// at that point (a frame, then what it holds) to the first one the window manager manages, 0
// when none.
WindowId ClientAt(X11Desktop& desktop, ScreenPoint p);

// The centre of a window's client area on the screen.
ScreenPoint Centre(X11Desktop& desktop, WindowId window);

// A key pressed and released as a hand does, then time for the program to take it.
void Tap(Desktop& desktop, int vk);

// A right-button drag that frames what lies between `from` and `to`: the button goes down at
// `from`, the pointer moves to `to` in steps, and the button comes up there.
void FrameWithRightButton(X11Desktop& desktop, ScreenPoint from, ScreenPoint to);

// The strokes the test board recorded in `path`, each its points.
std::vector<std::vector<ScreenPoint>> ReadStrokes(const std::string& path);

// Waits until the board holds `at_least` strokes and has not changed for a second (15 s at the
// most); the number of strokes then.
std::size_t SettledStrokes(const std::string& path, std::size_t at_least = 0);

// The picture on the clipboard as PNG, once there is one (10 s at the most); empty when none came.
std::string ClipboardPng(XSession& session);

// The 32-bit big-endian number at `at`, as a PNG file holds its width and height.
std::uint32_t BigEndian32(const std::string& s, std::size_t at);

}  // namespace zembrin
