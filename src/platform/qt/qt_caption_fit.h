// The font a control paints its caption in so that the caption shows whole in the room the
// control has for it: the control's own font when the caption fits; otherwise the same font with
// narrower letters, or at the largest smaller size at which, narrowed as little as it takes, every
// letter lies inside the room. The control keeps its size and place.
#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

namespace zembrin {

// Where a control lays out its caption: the size of that area and the alignment and wrapping
// flags it paints the caption with.
struct CaptionRoom {
  QSize size;
  int flags;
};

// The font of a caption, and the margins inside the room that the caption is laid out within: a
// letter that paints a little beyond its start (the edge of a "T") is moved in by them, and a
// caption made smaller is moved down to stand on the line its own font would put it on.
struct CaptionFit {
  QFont font;
  QMargins margins;
};

// The caption's font and margins. With `movable` false the caption stays where the room puts it,
// and every margin is 0.
CaptionFit FitCaption(const QFont& font, const QString& caption, const CaptionRoom& room,
                      bool movable);

}  // namespace zembrin
