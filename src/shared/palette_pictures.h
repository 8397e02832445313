// The palette's pictures, drawn by the program from the glyph tables: each symbol is played as
// the writer plays it and its strokes are drawn small, black on white, so that a button shows
// what it writes. Composite symbols are drawn from their parts.
#pragma once

#include "glyphs/glyph_library.h"
#include "platform/toolkit/controls.h"

namespace zembrin {

// The picture of a palette code (1001 ... 1058), `width` x `height` pixels; its key is
// "palette:<code>". A code without a drawing gives an empty picture.
Picture PalettePicture(const GlyphLibrary& library, int code, int width, int height);

}  // namespace zembrin
