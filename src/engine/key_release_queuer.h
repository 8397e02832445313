// The key release queuer (Timer00): every 50 ms it turns the pending key into a queue item once
// that key is up, applying the rules that depend on the moment of release: Ctrl+Z becomes the
// user's undo, Left Alt the alphabet switch, Shift shortly before or Caps Lock make the case "1",
// a limits dialog holds keys back, and the right button's release ends the selection. What was
// held with the key is not lost when the ticks run late: Ctrl seen at a scan while Z waited makes
// it the undo, and Shift pressed since the Shift watch's last look counts.
#pragma once

namespace zembrin {

class Form1;
class Form2;
class KeyScanner;
class KeyboardPrimitives;
class ModifierWatchers;
class SelectionReader;
class SelectionSeam;
struct Globals;

class KeyReleaseQueuer {
 public:
  KeyReleaseQueuer(Globals& g, Form1& form1, Form2& form2, KeyboardPrimitives& keyboard,
                   ModifierWatchers& watchers, KeyScanner& scanner, SelectionSeam& selection,
                   SelectionReader& selection_reader);
  // Queuing on or off, with writing as a whole.
  void Run(bool on);
  void Timer00_Timer();

 private:
  Globals& g_;
  Form1& form1_;
  Form2& form2_;
  KeyboardPrimitives& keyboard_;
  ModifierWatchers& watchers_;
  KeyScanner& scanner_;
  SelectionSeam& selection_;
  SelectionReader& selection_reader_;
};

}  // namespace zembrin
