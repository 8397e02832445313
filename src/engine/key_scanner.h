// The key scanner (Timer0): every 20 ms it polls the keys 2 to 255, less Shift, Ctrl and Left
// Shift, and keeps the one it finds pressed as the pending key, with whether Ctrl was held while
// it waits, which the key release queuer turns into a queue item once the key is up again. Left
// Ctrl, Space, the right mouse button and the arrow keys are acted on at once. The program's own
// synthetic keys never reach it: the desktop leaves them out of the key state.
#pragma once

#include <cstdint>

namespace zembrin {

class ArrowKeys;
class CursorReaders;
class Desktop;
class Form1;
class Form2;
class GlyphFinisher;
class KeyboardPrimitives;
class ModifierWatchers;
class SelectionSeam;
class StrokePlayers;
struct Globals;

class KeyScanner {
 public:
  KeyScanner(Desktop& desktop, Globals& g, Form1& form1, Form2& form2, KeyboardPrimitives& keyboard,
             CursorReaders& cursor, ModifierWatchers& watchers, ArrowKeys& arrows,
             StrokePlayers& players, GlyphFinisher& finisher, SelectionSeam& selection);

  // Scanning on or off, with writing as a whole.
  void Run(bool on);
  // Scanning is on.
  bool Running() const;
  // The next scan comes a whole interval from now.
  void Restart();
  // The next scan comes `ms` from now; the scans after it follow every 20 ms again.
  void PauseFor(int ms);

  // One scan: the codes 2 to 15, 18 to 159 and 161 to 255, ascending.
  void Timer0_Timer();
  // Handles one scanned key code.
  void ZaForKey(int kakvo);
  // The synchronous state of a key: negative while it is down, 0 or 1 (toggled) while it is up.
  std::int16_t Gore(int butona);

 private:
  // The right button went down: the overlay opens at the pen and follows the cursor.
  void OpenSelection();
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  Form2& form2_;
  KeyboardPrimitives& keyboard_;
  CursorReaders& cursor_;
  ModifierWatchers& watchers_;
  ArrowKeys& arrows_;
  StrokePlayers& players_;
  GlyphFinisher& finisher_;
  SelectionSeam& selection_;
};

}  // namespace zembrin
