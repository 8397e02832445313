/*
 * Paints buttons and frames straight from the colours they hold. The setters store a changed value
 * and schedule a repaint; the paint events read it later and share one border routine. A button
 * leaves only its label to the style, while a frame lays its border over what QFrame paints.
 */
#include "platform/qt/qt_flat_widgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace zembrin {

namespace {

// A border `width` pixels wide inside `area`.
void DrawBorder(QPainter& painter, const QRect& area, int width, const QColor& colour) {
  if (width <= 0) return;
  painter.fillRect(QRect(area.left(), area.top(), area.width(), width), colour);
  // bottom() is the last row inside the area, hence the + 1: for rows 0 to 19 and width 2 the band
  // starts at 18 and fills 18 and 19.
  painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width), colour);
  painter.fillRect(QRect(area.left(), area.top(), width, area.height()), colour);
  painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()), colour);
}

}  // namespace

void FlatButton::SetFill(const QColor& fill) {
  if (fill == fill_) return;
  fill_ = fill;
  update();
}

void FlatButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int border = 1;
  QColor border_colour(0x80, 0x80, 0x80);
  // Focus is tested first, so a focused button keeps its thin black border even while pressed.
  if (hasFocus()) {
    border_colour = Qt::black;
  } else if (isDown()) {
    border = 2;
    border_colour = QColor(0x40, 0x40, 0x40);
  }
  painter.fillRect(rect(), fill_);
  DrawBorder(painter, rect(), border, border_colour);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.rect = rect().adjusted(border, border, -border, -border);
  option.palette.setColor(QPalette::ButtonText, Qt::black);
  style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}

void FlatButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad's Enter carries KeypadModifier, so that bit is masked out; Enter with Shift or Ctrl
  // goes to the base class.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void FlatFrame::SetBorder(int width, const QColor& colour) {
  if (width == border_width_ && colour == border_colour_) return;
  border_width_ = width;
  border_colour_ = colour;
  update();
}

void FlatFrame::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (border_width_ <= 0) return;
  QPainter painter(this);
  DrawBorder(painter, rect(), border_width_, border_colour_);
}

}  // namespace zembrin
