// Everything the program needs of the platform it runs on, handed to it whole when it is made:
// the desktop, the clock and its timers, the real windows behind the forms, the modal dialogs and
// the screen capture. Every part is a reference: a program cannot be made without all of them.
#pragma once

#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/screen_capture.h"
#include "platform/toolkit/timer.h"
#include "platform/toolkit/window_system.h"

namespace zembrin {

struct Platform {
  Desktop& desktop;
  TimerHost& timers;
  WindowSystem& windows;
  Dialogs& dialogs;
  ScreenCapture& capture;
};

}  // namespace zembrin
