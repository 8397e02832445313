/*
 * Polls Shift and Ctrl and publishes what it finds in Text7 and Text9, whose change handlers both
 * run AlphabetToggle, so either key may go down first. A find is held for a while by a timer,
 * which lets other code see a short press. Alphabet switches are only queued here; AlphabetMode
 * itself is not touched.
 */
#include "engine/modifier_watchers.h"

#include "engine/return_to_board.h"
#include "shared/form1.h"
#include "shared/item_codes.h"
#include "shared/keyboard_primitives.h"

namespace zembrin {

ModifierWatchers::ModifierWatchers(Form1& form1, KeyboardPrimitives& keyboard,
                                   ReturnToBoardSteps& board_return)
    : form1_(form1), keyboard_(keyboard), board_return_(board_return) {
  // The handlers capture `this`, so this object must stay at its address for as long as the form
  // can raise these events.
  Form1& f = form1_;
  f.Text7.OnChange = [this] { AlphabetToggle(); };
  f.Text9.OnChange = [this] { AlphabetToggle(); };
  f.Command60.OnClick = [this] { Command60_Click(); };
  f.Command61.OnClick = [this] { Command61_Click(); };
}

void ModifierWatchers::Run(bool on) {
  form1_.Timer13.SetEnabled(on);
  form1_.Timer14.SetEnabled(on);
}

void ModifierWatchers::Timer13_Timer() {
  form1_.Timer13.SetInterval(20);
  LookForShift();
}

void ModifierWatchers::LookForShift() {
  Form1& f = form1_;
  // Finding no Shift leaves Text7 alone; only the Timer20 tick sets it back to "False".
  if (!keyboard_.ShiftDownOrPressed()) return;
  f.Text7.SetText("True");
  // The afterglow counts its 250 ms from the last look that found Shift.
  f.Timer20.SetEnabled(false);
  // Switching off and on restarts the count, so Shift held across many looks keeps pushing the end
  // back.
  f.Timer20.SetEnabled(true);
}

void ModifierWatchers::Timer20_Timer() {
  Form1& f = form1_;
  f.Timer20.SetEnabled(false);
  f.Text7.SetText("False");
}

void ModifierWatchers::Timer14_Timer() {
  Form1& f = form1_;
  f.Timer14.SetInterval(20);
  if (keyboard_.IsCtrlDown()) {
    f.CtrlHeld = 1;
    f.Text9.SetText("1");
    // The next look is 250 ms away, so CtrlHeld stays 1 until then even if Ctrl is let go at once.
    // That tick first puts the interval back to 20.
    f.Timer14.SetInterval(250);
  } else {
    f.CtrlHeld = 0;
    f.Text9.SetText("False");
  }
}

void ModifierWatchers::CtrlFound() {
  Form1& f = form1_;
  if (!f.Timer14.Enabled()) return;  // stopped: the watch keeps its last state
  f.CtrlHeld = 1;
  f.Text9.SetText("1");
  // As after a tick that found Ctrl down, the watch looks again 250 ms later.
  f.Timer14.SetEnabled(false);
  f.Timer14.SetInterval(250);
  f.Timer14.SetEnabled(true);
}

void ModifierWatchers::QueueSwitch(int code) { form1_.Queue.Append(DecimalText(code), "0"); }

void ModifierWatchers::AlphabetToggle() {
  const Form1& f = form1_;
  // The two fields mark "held" differently: Text9 with "1", Text7 with "True".
  if (f.Text9.Text() == "1" && f.Text7.Text() == "True") {
    QueueSwitch(f.AlphabetMode == 1 ? CyrillicModeCode : LatinModeCode);
  }
}

// Unlike the key combination, the two buttons each queue a fixed alphabet, whatever AlphabetMode
// is.
void ModifierWatchers::Command60_Click() {
  board_return_.ReturnToBoard();
  QueueSwitch(LatinModeCode);
}

void ModifierWatchers::Command61_Click() {
  board_return_.ReturnToBoard();
  QueueSwitch(CyrillicModeCode);
}

}  // namespace zembrin
