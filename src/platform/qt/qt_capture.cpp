/*
 * Empties the clipboard, then fills it with an image grabbed from the primary screen.
 */
#include "platform/qt/qt_capture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace zembrin {

void QtCaptureToClipboard(const ScreenRect& area) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Cleared before the checks, so an empty area or a failed grab leaves no older content behind.
  clipboard->clear();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || area.width <= 0 || area.height <= 0) return;
  const QPixmap picture = screen->grabWindow(0, area.left, area.top, area.width, area.height);
  if (!picture.isNull()) clipboard->setImage(picture.toImage());
}

}  // namespace zembrin
