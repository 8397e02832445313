#include "engine/key_release_queuer.h"

#include "engine/key_scanner.h"
#include "engine/modifier_watchers.h"
#include "engine/selection_seam.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"
#include "shared/keyboard_primitives.h"
#include "shared/selection_overlay.h"

namespace zembrin {

KeyReleaseQueuer::KeyReleaseQueuer(Globals& g, Form1& form1, Form2& form2,
                                   KeyboardPrimitives& keyboard, ModifierWatchers& watchers,
                                   KeyScanner& scanner, SelectionSeam& selection,
                                   SelectionReader& selection_reader)
    : g_(g),
      form1_(form1),
      form2_(form2),
      keyboard_(keyboard),
      watchers_(watchers),
      scanner_(scanner),
      selection_(selection),
      selection_reader_(selection_reader) {}

void KeyReleaseQueuer::Run(bool on) { form1_.Timer00.SetEnabled(on); }

void KeyReleaseQueuer::Timer00_Timer() {
  Form1& f = form1_;
  Globals& g = g_;
  f.Timer00.SetInterval(50);
  if (g.BigOperatorStage == 1) return;  // a limits dialog is open: the key waits
  if (g.BigOperatorStage == 2) {
    // The dialog has closed: what was pending then is dropped.
    f.PendingKey = 0;
    f.PendingCtrl = 0;
    g.BigOperatorStage = 0;
    return;
  }
  if (f.PendingKey == 0) return;
  const std::int16_t first = scanner_.Gore(f.PendingKey);
  const std::int16_t second = scanner_.Gore(f.PendingKey);
  if (!(first == 1 || second == 0)) return;  // still down
  // Z typed with Ctrl: Ctrl held now, or at a scan while Z waited, however long ago the Ctrl
  // watch's last look let it go.
  if (f.PendingKey == vk::kZ && (f.CtrlHeld == 1 || f.PendingCtrl == 1)) {
    f.PendingKey = UserUndoCode;
  }
  if (f.PendingKey != vk::kRButton) {
    if (f.PendingKey == vk::kLMenu) {
      if (f.AlphabetMode == 1) {
        f.PendingKey = CyrillicModeCode;
      } else {
        f.AlphabetMode = 1;
        f.PendingKey = LatinModeCode;
      }
    }
    // A Shift that the Shift watch has not looked at yet, read late with the key, counts too.
    watchers_.LookForShift();
    const bool shift_glow = f.Text7.Text() != "False";
    f.Queue.Append(DecimalText(f.PendingKey), !shift_glow && !keyboard_.CapsLockOn() ? "0" : "1");
  }
  if (f.PendingKey == vk::kRButton) {
    selection_.StopStretching();
    selection_reader_.SelectionToExpression();
    form2_.Close();
  }
  f.PendingKey = 0;
  f.PendingCtrl = 0;
}

}  // namespace zembrin
