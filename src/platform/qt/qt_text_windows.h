// Which of the program's windows take typed text: keys pressed while one of them has the keyboard
// are typed into it.
#pragma once

#include "platform/desktop.h"

namespace zembrin {

// True for a window of this process that takes typed text: a dialog (a message box, a file
// dialog) or a window with a text box open to typing (a limits dialog). False for the main
// window, the stopwatch, the overlay and for any window of another process.
bool TakesTypedText(WindowId window);
// True for a top-level window of this process, whatever it holds.
bool IsOwnWindow(WindowId window);

}  // namespace zembrin
