// Where a framed window stands while the window manager moves it. A window manager that frames
// a window moves the frame, not the window inside it, and tells the window its new place only
// once a move by the user has ended; the frame's own moves are heard as they happen.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <functional>

class QWidget;

namespace zembrin {

// The top-level window that holds `window` on the screen, the window manager's frame around it,
// heard from now on as it moves; 0 when `window` stands on the screen by itself.
unsigned long WatchFrameOf(QWidget& window);

// Calls `moved` with a watched frame and the place of its outer corner on the screen (pixels)
// whenever the frame moves or changes its size.
class FrameMoves : public QAbstractNativeEventFilter {
 public:
  explicit FrameMoves(std::function<void(unsigned long frame, QPoint corner)> moved)
      : moved_(std::move(moved)) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  std::function<void(unsigned long, QPoint)> moved_;
};

}  // namespace zembrin
