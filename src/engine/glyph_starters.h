// The three glyph starters: each puts a copied or replayed item in place, marks the writer busy,
// takes the cursor as the pen, records the symbol and starts its stroke player. A glyph is drawn by
// copying its table into the working glyph with one of the two loaders, then starting its player.
#pragma once

#include "glyphs/glyph_table.h"

namespace zembrin {

class CopyPosition;
class GlyphLibrary;
struct Globals;
class CursorReaders;
class Form1;
class StrokePlayers;
class HistorySteps;

class GlyphStarters {
 public:
  GlyphStarters(const GlyphLibrary& library, Globals& g, Form1& form1, CursorReaders& cursor,
                HistorySteps& history, CopyPosition& copy_position, StrokePlayers& players)
      : library_(library),
        g_(g),
        form1_(form1),
        cursor_(cursor),
        history_(history),
        copy_position_(copy_position),
        players_(players) {}

  void PusniTimerPisane();  // one stroke: Timer3
  void PusniTimerRavno();   // two strokes of a ten-step glyph: Timer2
  void PusniTimerRavno2();  // twenty steps: Timer5

  // Copies table `number` into the working glyph with the ten-step or the twenty-step loader.
  void LoadGlyph11(int number);
  void LoadGlyph21(int number);
  // The number of the table loaded last.
  int LoadedTable = 0;
  // Loads table `number` (21 elements through the 21-element loader) and starts the player of
  // `mode` on it.
  void DrawGlyph(int number, GlyphStrokeMode mode);

 private:
  void Start(GlyphStrokeMode mode);
  const GlyphLibrary& library_;
  Globals& g_;
  Form1& form1_;
  CursorReaders& cursor_;
  HistorySteps& history_;
  CopyPosition& copy_position_;
  StrokePlayers& players_;
};

}  // namespace zembrin
