#include "engine/selection_seam.h"

#include <cstdlib>

#include "engine/cursor_readers.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/selection_overlay.h"
#include "shared/symbol_history.h"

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
  const HistoryRecord& r = g.History.Record(i);
  return r.key + "|" + DecimalText(r.x) + "|" + DecimalText(r.y) + "|" + r.case_flag + "|" +
         DecimalText(r.mode) + "\r\n";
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
    const HistoryRecord& r = g.History.Record(i);
    const int x = r.x;
    const int y = r.y;
    // A glyph that never reached the board is not there to be selected.
    if (!r.drawn) continue;
    if (x > f.SelectionLeft && y > f.SelectionTop && y < bottom && x < right && y != 0 && x != 0) {
      g.SelectedRecords[HistorySlot(g.SelectedCount)] = i;
      g.SelectedCount += 1;
      each(i);
    }
  }
}

}  // namespace zembrin
