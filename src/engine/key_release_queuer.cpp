#include "engine/key_release_queuer.h"

#include "app/program.h"
#include "shared/item_codes.h"

namespace zembrin {

KeyReleaseQueuer::KeyReleaseQueuer(Program& program) : p_(program) {}

void KeyReleaseQueuer::Timer00_Timer() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  f.Timer00.SetInterval(50);
  if (g.BigOperatorStage == 1) return;  // a limits dialog is open: the key waits
  if (g.BigOperatorStage == 2) {
    // The dialog has closed: what was pending then is dropped.
    f.PendingKey = 0;
    g.BigOperatorStage = 0;
    return;
  }
  if (f.PendingKey == 0) return;
  const std::int16_t first = p_.scanner.Gore(f.PendingKey);
  const std::int16_t second = p_.scanner.Gore(f.PendingKey);
  if (!(first == 1 || second == 0)) return;  // still down
  if (f.PendingKey == vk::kZ && f.SwallowZ == 1) {
    // The Z right after our own Ctrl+Z waits one tick more.
    f.SwallowZ = 0;
    return;
  }
  if (f.PendingKey == vk::kZ && f.CtrlHeld == 1) f.PendingKey = UserUndoCode;
  if (f.PendingKey != vk::kRButton) {
    f.QueueCount += 1;
    if (f.PendingKey == vk::kLMenu) {
      if (f.AlphabetMode == 1) {
        f.PendingKey = CyrillicModeCode;
      } else {
        f.AlphabetMode = 1;
        f.PendingKey = LatinModeCode;
      }
    }
    f.List1.AddItem(DecimalText(f.PendingKey));
    const bool shift_glow = f.Text7.Text() != "False";
    f.List2.AddItem(!shift_glow && !p_.keyboard.CapsLockOn() ? "0" : "1");
  }
  if (f.PendingKey == vk::kRButton) {
    f.Timer18.SetEnabled(false);
    p_.selection_reader.SelectionToExpression();
    p_.form2.Close();
  }
  f.PendingKey = 0;
}

}  // namespace zembrin
