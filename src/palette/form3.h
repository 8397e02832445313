// The pressed-key display: a side window that shows the item being written beside the pen.
#pragma once

#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"

namespace zembrin {

class Form3 : public Form {
 public:
  Form3();

  TextBox Text1;  // the item code; a change rebuilds the display line
  TextBox Text2;  // the case flag
  PictureBox Picture2;

  // Rebuilds the display line from Text1, Text2 and Picture2.
  virtual void ZapisNaznachen2() {}

 protected:
  void ResetControls() override;
};

}  // namespace zembrin
