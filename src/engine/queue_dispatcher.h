// The queue dispatcher (Timer1): every 20 ms, when the writer is free and an item waits, it makes
// that item current, shows it in the pressed-key display and hands it to the symbol writer.
#pragma once

namespace zembrin {

class BoardInFront;
class Form1;
class Form3;
class GlyphFinisher;
class StrokePlayers;
class SymbolWriter;
struct Globals;

class QueueDispatcher {
 public:
  QueueDispatcher(Globals& g, Form1& form1, Form3& form3, BoardInFront& board,
                  SymbolWriter*& writer, StrokePlayers& players, GlyphFinisher& finisher);
  // Dispatching on or off, with writing as a whole.
  void Run(bool on);
  void Timer1_Timer();

 private:
  // A glyph is being played or waits for its finisher.
  bool GlyphUnderway() const;
  Globals& g_;
  Form1& form1_;
  Form3& form3_;
  BoardInFront& board_;
  SymbolWriter*& writer_;
  StrokePlayers& players_;
  GlyphFinisher& finisher_;
};

}  // namespace zembrin
