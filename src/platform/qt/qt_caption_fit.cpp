#include "platform/qt/qt_caption_fit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace zembrin {

namespace {

// A letter paints at most this many pixels beyond the box its advances make.
constexpr int kOverhang = 8;
// Sizes are tried in quarter points, down to this least one.
constexpr double kStep = 0.25;
constexpr double kLeastPoints = 4;
// Letters are made narrower in steps of 5 % of their width, to three quarters of it at most.
constexpr int kStretchStep = 5;
constexpr int kLeastStretch = 75;

// Whether the box the caption's lines take, by their advances and line heights, could fit the
// room: a caption whose box is larger cannot.
bool BoxMayFit(const QFont& font, const QString& caption, const CaptionRoom& room) {
  const QFontMetricsF metrics(font);
  const QRectF box = metrics.boundingRect(QRectF(0, 0, room.size.width(), room.size.height()),
                                          room.flags, caption);
  return box.width() <= room.size.width() + kOverhang &&
         box.height() <= room.size.height() + metrics.descent() + kOverhang;
}

// The pixels the caption paints when it is laid out in the room less the margins, unclipped, in
// the room's coordinates; an empty rectangle when it paints none.
QRect InkOf(const QFont& font, const QString& caption, const CaptionRoom& room,
            const QMargins& margins) {
  QImage image(room.size.width() + 2 * kOverhang, room.size.height() + 2 * kOverhang,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(kOverhang, kOverhang), room.size).marginsRemoved(margins),
                     room.flags | Qt::TextDontClip, caption);
  }
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) != 0) ink |= QRect(x - kOverhang, y - kOverhang, 1, 1);
    }
  }
  return ink;
}

// The margins within which the caption, in `font`, paints only inside the room; none when it
// cannot.
std::optional<QMargins> MarginsToFit(const QFont& font, const QString& caption,
                                     const CaptionRoom& room, bool movable) {
  if (caption.isEmpty()) return QMargins();
  if (room.size.isEmpty() || !BoxMayFit(font, caption, room)) return std::nullopt;
  const QRect inside(QPoint(0, 0), room.size);
  const QRect ink = InkOf(font, caption, room, QMargins());
  if (ink.isNull() || inside.contains(ink)) return QMargins();
  if (!movable || ink.width() > inside.width() || ink.height() > inside.height()) {
    return std::nullopt;
  }
  // Moved in from the sides it crosses, the caption is laid out again, in a narrower room.
  const QMargins margins(
      std::max(0, inside.left() - ink.left()), std::max(0, inside.top() - ink.top()),
      std::max(0, ink.right() - inside.right()), std::max(0, ink.bottom() - inside.bottom()));
  if (inside.contains(InkOf(font, caption, room, margins))) return margins;
  return std::nullopt;
}

// A caption laid out from the top in a smaller font stands on the line its own font would put it
// on, when it still fits there.
QMargins Lowered(const QFont& font, const QFont& fitted, const QString& caption,
                 const CaptionRoom& room, const QMargins& margins) {
  const int drop =
      static_cast<int>(std::lround(QFontMetricsF(font).ascent() - QFontMetricsF(fitted).ascent()));
  if (drop <= 0 || (room.flags & Qt::AlignVertical_Mask) != Qt::AlignTop) return margins;
  const QMargins lowered = margins + QMargins(0, drop, 0, 0);
  const QRect ink = InkOf(fitted, caption, room, lowered);
  return QRect(QPoint(0, 0), room.size).contains(ink) ? lowered : margins;
}

}  // namespace

CaptionFit FitCaption(const QFont& font, const QString& caption, const CaptionRoom& room,
                      bool movable) {
  if (font.pointSizeF() <= 0) return {font, QMargins()};
  // At each size, from the font's own down, the letters first narrower, then the next size.
  QFont fitted = font;
  for (double points = font.pointSizeF(); points >= kLeastPoints;
       points = std::ceil(points / kStep - 1) * kStep) {
    fitted.setPointSizeF(points);
    for (int stretch = 100; stretch >= kLeastStretch; stretch -= kStretchStep) {
      fitted.setStretch(stretch);
      if (auto margins = MarginsToFit(fitted, caption, room, movable)) {
        return {fitted, movable ? Lowered(font, fitted, caption, room, *margins) : *margins};
      }
    }
  }
  return {fitted, QMargins()};
}

}  // namespace zembrin
