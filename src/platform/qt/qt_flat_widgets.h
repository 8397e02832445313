// Buttons and frames that show exactly their own colours, drawn by hand: a flat fill and a thin
// border, with no gradient of the style and no style sheet (which would cost every window a style
// of its own and a parse per control).
#pragma once

#include <QColor>
#include <QFrame>
#include <QPushButton>

namespace zembrin {

// A push button in its colour with a one-pixel grey border; pressed, the border is dark and two
// pixels wide; with the keyboard focus, black and one pixel. The picture and the caption (black)
// are laid out by the style as on any push button. With the focus it takes Enter as a click, as
// it takes Space.
class FlatButton : public QPushButton {
 public:
  explicit FlatButton(QWidget* parent) : QPushButton(parent) {}
  void SetFill(const QColor& fill);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QColor fill_ = Qt::lightGray;
};

// A frame with a solid border `width` pixels wide drawn inside its edge (none for 0); its inside
// is filled by the window background of its palette when it fills at all.
class FlatFrame : public QFrame {
 public:
  explicit FlatFrame(QWidget* parent) : QFrame(parent) {}
  void SetBorder(int width, const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int border_width_ = 0;
  QColor border_colour_;
};

}  // namespace zembrin
