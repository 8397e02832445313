// Keeping a window above the ordinary windows, through the window manager's own state, so that the
// window keeps its native handle (changing Qt's stays-on-top flag makes a new native window).
#pragma once

class QPoint;
class QWidget;

namespace zembrin {

// Asks the window manager to keep `window` above (or no longer above) the windows that are not
// kept above. A window that is not shown yet carries the request into its mapping.
void KeepAbove(QWidget& window, bool on);

// Asks for the window's client area at `place` (pixels) on the screen, wherever the toolkit takes
// the window to be.
void MoveOnScreen(QWidget& window, QPoint place);

// Brings a shown window to the front and gives it the keyboard, as a pager would ask.
void BringToFront(QWidget& window);

}  // namespace zembrin
