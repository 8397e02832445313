// Writing switched on and off as a whole: the polling parts and the start panel.
#pragma once

namespace zembrin {

class ClickRecognition;
class Form1;
class Freehand;
class GlyphFinisher;
class KeyReleaseQueuer;
class KeyScanner;
class ModifierWatchers;
class QueueDispatcher;

// The parts that poll while writing is on; each runs and stops its own timers.
struct PollingParts {
  KeyReleaseQueuer& queuer;
  KeyScanner& scanner;
  Freehand& freehand;
  ModifierWatchers& watchers;
  ClickRecognition& clicks;
  QueueDispatcher& dispatcher;
};

class StartStop {
 public:
  StartStop(Form1& form1, GlyphFinisher& finisher, PollingParts parts);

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
  // Every polling part on or off, in the order their ticks take when due together.
  void RunPolling(bool on);
  Form1& form1_;
  GlyphFinisher& finisher_;
  PollingParts parts_;
};

}  // namespace zembrin
