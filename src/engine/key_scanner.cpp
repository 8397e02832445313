#include "engine/key_scanner.h"

#include "app/program.h"

namespace zembrin {

namespace {
bool DownNow(std::int16_t state) { return (static_cast<std::uint16_t>(state) & 0x8000u) != 0; }
}  // namespace

KeyScanner::KeyScanner(Program& program) : p_(program) {
  p_.form1.Timer0.OnTick = [this] { Timer0_Timer(); };
}

void KeyScanner::Timer0_Timer() {
  p_.form1.Timer0.SetInterval(20);
  for (int k = 2; k <= 15; ++k) ZaForKey(k);
  for (int k = 18; k <= 159; ++k) ZaForKey(k);
  for (int k = 161; k <= 255; ++k) ZaForKey(k);
}

void KeyScanner::ZaForKey(int kakvo) {
  Form1& f = p_.form1;
  const int k = kakvo;
  const std::int16_t state = p_.desktop.GetAsyncKeyState(k);
  if (state == 0) return;
  // Our own key sequences (the Ctrl+Z of back and undo, the layout hot keys after the click on
  // the board) go down and up inside one tick, so the scan finds them by their press latch
  // alone. A Ctrl or Alt found that way is not the user's: it neither switches the alphabet nor
  // runs the finisher.
  const bool own_modifier = k == vk::kLControl || k == vk::kLMenu || k == vk::kMenu;
  if (own_modifier && !DownNow(state)) return;
  if (k == vk::kLControl) {
    // The user's Ctrl runs the finisher, and the scan goes on every 20 ms: the Z of Ctrl+Z must
    // be found while Ctrl is still down, or the release queuer takes it for a letter.
    f.Timer4.SetEnabled(true);
    return;
  }
  if (k == vk::kSpace) p_.keyboard.SendKeyUp(vk::kSpace);
  if (k == vk::kLShift || k == vk::kRShift) return;
  if (k == vk::kRButton) {
    OpenSelection();
    return;
  }
  if (k == vk::kLeft || k == vk::kUp || k == vk::kRight || k == vk::kDown) {
    p_.arrows.za3740(k);
    return;
  }
  f.PendingKey = k;
}

std::int16_t KeyScanner::Gore(int butona) { return p_.desktop.GetKeyState(butona); }

void KeyScanner::OpenSelection() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  Form2& overlay = p_.form2;
  if (overlay.Visible()) return;
  p_.cursor.ReadPen();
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
  f.Timer18.SetEnabled(true);
  f.PendingKey = vk::kRButton;
}

}  // namespace zembrin
