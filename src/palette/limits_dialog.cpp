/*
 * Stages limit items in two parallel lists and hands them to the main window's lists in one go.
 */
#include "palette/limits_dialog.h"

#include "app/program.h"

namespace zembrin {

LimitsDialog::LimitsDialog(std::string name, Program& program)
    : Form(std::move(name)), program_(program) {
  Command1.Caption = "Submit";
}

void LimitsDialog::Granici() {
  Open();
  Form1& form1 = program_.form1;
  const int count = List1.ListCount();
  for (int i = 0; i < count; ++i) {
    form1.List1.AddItem(List1.List(i));
    form1.List2.AddItem(List2.List(i));
  }
  // An item and its case flag count as one: three staged pairs add 3.
  form1.QueueCount += count;
  program_.g.PendingLimits = 0;
}

void LimitsDialog::ResetControls() {
  List1.Clear();
  List2.Clear();
  Focused = nullptr;
}

}  // namespace zembrin
