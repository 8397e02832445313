/*
 * Moves pixels between Picture and Qt: a grabbed screen area becomes a Picture, and a Picture
 * becomes the clipboard's image. Both ways use 32-bit ARGB rows packed without gaps. Colour keys
 * are handed to the form found for the window handle.
 */
#include "platform/qt/qt_screen_capture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstring>

#include "platform/qt/qt_window_system.h"
#include "platform/toolkit/controls.h"

namespace zembrin {

void QtScreenCapture::MakeColorKeyTransparent(WindowId window, std::uint32_t key) {
  if (FormWindow* own = windows_.WindowWithHandle(window)) own->SetColorKey(key);
}

bool QtScreenCapture::CaptureArea(const ScreenRect& area, Picture* picture) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || picture == nullptr || area.width <= 0 || area.height <= 0) return false;
  const QImage image = screen->grabWindow(0, area.left, area.top, area.width, area.height)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
  // Nothing is written to picture before this check, so a failed grab leaves it as it was.
  if (image.isNull()) return false;
  picture->key = "screen " + std::to_string(area.left) + "," + std::to_string(area.top) + " " +
                 std::to_string(area.width) + "x" + std::to_string(area.height);
  // The size comes from the image, which can differ from the area asked for where Qt scales the
  // screen.
  picture->width = image.width();
  picture->height = image.height();
  picture->pixels.resize(static_cast<std::size_t>(image.width()) *
                         static_cast<std::size_t>(image.height()));
  const auto width = static_cast<std::size_t>(image.width());
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(picture->pixels.data() + static_cast<std::size_t>(y) * width,
                image.constScanLine(y), width * 4);
  }
  return true;
}

void QtScreenCapture::ClearClipboard() { QGuiApplication::clipboard()->clear(); }

void QtScreenCapture::SetClipboardPicture(const Picture& picture) {
  // QImage reads width * height pixels whatever the vector holds, so a picture whose length
  // disagrees leaves the clipboard unchanged.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) *
                                   static_cast<std::size_t>(picture.height)) {
    return;
  }
  const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                     picture.height, picture.width * 4, QImage::Format_ARGB32);
  // The QImage only borrows the picture's memory; copy() gives the clipboard pixels that outlive
  // it.
  QGuiApplication::clipboard()->setImage(image.copy());
}

}  // namespace zembrin
