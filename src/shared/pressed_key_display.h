// The pressed-key display: a see-through strip beside the pen that shows "Pressed:" and the item
// being written, by its description or its picture.
#pragma once

#include <string>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"

namespace zembrin {

class Desktop;
class Form1;
class KeyboardPrimitives;
class ScreenCapture;
struct Globals;

class Form3 : public Form {
 public:
  // The display reads the queue, Caps Lock and the board.
  Form3(Desktop& desktop, ScreenCapture& capture, Globals& g, Form1& form1,
        KeyboardPrimitives& keyboard);

  Label Label1;       // "Pressed:"
  Label Label111;     // "Caps Lock +"
  Label Label222;     // "Shift + "
  Label Label7;       // the description
  PictureBox Image4;  // the picture
  TextBox Text1;      // the item code; a change rebuilds the display line
  TextBox Text2;      // the case flag
  PictureBox Picture2;

  // Label7's caption; its width follows the caption.
  void SetLabel7Caption(const std::string& caption);

  // Rebuilds the display line from Text1, Text2 and Picture2.
  virtual void ZapisNaznachen2();

 protected:
  void OnLoad() override;
  void ResetControls() override;

 private:
  void Design();
  Desktop& desktop_;
  ScreenCapture& capture_;
  Globals& g_;
  Form1& form1_;
  KeyboardPrimitives& keyboard_;
};

}  // namespace zembrin
