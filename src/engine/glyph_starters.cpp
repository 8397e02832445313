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
  p_.cursor.ReadPen();
  player.SetInterval(50);
  try {
    p_.history.UvelichiMasivKordinati();
  } catch (const TickFailure&) {
    // With the history full the glyph is dropped and writing goes on with the next item.
    f.WriterBusy = 0;
    throw;
  }
  player.SetEnabled(true);
  f.StrokeStep = -1;
}

}  // namespace zembrin
