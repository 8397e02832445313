// Keeping a window above the ordinary windows, through the window manager's own state, so that the
// window keeps its native handle (changing Qt's stays-on-top flag makes a new native window); and
// what the window manager says of a window's place and frame.
#pragma once

#include "platform/desktop.h"

class QPoint;
class QWidget;
using Display = struct _XDisplay;

namespace zembrin {

// The X connection of the program's own windows; null where they are not on X11.
Display* OwnWindowsDisplay();

// Asks the window manager to keep `window` above (or no longer above) the windows that are not
// kept above. A window that is not shown yet carries the request into its mapping.
void KeepAbove(QWidget& window, bool on);

// Keeps a shown window kept above in front of `board`, another client's window shown full screen,
// or no longer (`board` 0). Some window managers put the active full-screen window above every
// window kept above; they keep a window in front of it when the window is transient for it
// (openbox), and of a transient type (metacity: an ordinary window is made a dialog meanwhile),
// or when the window asks for the layer above all (icewm). The window asks only when `board`
// changes. A window that is to be minimised or hidden gives it up first: a window manager
// (openbox) minimises a transient window together with its owner, and another (metacity) shows
// no minimised dialog in the task bar.
void StandInFrontOf(QWidget& window, WindowId board);

// While `window` stands in front of a full-screen board that has the focus, but the window manager
// stacks it below the board, the window takes the focus for a moment and gives it back to the
// board, once each time it comes to stand by a board.
void KeepInFrontOfBoard(QWidget& window);

// The window manager minimised `window` while it stood in front of a full-screen board (the user's
// title button, or another program's request): the window gives up the board, and the board, when
// the window manager minimised it along, is shown again.
void AfterMinimisedByWindowManager(QWidget& window);

// Asks for the window's client area at `place` (pixels) on the screen, wherever the toolkit takes
// the window to be.
void MoveOnScreen(QWidget& window, QPoint place);

// Where the window's client area stands on the screen now, as the X server has it (pixels).
QPoint ClientAreaOnScreen(QWidget& window);

// The widths of the frame the window manager puts around a window, in screen pixels.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The frame the window manager puts, or will put, around `window`; none for a window it does not
// frame. A window that has not been mapped yet asks the window manager for its frame, once, and
// gives it a moment to answer.
FrameExtents FrameOf(QWidget& window);

// Makes a window without minimise and maximise buttons, not mapped yet, offer neither. Most window
// managers heed the decoration hints the toolkit sets; one (openbox) offers a minimise to every
// dialog, utility and ordinary window whatever they ask, and reads the window's type only as it
// maps the window: there the window is a toolbar window, which it gives a title bar and a close
// button alone and still lets take the focus. Elsewhere the window keeps its type.
void RefuseMinimiseAndMaximise(QWidget& window);

// Brings a shown window to the front and gives it the keyboard, as a pager would ask.
void BringToFront(QWidget& window);

}  // namespace zembrin
