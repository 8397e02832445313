#include "platform/qt/qt_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/toolkit/form.h"

namespace zembrin {

double ScreenPixelRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
  return ratio > 0 ? ratio : 1.0;
}

int WidgetPixels(int twips) {
  // Screen pixels as the rest of the program counts them, then Qt's.
  const int screen = twips / kTwipsPerPixel;
  return static_cast<int>(std::lround(screen / ScreenPixelRatio()));
}

int WidgetTwips(int pixels) {
  return static_cast<int>(std::lround(pixels * ScreenPixelRatio())) * kTwipsPerPixel;
}

QFont ScreenFont(const QFont& base, double points, bool bold, bool smooth) {
  QFont font = base;
  font.setPointSizeF(points / ScreenPixelRatio());
  font.setBold(bold);
  // Text on a see-through window is drawn without smoothing: a smoothed edge would mix the
  // text's colour with the colour key and leave a fringe around every letter.
  font.setStyleStrategy(smooth ? QFont::PreferDefault : QFont::NoAntialias);
  return font;
}

QPixmap ScreenPixmap(const QImage& image) {
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(ScreenPixelRatio());
  return pixmap;
}

}  // namespace zembrin
