#include "engine/key_scanner.h"

#include <bitset>

#include "engine/arrow_keys.h"
#include "engine/cursor_readers.h"
#include "engine/glyph_finisher.h"
#include "engine/modifier_watchers.h"
#include "engine/selection_seam.h"
#include "engine/stroke_players.h"
#include "platform/desktop.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/keyboard_primitives.h"
#include "shared/selection_overlay.h"

namespace zembrin {

namespace {
bool PressedSinceLastScan(std::int16_t state) { return (state & 1) != 0; }
}  // namespace

KeyScanner::KeyScanner(Desktop& desktop, Globals& g, Form1& form1, Form2& form2,
                       KeyboardPrimitives& keyboard, CursorReaders& cursor,
                       ModifierWatchers& watchers, ArrowKeys& arrows, StrokePlayers& players,
                       GlyphFinisher& finisher, SelectionSeam& selection)
    : desktop_(desktop),
      g_(g),
      form1_(form1),
      form2_(form2),
      keyboard_(keyboard),
      cursor_(cursor),
      watchers_(watchers),
      arrows_(arrows),
      players_(players),
      finisher_(finisher),
      selection_(selection) {}

void KeyScanner::Run(bool on) { form1_.Timer0.SetEnabled(on); }
bool KeyScanner::Running() const { return form1_.Timer0.Enabled(); }

void KeyScanner::Restart() {
  form1_.Timer0.SetEnabled(false);
  form1_.Timer0.SetEnabled(true);
}

void KeyScanner::PauseFor(int ms) {
  form1_.Timer0.SetEnabled(false);
  form1_.Timer0.SetInterval(ms);
  form1_.Timer0.SetEnabled(true);
}

namespace {
// The codes a scan reads: all but the left button, Shift and Ctrl, which the sampler and the
// watchers read, and Left Shift, which nothing reads: a press of it, as for a capital letter,
// stays latched and must not keep every later scan going.
constexpr struct {
  int first, last;
} kScanned[] = {{2, 15}, {18, 159}, {161, 255}};

const std::bitset<256>& ScannedCodes() {
  static const std::bitset<256> codes = [] {
    std::bitset<256> set;
    for (const auto& range : kScanned) {
      for (int k = range.first; k <= range.last; ++k) set.set(static_cast<std::size_t>(k));
    }
    return set;
  }();
  return codes;
}
}  // namespace

void KeyScanner::Timer0_Timer() {
  form1_.Timer0.SetInterval(20);
  // With none of its codes down and none pressed since the last scan, every code it reads reads
  // 0 and is passed by.
  if (!desktop_.AnyKeyDownOrPressedAmong(ScannedCodes())) return;
  for (const auto& range : kScanned) {
    for (int k = range.first; k <= range.last; ++k) ZaForKey(k);
  }
  // Ctrl held while the key waits, found by this scan or by the Ctrl watch: the queuer still
  // knows it at the key's release, however late that is read.
  if (form1_.PendingKey != 0 && form1_.CtrlHeld == 1) form1_.PendingCtrl = 1;
}

void KeyScanner::ZaForKey(int kakvo) {
  Form1& f = form1_;
  const int k = kakvo;
  const std::int16_t state = desktop_.GetAsyncKeyState(k);
  if (state == 0) return;
  if (k == vk::kLControl) {
    // The desktop never shows the program's own keys, so this is the user's Ctrl. It acts once per
    // press: held, it is found again at every scan and does nothing more.
    if (!PressedSinceLastScan(state)) return;
    // A Ctrl+Z tapped between two ticks of the Ctrl watch is still the user's undo.
    watchers_.CtrlFound();
    // The finisher frees the writer, but never in the middle of a glyph: the glyph's own last
    // step runs it.
    if (!players_.Playing()) finisher_.Finish();
    return;
  }
  if (k == vk::kSpace) keyboard_.SendKeyUp(vk::kSpace);
  if (k == vk::kLShift || k == vk::kRShift) return;
  if (k == vk::kRButton) {
    OpenSelection();
    return;
  }
  if (k == vk::kLeft || k == vk::kUp || k == vk::kRight || k == vk::kDown) {
    arrows_.za3740(k);
    return;
  }
  if (f.PendingKey != k) f.PendingCtrl = 0;
  f.PendingKey = k;
}

std::int16_t KeyScanner::Gore(int butona) { return desktop_.GetKeyState(butona); }

void KeyScanner::OpenSelection() {
  Form1& f = form1_;
  Globals& g = g_;
  Form2& overlay = form2_;
  if (overlay.Visible()) return;
  cursor_.ReadPen();
  // The true twips position of the pen, whatever the size of the screen.
  f.SelectionLeftTwips = g.CurX * kTwipsPerPixel;
  f.SelectionTopTwips = g.CurY * kTwipsPerPixel;
  overlay.SetHeight(200);
  overlay.SetWidth(200);
  overlay.SetLeft(f.SelectionLeftTwips);
  overlay.SetTop(f.SelectionTopTwips);
  f.SelectionLeft = g.CurX;
  f.SelectionTop = g.CurY;
  overlay.Show();
  selection_.StartStretching();
  f.PendingCtrl = 0;
  f.PendingKey = vk::kRButton;
}

}  // namespace zembrin
