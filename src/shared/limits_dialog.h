// The two limits dialogs, "Definite integral" (Form4) and "Sum" (Form5): they stage the items of
// both limits and hand them to the queue when the big sign has been drawn.
#pragma once

#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"

namespace zembrin {

class CodeConfirmer;
class Desktop;
class Form1;
class GlyphLibrary;
struct Globals;

class LimitsDialog : public Form {
 public:
  LimitsDialog(std::string name, Desktop& desktop, const GlyphLibrary& library, Globals& g,
               Form1& form1, CodeConfirmer& confirmer);

  TextBox Text1;  // the upper limit
  TextBox Text2;  // the lower limit
  PictureBox Image1;
  Button Command1;  // "Submit"
  Label Label1;     // the message
  // The staged items: item codes and case flags.
  ListBox List1;
  ListBox List2;
  // The control that has the keyboard focus.
  Shown<const void*> Focused = nullptr;
  const void* FocusedControl() const override { return Focused; }

  // Opens the dialog for the big sign at the pen: the writer is held, the pen is the anchor the
  // limits are written from, and the dialog shows, not modal, with the focus on "Submit".
  void OpenAtPen();

  void Command1_Click();  // "Submit"
  // A key pressed in one of the two text boxes: only Enter (13) acts.
  void Text_KeyDown(int key);
  // Builds the limits' items into the staging lists.
  void Prerabotka();

  // Appends the staged items to the main queue, counts them, and clears PendingLimits. A dialog
  // that is closed is opened, hidden, for the call; its staging lists are then empty.
  void Granici();

 protected:
  void OnLoad() override;
  void OnUnload() override;
  void ResetControls() override;

  // What differs between the two dialogs.
  int kind_ = 1;             // PendingLimits and BigOperatorKind: 1 integral, 2 sum
  int sign_code_ = 1050;     // the big sign
  int first_marker_ = 1054;  // upper marker; the lower marker and the end follow it
  bool lowering_ = true;     // the lowering rule

  Desktop& desktop_;
  const GlyphLibrary& library_;
  Globals& g_;
  Form1& form1_;
  CodeConfirmer& confirmer_;

 private:
  void Design();
  void StageLimit(const std::string& text, bool lower);
  void Stage(const std::string& code, const std::string& case_flag);
};

class Form4 : public LimitsDialog {
 public:
  Form4(Desktop& desktop, const GlyphLibrary& library, Globals& g, Form1& form1,
        CodeConfirmer& confirmer);
};

class Form5 : public LimitsDialog {
 public:
  Form5(Desktop& desktop, const GlyphLibrary& library, Globals& g, Form1& form1,
        CodeConfirmer& confirmer);
};

}  // namespace zembrin
