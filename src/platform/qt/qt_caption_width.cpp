#include "platform/qt/qt_caption_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

#include "platform/qt/qt_pixels.h"

namespace zembrin {

QFont LabelFont(const Label& label, bool smooth) {
  return ScreenFont(QApplication::font(), label.FontSize, label.Bold, smooth);
}

int CaptionPixels(const Label& label, bool smooth) {
  const QString caption = QString::fromUtf8(label.Caption->c_str());
  if (caption.isEmpty()) return 0;
  const QFontMetrics metrics(LabelFont(label, smooth));
  // A letter may paint beyond its advance (a bold or slanted one): the widest of the two.
  return std::max(metrics.horizontalAdvance(caption), metrics.boundingRect(caption).right() + 1);
}

}  // namespace zembrin
