// The three stroke players: they play the working glyph one step per tick, moving the cursor and
// pressing and releasing the left button, and start the glyph finisher at their last step. Each
// tick first makes sure the board is still in front; a glyph is let go when it is not. A stroke
// is pressed only where the board's own client area is under the cursor; elsewhere it passes in
// the air, and the glyph's record keeps only the strokes that reached the board.
#pragma once

namespace zembrin {

class BoardInFront;
class CursorReaders;
class Desktop;
class Form1;
class KeyboardPrimitives;
struct Globals;
class Timer;

class HistorySteps;

class StrokePlayers {
 public:
  StrokePlayers(Desktop& desktop, Globals& g, Form1& form1, KeyboardPrimitives& keyboard,
                CursorReaders& cursor, BoardInFront& board, HistorySteps& history);

  void Timer3_Timer();  // one stroke, steps 1 to 8
  void Timer2_Timer();  // two strokes: steps 1 to 3 and 6 to 8
  void Timer5_Timer();  // twenty steps: two strokes broken at step 10
  // The zero-step skip of the twenty-step player.
  void Ednakvo();

 private:
  void AddStep(int q);
  void CursorToPen();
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
};

}  // namespace zembrin
