// The three stroke players: they play the working glyph one step per tick, moving the cursor and
// pressing and releasing the left button, and start the glyph finisher at their last step. Each
// tick first makes sure the board is still in front; a glyph is let go when it is not. A stroke
// is pressed only where the board's own client area is under the cursor; elsewhere it passes in
// the air, and the glyph's record keeps only the strokes that reached the board. A step waits
// until the cursor has got where the step before put it, so that a pointer the window manager
// holds after a press changes neither the strokes nor where the glyph ends.
#pragma once

#include "engine/player_cursor.h"
#include "glyphs/glyph_table.h"

namespace zembrin {

class BoardInFront;
class CursorReaders;
class Desktop;
class Form1;
class GlyphFinisher;
class KeyboardPrimitives;
struct Globals;
class Timer;

class HistorySteps;

class StrokePlayers {
 public:
  StrokePlayers(Desktop& desktop, Globals& g, Form1& form1, KeyboardPrimitives& keyboard,
                CursorReaders& cursor, BoardInFront& board, HistorySteps& history,
                GlyphFinisher& finisher);

  // Starts the player of `mode` on the working glyph, one step every 50 ms until its press.
  void Play(GlyphStrokeMode mode);
  // A player is drawing a glyph.
  bool Playing() const;
  // Every player off, wherever its glyph stands.
  void Stop();

  void Timer3_Timer();  // one stroke, steps 1 to 8
  void Timer2_Timer();  // two strokes: steps 1 to 3 and 6 to 8
  void Timer5_Timer();  // twenty steps: two strokes broken at step 10
  // The zero-step skip of the twenty-step player.
  void Ednakvo();

 private:
  Timer& Player(GlyphStrokeMode mode);
  // The tick every player shares: the board and Shift checks, the wait for the last move, the
  // move to the first point (step -1), the press (step 0), then `step` for the player's own
  // steps. False when the board, Shift or the last move held the tick back.
  bool Tick(Timer& player, int slow_interval, void (StrokePlayers::*step)(int q));
  void OneStrokeStep(int q);
  void TwoStrokeStep(int q);
  void TwentyStepStep(int q);
  void AddStep(int q);
  void CursorToPen();
  // The pen moves by step q and the cursor follows.
  void MoveBy(int q);
  // Step 0 of every player: the press, and the stepping interval from now on.
  void Press(Timer& player, int slow_interval);
  // A stroke begins where the cursor stands: the button goes down only on the board itself.
  void PressOnBoard();
  // The last step of every player; returns after the button is up and the finisher is on.
  void Finish(Timer& player, int q);
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  KeyboardPrimitives& keyboard_;
  CursorReaders& cursor_;
  BoardInFront& board_;
  HistorySteps& history_;
  GlyphFinisher& finisher_;
  PlayerCursor moves_;
};

}  // namespace zembrin
