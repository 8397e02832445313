// Small keyboard procedures shared by the whole program: modifier and button tests, the Caps Lock
// toggle, synthetic keys and the US layout. They keep one thing: a press of Shift that a reading
// found, for the Shift watch.
#pragma once

namespace zembrin {

class Desktop;

class KeyboardPrimitives {
 public:
  explicit KeyboardPrimitives(Desktop& desktop) : desktop_(desktop) {}

  bool IsCtrlDown();   // either Ctrl key is down now
  bool IsShiftDown();  // either Shift key is down now
  // Either Shift key is down now, or went down since the last time this was asked: a Shift
  // pressed and let go between two looks (read late, on a loaded machine) is found too, also
  // when IsShiftDown read it meanwhile.
  bool ShiftDownOrPressed();
  bool IsLeftButtonDown();  // the left mouse button is down now
  bool CapsLockOn();        // Caps Lock toggled on, held or not
  void SendKeyDown(int vk);
  void SendKeyUp(int vk);
  void ActivateUsLayout();

 private:
  Desktop& desktop_;
  // A press of Shift that a reading found, not yet asked for: the desktop tells it once only.
  bool shift_pressed_ = false;
};

}  // namespace zembrin
