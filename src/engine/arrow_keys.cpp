#include "engine/arrow_keys.h"

#include "app/program.h"

namespace zembrin {

namespace {
constexpr HalfPixels kRestingStep = 5;  // 2.5 pixels
constexpr HalfPixels kFastStep = 20;    // 10 pixels
}  // namespace

ArrowKeys::ArrowKeys(Program& program) : p_(program) {}

void ArrowKeys::za3740(int kakvo) {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  const int k = kakvo;
  if (!f.Timer16.Enabled()) f.Timer16.SetEnabled(true);
  if (k != vk::kLeft && k != vk::kRight && k != vk::kUp && k != vk::kDown) return;
  p_.finisher.StopIzpalnenie();
  p_.cursor.ReadPen();
  if (k == vk::kLeft) g.CurX = AddHalfStep(g.CurX, -f.ArrowStep);
  if (k == vk::kRight) g.CurX = AddHalfStep(g.CurX, f.ArrowStep);
  if (k == vk::kUp) g.CurY = AddHalfStep(g.CurY, -f.ArrowStep);
  if (k == vk::kDown) g.CurY = AddHalfStep(g.CurY, f.ArrowStep);
  p_.desktop.SetCursorPos(g.CurX, g.CurY);
  f.LastEndX = g.CurX;
  f.LastEndY = g.CurY;
  Form3& display = p_.form3;
  if (display.Visible()) {
    // The case flag first, so that the code's change describes the key with it.
    display.Text2.SetText("0");
    display.Text1.SetText(DecimalText(k));
    display.SetLeft(g.CurX * kTwipsPerPixel);
    display.SetTop(g.CurY * kTwipsPerPixel + 800);
  }
}

void ArrowKeys::Timer16_Timer() {
  Form1& f = p_.form1;
  bool held = false;
  for (int k : {vk::kLeft, vk::kUp, vk::kRight, vk::kDown}) {
    const auto state = static_cast<std::uint16_t>(p_.desktop.GetAsyncKeyState(k));
    if ((state & 0x8000u) != 0) held = true;
  }
  if (held) {
    f.ArrowRepeat += 1;
    f.ArrowStep = f.ArrowRepeat > 6 ? kFastStep : kRestingStep;
  } else {
    f.ArrowStep = kRestingStep;
    f.ArrowRepeat = 0;
    f.Timer16.SetEnabled(false);
  }
}

}  // namespace zembrin
