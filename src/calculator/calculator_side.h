// The selection and calculator side of the main window: the selection reader that turns the
// history records inside a right-button rectangle into an expression and a recording, the result
// bar (Text1, "=", Text8, "Round", the angle unit) with its timers Timer11 and Timer12, and the
// result writer that queues the result's characters.
#pragma once

#include <functional>
#include <string>

#include "calculator/calculator_channel.h"
#include "engine/selection_seam.h"
#include "platform/desktop.h"
#include "platform/toolkit/timer.h"

namespace zembrin {

class CodeConfirmer;
class CursorReaders;
class Form1;
class Form2;
class Form3;
class ReturnToBoardSteps;
class ScreenCapture;
struct Globals;

// The expression text of one history record: its piece, and whether it is one of the pen moves
// (numerator, denominator, Home, new line, back) that the reader passes over.
struct SelectionPiece {
  std::string text;
  bool pen_move = false;
};
SelectionPiece PieceOf(const std::string& key, const std::string& case_flag);

// The small-number and power-of-ten forms of a result before it is written: 1.23E-4 becomes
// 1.23*10^-^4.
std::string ResultWritingForm(std::string s);

class CalculatorSide : public SelectionReader {
 public:
  CalculatorSide(TimerHost& timers, Desktop& desktop, ScreenCapture& capture, Globals& g,
                 Form1& form1, Form2& form2, Form3& form3, CursorReaders& cursor,
                 SelectionSeam& selection, ReturnToBoardSteps& board_return,
                 CodeConfirmer& confirmer);
  CalculatorSide(const CalculatorSide&) = delete;
  CalculatorSide& operator=(const CalculatorSide&) = delete;

  Calculator calc;
  Timer Timer11;  // evaluates once the cursor rests where the last glyph ended, 300 ms
  Timer Timer12;  // writes the result once the cursor rests there, 500 ms

  // Puts a picture of the framed area on the clipboard.
  void CaptureSelection();
  // The overlay's place and size in whole pixels.
  ScreenRect SelectionArea() const;

  void SelectionToExpression() override;
  void ZapisRezultatat();
  void Timer11_Timer();
  void Timer12_Timer();

 private:
  void BoardToFront();
  void ShowBar(bool visible);
  void Reevaluate();
  // The reading of a selection begins: no fraction open, no piece read yet.
  void StartReading();
  // Adds the piece of record i to the expression, or to the numerator or denominator of the
  // fraction whose bar it lies under or over.
  void ReadPiece(int i, const SelectionPiece& piece);
  void CloseFraction();
  void MixedNumber();

  Desktop& desktop_;
  ScreenCapture& capture_;
  Globals& g_;
  Form1& form1_;
  Form2& form2_;
  Form3& form3_;
  CursorReaders& cursor_;
  SelectionSeam& selection_;
  ReturnToBoardSteps& board_return_;
  CodeConfirmer& confirmer_;
  // Working state of one selection run.
  std::string Text17, Text18;
  int InFraction = 0;
  int BarY = 0, BarX = 0, BarEnd = 0;
  int MixedOpen = 0;
  std::string LastOuterPiece;
  std::string BackKey1, BackKey2;
  std::string expr_;  // Text1 while it is built
};

}  // namespace zembrin
