// What the writing engine relies on of the right-button selection: the stretcher (Timer18) that
// pulls the overlay from the corner to the cursor, and the reading of the history records inside
// the rectangle into SelectedRecords, SelectedCount and the recording lines of Text2. Turning the
// selection into an expression, the capture and the evaluation are the calculator's, which builds
// its SelectionToExpression on ReadSelectedRecords.
#pragma once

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

  void Timer18_Timer();
  // The pen := the cursor, the far corner (its x less 5); every history entry 0 to 1000 with a
  // non-zero start strictly inside the rectangle is selected, in ascending order, and its
  // recording line appended to Text2. The overlay's frame is shrunk to nothing.
  void ReadSelectedRecords();

 private:
  Globals& g_;
  Form1& form1_;
  Form2& form2_;
  CursorReaders& cursor_;
};

// The recording line of history record i: key|x|y|case|mode and CR LF.
std::string RecordingLine(const Globals& g, int i);

}  // namespace zembrin
