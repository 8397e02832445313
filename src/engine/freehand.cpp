#include "engine/freehand.h"

#include <cstdlib>

#include "engine/cursor_readers.h"
#include "engine/history_steps.h"
#include "engine/key_scanner.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"
#include "shared/limits_dialog.h"

namespace zembrin {

namespace {
constexpr int kShortestStroke = 10;  // pixels; a stroke must go further in x or in y
}  // namespace

Freehand::Freehand(Globals& g, Form1& form1, Form4& form4, Form5& form5, CursorReaders& cursor,
                   HistorySteps& history, KeyScanner& scanner)
    : g_(g),
      form1_(form1),
      form4_(form4),
      form5_(form5),
      cursor_(cursor),
      history_(history),
      scanner_(scanner) {}

void Freehand::RunRecorder(bool on) { form1_.Timer10.SetEnabled(on); }
void Freehand::RunHoverWatch(bool on) { form1_.Timer8.SetEnabled(on); }

bool Freehand::HoverInside(const Form& window) const {
  // Worked out in single precision, as the window's twips are turned into pixels.
  const float left = static_cast<float>(window.Left()) / kTwipsPerPixel;
  const float top = static_cast<float>(window.Top()) / kTwipsPerPixel;
  const float right = left + static_cast<float>(window.Width()) / kTwipsPerPixel;
  const float bottom = top + static_cast<float>(window.Height()) / kTwipsPerPixel;
  const float x = g_.HoverX;
  const float y = g_.HoverY;
  return left < x && x < right && top < y && y < bottom;
}

void Freehand::Timer8_Timer() {
  Globals& g = g_;
  cursor_.ReadHover();
  if (HoverInside(form1_)) {
    g.MouseOverOwnForm = 1;
    return;
  }
  const bool over_integral = form4_.Visible() && HoverInside(form4_);
  const bool over_sum = form5_.Visible() && HoverInside(form5_);
  g.MouseOverOwnForm = over_integral || over_sum ? 1 : 0;
}

void Freehand::Timer10_Timer() {
  Form1& f = form1_;
  Globals& g = g_;
  if (g.MouseOverOwnForm == 1) return;
  if (TextEquals(f.Text5.Text(), 0) && scanner_.Gore(vk::kLButton) < 0 && f.WriterBusy == 0) {
    cursor_.ReadPen();
    f.FreehandStartX = g.CurX;
    f.FreehandStartY = g.CurY;
    f.Text5.SetText("1");
  }
  if (TextEquals(f.Text5.Text(), 1) && scanner_.Gore(vk::kLButton) >= 0) {
    cursor_.ReadPen();
    if (std::abs(f.FreehandStartX - g.CurX) > kShortestStroke ||
        std::abs(f.FreehandStartY - g.CurY) > kShortestStroke) {
      PushHandStroke();
    }
    f.Text5.SetText("0");
  }
}

void Freehand::PushHandStroke() {
  Globals& g = g_;
  // With the history full the stroke is not recorded; the pen has followed it all the same.
  if (g.History.HistIndex() < 0) return;
  if (!SkipFailure([&] { history_.FailWhenFull(); })) return;
  // One stroke on the line, whatever the entry held before: Back sends one Ctrl+Z for it and
  // restores no writing level.
  g.History.SetPenBefore(0, 0);
  g.History.Push(DecimalText(HandStrokeCode), "0", g.CurX, g.CurY, 0, 0);
}

}  // namespace zembrin
