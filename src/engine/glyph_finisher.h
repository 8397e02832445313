// The glyph finisher (Timer4), the abort, and the fraction window (timerNovaDrob).
#pragma once

namespace zembrin {

class CursorReaders;
class Desktop;
class Form1;
class Form4;
class Form5;
class StrokePlayers;
class HistorySteps;
struct Globals;

class GlyphFinisher {
 public:
  GlyphFinisher(Desktop& desktop, Globals& g, Form1& form1, Form4& form4, Form5& form5,
                CursorReaders& cursor, HistorySteps& history, StrokePlayers& players);

  // The finisher runs one step from now, or after the pause DelayNextFinish set; asked again
  // while it waits, it keeps its time.
  void Finish();
  // The next finish waits `ms` instead of one step; its tick puts the step back.
  void DelayNextFinish(int ms);
  // A finish is waiting to run.
  bool Waiting() const;
  // A fraction opens here and closes three seconds later.
  void OpenFraction();

  // One tick after a glyph or a pen command: back onto the line, pending limits to the queue,
  // the writer free, and where the pen now stands noted.
  void Timer4_Timer();
  // Stops a glyph in the middle, releases the button and drops the rest of the queue. The
  // glyph's record keeps only the strokes that were pressed on the board.
  void StopIzpalnenie();
  // Stops the glyph being drawn where it is and lets go of everything the program holds down,
  // leaving the queue and the writer's state as they are: for writing that must end at once. The
  // glyph's record keeps only the strokes that were pressed on the board.
  void ReleaseGlyph();
  // Three seconds after a fraction was opened it is closed.
  void timerNovaDrob_Timer();

 private:
  // Leaves exponent or index position: the pen from the cursor, back onto the line.
  void BackToLine();
  // The stroke players off, the stopped glyph's record brought in step with what it pressed on
  // the board, and its pending flags cleared.
  void StopPlayers();
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  Form4& form4_;
  Form5& form5_;
  CursorReaders& cursor_;
  HistorySteps& history_;
  StrokePlayers& players_;
};

}  // namespace zembrin
