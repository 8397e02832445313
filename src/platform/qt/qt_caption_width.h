// The font a label paints its caption in, and the width the caption takes in it: the one measure
// of a label that sizes itself, for the program and for the label's widget alike.
#pragma once

#include <QFont>

#include "platform/toolkit/controls.h"

namespace zembrin {

// The label's font on a window whose text is smoothed, or drawn without smoothing.
QFont LabelFont(const Label& label, bool smooth);
// The width in Qt pixels of the label's caption on one line in that font: its blanks count, and
// every pixel its letters paint lies inside.
int CaptionPixels(const Label& label, bool smooth);

}  // namespace zembrin
