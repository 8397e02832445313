#include "engine/selection_seam.h"

#include <cstdlib>

#include "app/program.h"

namespace zembrin {

namespace {
constexpr int kSelectableRecords = 1000;  // entries 0 to 1000
constexpr int kRightEdgeInset = 5;        // pixels left of the cursor
}  // namespace

SelectionSeam::SelectionSeam(Program& program) : p_(program) {}

void SelectionSeam::Timer18_Timer() {
  const Form1& f = p_.form1;
  const Globals& g = p_.g;
  p_.cursor.ReadPen();
  // The corner stays; a cursor left of or above it gives the mirrored size.
  p_.form2.SetWidth(std::abs(g.CurX * kTwipsPerPixel - f.SelectionLeftTwips));
  p_.form2.SetHeight(std::abs(g.CurY * kTwipsPerPixel - f.SelectionTopTwips));
}

std::string RecordingLine(const Program& program, int i) {
  const Globals& g = program.g;
  const std::size_t k = HistorySlot(i);
  return g.HistKey[k] + "|" + DecimalText(g.HistX[k]) + "|" + DecimalText(g.HistY[k]) + "|" +
         g.HistCase[k] + "|" + DecimalText(g.HistMode[k]) + "\r\n";
}

void SelectionSeam::ReadSelectedRecords() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  for (int i = 0; i <= kSelectableRecords; ++i) g.SelectedRecords[HistorySlot(i)] = 0;
  g.SelectedCount = 0;
  p_.cursor.ReadPen();
  const int right = g.CurX - kRightEdgeInset;
  const int bottom = g.CurY;
  std::string lines;
  for (int i = 0; i <= kSelectableRecords; ++i) {
    const std::size_t k = HistorySlot(i);
    const int x = g.HistX[k];
    const int y = g.HistY[k];
    if (x > f.SelectionLeft && y > f.SelectionTop && y < bottom && x < right && y != 0 && x != 0) {
      g.SelectedRecords[HistorySlot(g.SelectedCount)] = i;
      g.SelectedCount += 1;
      lines += RecordingLine(p_, i);
    }
  }
  f.Text2.SetText(lines);
  p_.form2.Shape1.Width = 0;
  p_.form2.Shape1.Height = 0;
}

}  // namespace zembrin
