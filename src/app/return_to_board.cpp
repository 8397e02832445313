/*
 * Hands the front and the cursor back to the window in TargetWindow. ReturnToBoard moves the
 * cursor to the pen and leaves the rest to Timer6; the click itself belongs to Timer19's tick.
 */
#include "app/return_to_board.h"

#include "app/program.h"
#include "shared/item_codes.h"

namespace zembrin {

ReturnToBoardSteps::ReturnToBoardSteps(Program& program) : p_(program) {}

void ReturnToBoardSteps::MakeTopmost(Form& form) { form.SetTopmost(true); }

void ReturnToBoardSteps::BoardToFront() {
  const WindowId board = p_.g.TargetWindow;
  if (board == 0) return;
  p_.desktop.ActivateWindow(board);
  p_.desktop.RaiseWindow(board);
}

void ReturnToBoardSteps::ReturnToBoard() {
  BoardToFront();
  p_.desktop.SetCursorPos(p_.g.CurX, p_.g.CurY);
  // The code is set before Timer6 starts, so its first tick already finds it.
  p_.g.PaletteCode = BoardClickCode;
  p_.form1.Timer6.SetEnabled(true);
}

void ReturnToBoardSteps::Timer19_Timer() {
  // Switched off first, so each enabling gives one click even if a later step fails.
  p_.form1.Timer19.SetEnabled(false);
  BoardToFront();
  p_.cursor.MoveAndClick(p_.g.CurX, p_.g.CurY);
  KeyboardPrimitives& k = p_.keyboard;
  k.SendKeyDown(vk::kLControl);
  k.SendKeyDown(vk::kLShift);
  k.SendKeyUp(vk::kLShift);
  k.SendKeyUp(vk::kLControl);
  k.SendKeyDown(vk::kLMenu);
  k.SendKeyDown(vk::kLShift);
  k.SendKeyUp(vk::kLShift);
  k.SendKeyUp(vk::kLMenu);
}

}  // namespace zembrin
