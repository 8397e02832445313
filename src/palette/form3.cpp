/*
 * Hooks Text1's change event to the display rebuild, again after a reset replaces the controls.
 */
#include "palette/form3.h"

namespace zembrin {

Form3::Form3() : Form("Form3") {
  Text1.OnChange = [this] { ZapisNaznachen2(); };
}

void Form3::ResetControls() {
  Text1 = TextBox();
  Text2 = TextBox();
  Picture2 = PictureBox();
  Text1.OnChange = [this] { ZapisNaznachen2(); };
}

}  // namespace zembrin
