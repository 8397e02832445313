#include "engine/clear_memory.h"

#include "engine/history_steps.h"
#include "engine/return_to_board.h"
#include "shared/form1.h"
#include "shared/globals.h"

namespace zembrin {

namespace {
constexpr int kClearedRecords = 1000;  // entries 0 to 1000
}  // namespace

ClearMemory::ClearMemory(Globals& g, Form1& form1, HistorySteps& history,
                         ReturnToBoardSteps& board_return)
    : g_(g), form1_(form1), history_(history), board_return_(board_return) {
  form1_.Command14.OnClick = [this] { Command14_Click(); };
}

void ClearMemory::Command14_Click() {
  Form1& f = form1_;
  Globals& g = g_;
  board_return_.ReturnToBoard();
  g.History.Clear(kClearedRecords);
  history_.HideFullWhenRoom();
  // Queue positions start again at 0: no tag of the old queue may move a new item.
  f.Queue.Clear();
  f.WriterBusy = 0;
  f.ExponentMode = 0;
  f.IndexMode = 0;
  f.Text2.SetText("");
  f.CopyIndex = 0;
  g.SelectedCount = 0;
}

}  // namespace zembrin
