#include "engine/clear_memory.h"

#include "app/program.h"

namespace zembrin {

namespace {
constexpr int kClearedRecords = 1000;  // entries 0 to 1000
}  // namespace

ClearMemory::ClearMemory(Program& program) : p_(program) {
  p_.form1.Command14.OnClick = [this] { Command14_Click(); };
}

void ClearMemory::Command14_Click() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  p_.board_return.ReturnToBoard();
  for (int i = kClearedRecords; i >= 0; --i) {
    const std::size_t k = HistorySlot(i);
    g.HistKey[k] = "0";
    g.HistX[k] = 0;
    g.HistY[k] = 0;
    g.HistCase[k] = "0";
    g.HistTwoStrokes[k] = 0;
    g.HistMode[k] = 0;
    g.HistPrevX[k] = 0;
    g.HistPrevY[k] = 0;
  }
  // Queue positions start again at 0: no tag of the old queue may move a new item.
  g.CopyRef.clear();
  g.StoredRef.clear();
  g.HistIndex = 0;
  p_.history.HideFullWhenRoom();
  f.List1.Clear();
  f.List2.Clear();
  f.WriterBusy = 0;
  f.ExponentMode = 0;
  f.IndexMode = 0;
  f.Text2.SetText("");
  f.CopyIndex = 0;
  g.SelectedCount = 0;
}

}  // namespace zembrin
