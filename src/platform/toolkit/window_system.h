// What makes the real windows behind the form models: a form that opens gets a window (and its
// handle), one that closes loses it, and a change of what a form shows is passed on. The windows
// also tell how wide a caption shows on them.
#pragma once

#include "platform/desktop.h"
#include "platform/toolkit/text_measure.h"

namespace zembrin {

class Form;

class WindowSystem : public TextMeasure {
 public:
  virtual ~WindowSystem() = default;
  virtual WindowId FormOpened(Form& form) = 0;
  virtual void FormClosed(Form& form) = 0;
  virtual void FormChanged(Form& form) = 0;
  // Whether `window` is a top-level window of this process that shows no form: a message box, a
  // file dialog. It stays one after it has closed, while the window manager may still name it
  // as the active window.
  virtual bool IsOwnDialog(WindowId window) {
    (void)window;
    return false;
  }
  // The windows kept above stay in front of `board`, the window the program writes on (0 while
  // there is none), also while the window manager shows it full screen (`full_screen`). The board
  // watch tells it at every tick.
  virtual void StayInFrontOfBoard(WindowId board, bool full_screen) {
    (void)board;
    (void)full_screen;
  }
};

}  // namespace zembrin
