// Shift and Ctrl are never queued; three timers keep their recent state instead. The Shift watch
// (Timer13) and the Shift afterglow (Timer20) keep Text7 "True" while Shift is down and for
// 250 ms after; the Ctrl watch (Timer14) keeps CtrlHeld and Text9. Ctrl and Shift pressed
// together, and the two "En <--> BG" buttons, queue the switch to the other alphabet.
#pragma once

namespace zembrin {

class Form1;
class KeyboardPrimitives;
class ReturnToBoardSteps;

class ModifierWatchers {
 public:
  ModifierWatchers(Form1& form1, KeyboardPrimitives& keyboard, ReturnToBoardSteps& board_return);

  // The Shift and Ctrl watches on or off, with writing as a whole.
  void Run(bool on);
  void Timer13_Timer();  // the Shift watch
  // The Shift watch's look, also taken by the release queuer right before it gives a key its
  // case: Shift down, or pressed and let go since the last look, makes Text7 "True" for the next
  // 250 ms. So a key typed with Shift is upper case however late the ticks run.
  void LookForShift();
  void Timer20_Timer();  // the end of the Shift afterglow
  void Timer14_Timer();  // the Ctrl watch
  // The key scanner found a press of Left Ctrl, perhaps already let go: the same as a tick of the
  // Ctrl watch that finds Ctrl down, so that a Ctrl+Z shorter than the watch's tick is an undo.
  void CtrlFound();
  // The change handler of Text7 and of Text9: Ctrl and Shift both down queue the switch.
  void AlphabetToggle();
  void Command60_Click();  // back to Latin
  void Command61_Click();  // to Cyrillic

 private:
  void QueueSwitch(int code);
  Form1& form1_;
  KeyboardPrimitives& keyboard_;
  ReturnToBoardSteps& board_return_;
};

}  // namespace zembrin
