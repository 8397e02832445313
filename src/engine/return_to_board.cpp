#include "engine/return_to_board.h"

#include "engine/board_keys.h"
#include "engine/cursor_readers.h"
#include "platform/desktop.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"
#include "shared/keyboard_primitives.h"
#include "shared/palette_requests.h"

namespace zembrin {

ReturnToBoardSteps::ReturnToBoardSteps(Desktop& desktop, Globals& g, Form1& form1,
                                       KeyboardPrimitives& keyboard, CursorReaders& cursor,
                                       CodeConfirmer& confirmer)
    : desktop_(desktop),
      g_(g),
      form1_(form1),
      keyboard_(keyboard),
      cursor_(cursor),
      confirmer_(confirmer) {}

void ReturnToBoardSteps::MakeTopmost(Form& form) { form.SetTopmost(true); }

void ReturnToBoardSteps::BoardToFront() {
  const WindowId board = g_.TargetWindow;
  if (board == 0) return;
  desktop_.ActivateWindow(board);
  desktop_.RaiseWindow(board);
}

void ReturnToBoardSteps::ReturnToBoard() {
  BoardToFront();
  desktop_.SetCursorPos(g_.CurX, g_.CurY);
  confirmer_.Confirm(BoardClickCode);
}

void ReturnToBoardSteps::StartBoardClick() {
  hot_keys_waiting_ = false;
  form1_.Timer19.SetEnabled(true);
}

void ReturnToBoardSteps::Timer19_Timer() {
  form1_.Timer19.SetEnabled(false);
  if (!hot_keys_waiting_) {
    BoardToFront();
    cursor_.MoveAndClick(g_.CurX, g_.CurY, g_.TargetWindow);
  }
  // The hot keys go to the board alone: while it is not the active window, or another program
  // holds the keyboard, they wait, a tick of the clicker at a time, as long as the board is there.
  hot_keys_waiting_ = !BoardGetsKeys(desktop_, g_.TargetWindow);
  if (hot_keys_waiting_) {
    if (g_.TargetWindow != 0 && desktop_.WindowExists(g_.TargetWindow)) {
      form1_.Timer19.SetEnabled(true);
    } else {
      hot_keys_waiting_ = false;
    }
    return;
  }
  KeyboardPrimitives& k = keyboard_;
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
