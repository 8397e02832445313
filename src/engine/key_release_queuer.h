// The key release queuer (Timer00): every 50 ms it turns the pending key into a queue item once
// that key is up, applying the rules that depend on the moment of release: Ctrl+Z becomes the
// user's undo, Left Alt the alphabet switch, Shift shortly before or Caps Lock make the case "1",
// a limits dialog holds keys back, and the right button's release ends the selection.
#pragma once

namespace zembrin {

class Program;

class KeyReleaseQueuer {
 public:
  explicit KeyReleaseQueuer(Program& program);
  void Timer00_Timer();

 private:
  Program& p_;
};

}  // namespace zembrin
