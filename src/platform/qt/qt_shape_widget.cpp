/*
 * Lays a border widget over a shape. Show turns the shape's twips into the widget's rectangle and
 * keeps its colour and dotting, which paintEvent reads at the next repaint.
 */
#include "platform/qt/qt_shape_widget.h"

#include <QPainter>

#include "platform/toolkit/form.h"
#include "platform/toolkit/numbers.h"

namespace zembrin {

namespace {

int Edge(int twips) {
  return static_cast<int>(RoundHalfToEven(static_cast<double>(twips) / kTwipsPerPixel));
}

}  // namespace

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::Show(const Shape& shape, QPoint offset, bool outside) {
  colour_ = QColor(static_cast<int>(shape.BorderColor & 0xFF),
                   static_cast<int>((shape.BorderColor >> 8) & 0xFF),
                   static_cast<int>((shape.BorderColor >> 16) & 0xFF));
  dotted_ = shape.Dotted;
  // Left 20 and Width 20 give edges 1 and 3, so the area covers pixels 1 and 2; QRect includes its
  // second corner, hence the - 1.
  QRect area(QPoint(Edge(shape.Left), Edge(shape.Top)),
             QPoint(Edge(shape.Left + shape.Width) - 1, Edge(shape.Top + shape.Height) - 1));
  area.translate(offset);
  // An empty area is not grown, or a shape without size would show as a small box.
  if (outside && !area.isEmpty()) area.adjust(-1, -1, 1, 1);
  setGeometry(area);
  setVisible(shape.Visible && !area.isEmpty());
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width();
  const int h = height();
  // One pixel on, one off, along the border, as a dotted line of width one draws.
  const auto dot = [&](int x, int y) {
    // Neighbouring border pixels differ by one in x + y, so the dots keep alternating around the
    // corners.
    if (!dotted_ || (x + y) % 2 == 0) painter.fillRect(x, y, 1, 1, colour_);
  };
  for (int x = 0; x < w; ++x) {
    dot(x, 0);
    dot(x, h - 1);
  }
  for (int y = 1; y + 1 < h; ++y) {
    dot(0, y);
    dot(w - 1, y);
  }
}

}  // namespace zembrin
