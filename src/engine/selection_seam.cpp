#include "engine/selection_seam.h"

#include <cstdlib>

#include "engine/cursor_readers.h"
#include "engine/symbol_history.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/selection_overlay.h"

namespace zembrin {

namespace {
constexpr int kSelectableRecords = 1000;  // entries 0 to 1000
constexpr int kRightEdgeInset = 5;        // pixels left of the cursor
}  // namespace

SelectionSeam::SelectionSeam(Globals& g, Form1& form1, Form2& form2, CursorReaders& cursor)
    : g_(g), form1_(form1), form2_(form2), cursor_(cursor) {}

void SelectionSeam::StartStretching() { form1_.Timer18.SetEnabled(true); }
void SelectionSeam::StopStretching() { form1_.Timer18.SetEnabled(false); }

void SelectionSeam::Timer18_Timer() {
  const Form1& f = form1_;
  const Globals& g = g_;
  cursor_.ReadPen();
  // The corner stays; a cursor left of or above it gives the mirrored size.
  form2_.SetWidth(std::abs(g.CurX * kTwipsPerPixel - f.SelectionLeftTwips));
  form2_.SetHeight(std::abs(g.CurY * kTwipsPerPixel - f.SelectionTopTwips));
}

std::string RecordingLine(const Globals& g, int i) {
  const std::size_t k = HistorySlot(i);
  return g.HistKey[k] + "|" + DecimalText(g.HistX[k]) + "|" + DecimalText(g.HistY[k]) + "|" +
         g.HistCase[k] + "|" + DecimalText(g.HistMode[k]) + "\r\n";
}

void SelectionSeam::SelectRecordsInside(const std::function<void(int)>& each) {
  const Form1& f = form1_;
  Globals& g = g_;
  for (int i = 0; i <= kSelectableRecords; ++i) g.SelectedRecords[HistorySlot(i)] = 0;
  g.SelectedCount = 0;
  cursor_.ReadPen();
  const int right = g.CurX - kRightEdgeInset;
  const int bottom = g.CurY;
  for (int i = 0; i <= kSelectableRecords; ++i) {
    const std::size_t k = HistorySlot(i);
    const int x = g.HistX[k];
    const int y = g.HistY[k];
    if (x > f.SelectionLeft && y > f.SelectionTop && y < bottom && x < right && y != 0 && x != 0) {
      g.SelectedRecords[HistorySlot(g.SelectedCount)] = i;
      g.SelectedCount += 1;
      each(i);
    }
  }
}

}  // namespace zembrin
