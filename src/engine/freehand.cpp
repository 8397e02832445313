#include "engine/freehand.h"

#include <cstdlib>

#include "app/program.h"
#include "shared/item_codes.h"

namespace zembrin {

namespace {
constexpr int kShortestStroke = 10;  // pixels; a stroke must go further in x or in y
}  // namespace

Freehand::Freehand(Program& program) : p_(program) {}

bool Freehand::HoverInside(const Form& window) const {
  // Worked out in single precision, as the window's twips are turned into pixels.
  const float left = static_cast<float>(window.Left()) / kTwipsPerPixel;
  const float top = static_cast<float>(window.Top()) / kTwipsPerPixel;
  const float right = left + static_cast<float>(window.Width()) / kTwipsPerPixel;
  const float bottom = top + static_cast<float>(window.Height()) / kTwipsPerPixel;
  const float x = p_.g.HoverX;
  const float y = p_.g.HoverY;
  return left < x && x < right && top < y && y < bottom;
}

void Freehand::Timer8_Timer() {
  Globals& g = p_.g;
  p_.cursor.ReadHover();
  if (HoverInside(p_.form1)) {
    g.MouseOverOwnForm = 1;
    return;
  }
  const bool over_integral = p_.form4.Visible() && HoverInside(p_.form4);
  const bool over_sum = p_.form5.Visible() && HoverInside(p_.form5);
  g.MouseOverOwnForm = over_integral || over_sum ? 1 : 0;
}

void Freehand::Timer10_Timer() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  if (g.MouseOverOwnForm == 1) return;
  if (TextEquals(f.Text5.Text(), 0) && p_.scanner.Gore(vk::kLButton) < 0 && f.WriterBusy == 0) {
    p_.cursor.ReadPen();
    f.FreehandStartX = g.CurX;
    f.FreehandStartY = g.CurY;
    f.Text5.SetText("1");
  }
  if (TextEquals(f.Text5.Text(), 1) && p_.scanner.Gore(vk::kLButton) >= 0) {
    p_.cursor.ReadPen();
    if (std::abs(f.FreehandStartX - g.CurX) > kShortestStroke ||
        std::abs(f.FreehandStartY - g.CurY) > kShortestStroke) {
      PushHandStroke();
    }
    f.Text5.SetText("0");
  }
}

void Freehand::PushHandStroke() {
  Globals& g = p_.g;
  // With the history full the stroke is not recorded; the pen has followed it all the same.
  if (g.HistIndex < 0) return;
  if (!SkipFailure([&] { p_.history.FailWhenFull(); })) return;
  const std::size_t i = HistorySlot(g.HistIndex);
  g.HistX[i] = g.CurX;
  g.HistY[i] = g.CurY;
  g.HistKey[i] = DecimalText(HandStrokeCode);
  // One stroke on the line, whatever the entry held before: Back sends one Ctrl+Z for it and
  // restores no writing level.
  g.HistCase[i] = "0";
  g.HistMode[i] = 0;
  g.HistTwoStrokes[i] = 0;
  g.HistPrevX[i] = 0;
  g.HistPrevY[i] = 0;
  g.HistIndex += 1;
}

}  // namespace zembrin
