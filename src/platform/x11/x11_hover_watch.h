// Where the pointer stands, for readings that place nothing: the answer of an earlier reading,
// asked again only after something may have moved the pointer. A raw motion or button event of
// any pointer says so, and so does the pointer's leaving the top-level window it stood in at the
// last reading (a warp by another client sends no raw event, but moves the pointer out of that
// window when it moves it onto another).
#pragma once

#include <X11/Xlib.h>

#include "platform/desktop.h"

namespace zembrin {

class X11Crossings;

class X11HoverWatch {
 public:
  X11HoverWatch(Display* display, X11Crossings& crossings);

  // Something may have moved the pointer, or changed what stands under it.
  void Moved() { known_ = false; }
  // A raw motion: one says enough, the others would only wake the program until the next reading.
  void RawMotion();
  // The pointer left `window`, for one inside it (`inferior`) or not.
  void Left(Window window, bool inferior);
  // Whether raw motion must be heard now.
  bool HearingMotion() const { return hearing_motion_; }

  bool HoverPos(ScreenPoint& point);

 private:
  void HearMotion(bool on);

  Display* display_;
  X11Crossings& crossings_;
  bool known_ = false;
  bool hearing_motion_ = false;
  ScreenPoint hover_;
  // The top-level window the pointer stood in at the last reading (0: the root itself).
  Window top_level_ = 0;
};

// The windows whose pointer crossings the desktop hears: the top-level window the pointer stands
// in (for the hover watch) and the board (for the press guard). Both are heard through one
// selection per window, which this keeps whole.
class X11Crossings {
 public:
  explicit X11Crossings(Display* display) : display_(display) {}
  void SetPointerWindow(Window window) { Set(pointer_window_, window); }
  void SetBoard(Window window) { Set(board_, window); }
  // The raw events selected on the root with the crossings; motion while `motion`.
  void SelectRoot(bool motion);

 private:
  void Set(Window& slot, Window window);
  void Select(Window window);

  Display* display_;
  Window pointer_window_ = 0;
  Window board_ = 0;
};

}  // namespace zembrin
