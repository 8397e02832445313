// The two limits dialogs, "Definite integral" (Form4) and "Sum" (Form5): they stage the items of
// both limits and hand them to the queue when the big sign has been drawn.
#pragma once

#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"

namespace zembrin {

class Program;

class LimitsDialog : public Form {
 public:
  LimitsDialog(std::string name, Program& program);

  // The staged items: item codes and case flags.
  ListBox List1;
  ListBox List2;
  Button Command1;  // "Submit"
  // The control that has the keyboard focus.
  const Button* Focused = nullptr;

  // Shows the dialog, not modal, with the focus on "Submit".
  void ShowForSubmit() {
    Show();
    Focused = &Command1;
  }

  // Appends the staged items to the main queue, counts them, and clears PendingLimits. A dialog
  // that is closed is opened, hidden, for the call; its staging lists are then empty.
  void Granici();

 protected:
  void ResetControls() override;
  Program& program_;
};

class Form4 : public LimitsDialog {
 public:
  explicit Form4(Program& program) : LimitsDialog("Form4", program) {}
};

class Form5 : public LimitsDialog {
 public:
  explicit Form5(Program& program) : LimitsDialog("Form5", program) {}
};

}  // namespace zembrin
