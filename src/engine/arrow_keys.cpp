/*
 * Moves the cursor by arrow key and speeds up while a key stays down. za3740 makes one step per
 * call and starts Timer16; the timer's handler moves nothing, but counts its ticks and sets the
 * ArrowStep that later calls use. Once no arrow is down, it restores the slow step and stops the
 * timer until za3740 starts it again.
 */
#include "engine/arrow_keys.h"

#include "engine/cursor_readers.h"
#include "engine/glyph_finisher.h"
#include "platform/desktop.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/pressed_key_display.h"

namespace zembrin {

namespace {
constexpr HalfPixels kRestingStep = 5;  // 2.5 pixels
constexpr HalfPixels kFastStep = 20;    // 10 pixels
}  // namespace

ArrowKeys::ArrowKeys(Desktop& desktop, Globals& g, Form1& form1, Form3& form3,
                     CursorReaders& cursor, GlyphFinisher& finisher)
    : desktop_(desktop),
      g_(g),
      form1_(form1),
      form3_(form3),
      cursor_(cursor),
      finisher_(finisher) {}

void ArrowKeys::za3740(int kakvo) {
  Form1& f = form1_;
  Globals& g = g_;
  const int k = kakvo;
  if (!f.Timer16.Enabled()) f.Timer16.SetEnabled(true);
  // Other key codes have started the timer by now, but move nothing.
  if (k != vk::kLeft && k != vk::kRight && k != vk::kUp && k != vk::kDown) return;
  finisher_.StopIzpalnenie();
  cursor_.ReadPen();
  if (k == vk::kLeft) g.CurX = AddHalfStep(g.CurX, -f.ArrowStep);
  if (k == vk::kRight) g.CurX = AddHalfStep(g.CurX, f.ArrowStep);
  if (k == vk::kUp) g.CurY = AddHalfStep(g.CurY, -f.ArrowStep);
  if (k == vk::kDown) g.CurY = AddHalfStep(g.CurY, f.ArrowStep);
  desktop_.SetCursorPos(g.CurX, g.CurY);
  f.LastEndX = g.CurX;
  f.LastEndY = g.CurY;
  Form3& display = form3_;
  if (display.Visible()) {
    // The case flag first, so that the code's change describes the key with it.
    display.Text2.SetText("0");
    display.Text1.SetText(DecimalText(k));
    display.SetLeft(g.CurX * kTwipsPerPixel);
    display.SetTop(g.CurY * kTwipsPerPixel + 800);
  }
}

void ArrowKeys::Timer16_Timer() {
  Form1& f = form1_;
  bool held = false;
  for (int k : {vk::kLeft, vk::kUp, vk::kRight, vk::kDown}) {
    // The top bit tells that the key is down now.
    const auto state = static_cast<std::uint16_t>(desktop_.GetAsyncKeyState(k));
    if ((state & 0x8000u) != 0) held = true;
  }
  if (held) {
    f.ArrowRepeat += 1;
    // Ticks 1 to 6 keep the step at 5 half pixels; the seventh in a row makes it 20. Changing to
    // another arrow between ticks does not reset the count.
    f.ArrowStep = f.ArrowRepeat > 6 ? kFastStep : kRestingStep;
  } else {
    f.ArrowStep = kRestingStep;
    f.ArrowRepeat = 0;
    f.Timer16.SetEnabled(false);
  }
}

}  // namespace zembrin
