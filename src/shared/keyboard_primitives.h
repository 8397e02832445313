// Small keyboard procedures shared by the whole program: modifier and button tests, the Caps Lock
// toggle, synthetic keys and the US layout.
#pragma once

namespace zembrin {

class Desktop;

class KeyboardPrimitives {
 public:
  explicit KeyboardPrimitives(Desktop& desktop) : desktop_(desktop) {}

  bool IsCtrlDown();        // either Ctrl key is down now
  bool IsShiftDown();       // either Shift key is down now
  bool IsLeftButtonDown();  // the left mouse button is down now
  bool CapsLockOn();        // Caps Lock toggled on, held or not
  void SendKeyDown(int vk);
  void SendKeyUp(int vk);
  void ActivateUsLayout();

 private:
  Desktop& desktop_;
};

}  // namespace zembrin
