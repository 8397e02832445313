#include "engine/queue_dispatcher.h"

#include "engine/board_in_front.h"
#include "engine/glyph_finisher.h"
#include "engine/stroke_players.h"
#include "engine/symbol_writer.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/pressed_key_display.h"

namespace zembrin {

QueueDispatcher::QueueDispatcher(Globals& g, Form1& form1, Form3& form3, BoardInFront& board,
                                 SymbolWriter*& writer, StrokePlayers& players,
                                 GlyphFinisher& finisher)
    : g_(g),
      form1_(form1),
      form3_(form3),
      board_(board),
      writer_(writer),
      players_(players),
      finisher_(finisher) {}

void QueueDispatcher::Run(bool on) { form1_.Timer1.SetEnabled(on); }

bool QueueDispatcher::GlyphUnderway() const { return players_.Playing() || finisher_.Waiting(); }

void QueueDispatcher::Timer1_Timer() {
  Form1& f = form1_;
  Globals& g = g_;
  SymbolQueue& queue = f.Queue;
  if (f.WriterBusy != 0 || queue.QueueCount() <= queue.List1().ListIndex()) return;
  // A glyph never starts while another one is still being played or waits for its finisher.
  if (GlyphUnderway()) return;
  f.PrevKey = queue.List1().Current();
  if (!queue.HasNext()) return;
  // While the board is not in front, only an item that sends nothing to the desktop is taken.
  const bool latin = f.AlphabetMode == 1;
  const bool sends_nothing =
      writer_ != nullptr &&
      writer_->SendsNothing(latin, queue.NextCode(), queue.NextCase(), f.PrevKey);
  if (!sends_nothing && !board_.DrawOrLeave()) return;
  // Keys for the board wait until the board gets them: sent while another program holds the
  // keyboard, they would go there, and the history would drop what stays on the board.
  if (writer_ != nullptr &&
      writer_->SendsKeys(latin, queue.NextCode(), queue.NextCase(), f.PrevKey) &&
      !board_.BoardTakesKeys()) {
    return;
  }
  queue.Advance();
  Form3& display = form3_;
  if (display.Visible()) {
    display.SetLeft(g.CurX * kTwipsPerPixel);
    display.SetTop(g.CurY * kTwipsPerPixel + 800);
    display.Text1.SetText(queue.List1().Current());
    display.Text2.SetText(queue.List2().Current());
    display.Picture2.picture = f.Picture2.picture;
    display.ZapisNaznachen2();
  }
  if (writer_ == nullptr) return;
  try {
    if (latin) {
      writer_->WriteSymbolLatin();
    } else {
      writer_->WriteSymbolCyrillic();
    }
  } catch (const TickFailure&) {
    // An item that failed half-way never leaves the writer waiting for a player or a finisher
    // that will not run.
    if (!GlyphUnderway()) f.WriterBusy = 0;
    throw;
  }
}

}  // namespace zembrin
