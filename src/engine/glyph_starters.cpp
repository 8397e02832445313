#include "engine/glyph_starters.h"

#include "app/program.h"

namespace zembrin {

void GlyphStarters::PusniTimerPisane() { Start(p_.form1.Timer3); }
void GlyphStarters::PusniTimerRavno() { Start(p_.form1.Timer2); }
void GlyphStarters::PusniTimerRavno2() { Start(p_.form1.Timer5); }

void GlyphStarters::Start(Timer& player) {
  Form1& f = p_.form1;
  p_.copy_position.ObrabotkaList2();
  f.WriterBusy = 1;
  try {
    p_.cursor.ReadPen();
    player.SetInterval(50);
    p_.history.UvelichiMasivKordinati();
  } catch (const TickFailure&) {
    // A glyph that cannot start (the history full, say) is dropped, with the flags its writer
    // set for it, and writing goes on with the next item.
    f.WriterBusy = 0;
    f.OneStrokeBar = 0;
    f.RootPending = 0;
    throw;
  }
  player.SetEnabled(true);
  f.StrokeStep = -1;
}

}  // namespace zembrin
