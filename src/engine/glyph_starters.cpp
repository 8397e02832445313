/*
 * Starts a glyph in a fixed order: its table goes into the shared GlyphX and GlyphY, then Start
 * places a copied item, reads the pen, pushes the history record and sets the player going.
 * Loading has to come first because the push looks at GlyphX[1]. LoadedTable keeps the table
 * number for later readers.
 */
#include "engine/glyph_starters.h"

#include "engine/copy_position.h"
#include "engine/cursor_readers.h"
#include "engine/history_steps.h"
#include "engine/stroke_players.h"
#include "glyphs/glyph_library.h"
#include "glyphs/glyph_loaders.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"
#include "shared/globals.h"

namespace zembrin {

void GlyphStarters::PusniTimerPisane() { Start(GlyphStrokeMode::OneStroke); }
void GlyphStarters::PusniTimerRavno() { Start(GlyphStrokeMode::TwoStroke); }
void GlyphStarters::PusniTimerRavno2() { Start(GlyphStrokeMode::LongTwoStroke); }

void GlyphStarters::LoadGlyph11(int number) {
  const GlyphTable& table = library_.At(number);
  zembrin::LoadGlyph11(table.X(), table.Y(), g_.GlyphX, g_.GlyphY);
  LoadedTable = number;
}

void GlyphStarters::LoadGlyph21(int number) {
  const GlyphTable& table = library_.At(number);
  zembrin::LoadGlyph21(table.X(), table.Y(), g_.GlyphX, g_.GlyphY);
  LoadedTable = number;
}

void GlyphStarters::DrawGlyph(int number, GlyphStrokeMode mode) {
  // A length of 21 selects the long loader and every other length the short one; `mode` has no say
  // in this.
  if (library_.At(number).length == 21) {
    LoadGlyph21(number);
  } else {
    LoadGlyph11(number);
  }
  switch (mode) {
    case GlyphStrokeMode::OneStroke:
      PusniTimerPisane();
      break;
    case GlyphStrokeMode::TwoStroke:
      PusniTimerRavno();
      break;
    case GlyphStrokeMode::LongTwoStroke:
      PusniTimerRavno2();
      break;
  }
}

void GlyphStarters::Start(GlyphStrokeMode mode) {
  Form1& f = form1_;
  copy_position_.ObrabotkaList2();
  f.WriterBusy = 1;
  try {
    // The pen is read before the push because the record stores CurX and CurY as the place where
    // the glyph began, which is where Back returns to.
    cursor_.ReadPen();
    // Cleared before the push, so that if it fails a later stop does not trim the record of an
    // earlier glyph.
    f.GlyphRecord = -1;
    history_.UvelichiMasivKordinati();
  } catch (const TickFailure&) {
    // A glyph that cannot start (the history full, say) is dropped, with the flags its writer
    // set for it, and writing goes on with the next item.
    f.WriterBusy = 0;
    f.OneStrokeBar = 0;
    f.RootPending = 0;
    throw;
  }
  // The push has moved HistIndex past the new record: with HistIndex 5 before it and 6 after, the
  // glyph's record is 5.
  f.GlyphRecord = g_.History.HistIndex() - 1;
  f.StrokesPressed = 0;
  players_.Play(mode);
  f.StrokeStep = -1;
}

}  // namespace zembrin
