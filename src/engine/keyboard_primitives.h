// Small keyboard procedures shared by the whole program: modifier and button tests, the Caps Lock
// toggle, synthetic keys and the US layout.
#pragma once

namespace zembrin {

class Program;

class KeyboardPrimitives {
 public:
  explicit KeyboardPrimitives(Program& program) : p_(program) {}

  bool IsCtrlDown();        // either Ctrl key is down now
  bool IsShiftDown();       // either Shift key is down now
  bool IsLeftButtonDown();  // the left mouse button is down now
  bool CapsLockOn();        // Caps Lock toggled on, held or not
  void SendKeyDown(int vk);
  void SendKeyUp(int vk);
  void ActivateUsLayout();

 private:
  Program& p_;
};

}  // namespace zembrin
