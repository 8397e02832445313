// What the writing engine relies on of the right-button selection: the stretcher (Timer18) that
// pulls the overlay from the corner to the cursor, and the reading of the history records inside
// the rectangle into SelectedRecords and SelectedCount. Turning the selection into an expression,
// the recording lines, the capture and the evaluation are the calculator's, which builds its
// SelectionToExpression on SelectRecordsInside.
#pragma once

#include <functional>
#include <string>

namespace zembrin {

class CursorReaders;
class Form1;
class Form2;
struct Globals;

// What the key release queuer runs when the right button is released, while the overlay is still
// open: the selection is read into an expression.
class SelectionReader {
 public:
  virtual ~SelectionReader() = default;
  virtual void SelectionToExpression() = 0;
};

class SelectionSeam {
 public:
  SelectionSeam(Globals& g, Form1& form1, Form2& form2, CursorReaders& cursor);

  // The stretcher follows the cursor from now on, until it is stopped.
  void StartStretching();
  void StopStretching();
  void Timer18_Timer();
  // The selection is emptied and the pen := the cursor, the far corner (its x less 5); every
  // history entry 0 to 1000 with a non-zero start strictly inside the rectangle, but for a glyph
  // that left nothing on the board, is then selected, in ascending order, and handed to `each`
  // with its index.
  void SelectRecordsInside(const std::function<void(int)>& each);

 private:
  Globals& g_;
  Form1& form1_;
  Form2& form2_;
  CursorReaders& cursor_;
};

// The recording line of history record i: key|x|y|case|mode and CR LF.
std::string RecordingLine(const Globals& g, int i);

}  // namespace zembrin
