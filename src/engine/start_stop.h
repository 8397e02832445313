// Writing switched on and off as a whole: the eight polling timers and the start panel.
#pragma once

namespace zembrin {

class Form1;
class GlyphFinisher;

class StartStop {
 public:
  StartStop(Form1& form1, GlyphFinisher& finisher);

  void Spirane();     // stop
  void Startirane();  // start
  // Writing is started exactly while the key scanner runs.
  bool Started() const;
  // After a fault that ended a tick unexpectedly: the glyph being drawn is let go and writing
  // stops, the queue kept; "Start" or the board watch resumes.
  void StopAfterFault();

  void Command2_Click();  // "Stop"
  void Command3_Click();  // "Start"

 private:
  Form1& form1_;
  GlyphFinisher& finisher_;
};

}  // namespace zembrin
