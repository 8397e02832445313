// A shape on a real window: a rectangle border of one pixel, solid or dotted, no fill; the pointer
// passes through it to the window.
#pragma once

#include <QWidget>

#include "platform/toolkit/controls.h"

namespace zembrin {

class ShapeWidget : public QWidget {
 public:
  explicit ShapeWidget(QWidget* parent);
  // Shows the shape, its twips converted to pixels by rounding each edge. `outside` draws the
  // border on the pixels around the shape's area, which then stays clear.
  void Show(const Shape& shape, QPoint offset, bool outside);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  bool dotted_ = false;
};

}  // namespace zembrin
