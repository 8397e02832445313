#include "engine/queue_dispatcher.h"

#include "app/program.h"

namespace zembrin {

QueueDispatcher::QueueDispatcher(Program& program) : p_(program) {}

void QueueDispatcher::Timer1_Timer() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  if (f.WriterBusy != 0 || f.QueueCount <= f.List1.ListIndex()) return;
  // A glyph never starts while another one is still being played or waits for its finisher.
  if (f.Timer2.Enabled() || f.Timer3.Enabled() || f.Timer5.Enabled() || f.Timer4.Enabled()) {
    return;
  }
  f.PrevKey = f.List1.Current();
  const int index = f.List1.ListIndex();
  if (index + 1 >= f.List1.ListCount()) return;
  // Nothing is taken while the board is not in front.
  if (!p_.board_watch.WritingOnBoard()) return;
  f.List1.SetListIndex(index + 1);
  f.List2.SetListIndex(f.List2.ListIndex() + 1);
  Form3& display = p_.form3;
  if (display.Visible()) {
    display.SetLeft(g.CurX * kTwipsPerPixel);
    display.SetTop(g.CurY * kTwipsPerPixel + 800);
    display.Text1.SetText(f.List1.Current());
    display.Text2.SetText(f.List2.Current());
    display.Picture2.picture = f.Picture2.picture;
    display.ZapisNaznachen2();
  }
  if (p_.writer == nullptr) return;
  if (f.AlphabetMode == 1) {
    p_.writer->WriteSymbolLatin();
  } else {
    p_.writer->WriteSymbolCyrillic();
  }
}

}  // namespace zembrin
