// The main window model: its controls, named as the program names them, and its own fields.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/numbers.h"
#include "platform/toolkit/timer.h"
#include "shared/palette_layout.h"
#include "shared/symbol_queue.h"

namespace zembrin {

// The main window's own load, resize and close steps.
class MainWindowEvents {
 public:
  virtual ~MainWindowEvents() = default;
  virtual void Load() = 0;
  virtual void Resize() = 0;
  virtual void Unload() = 0;
};

class Form1 : public Form {
 public:
  // `steps` is only kept here; nothing of it runs before the window loads.
  Form1(TimerHost& host, MainWindowEvents& steps);

  // The symbol queue: List1, List2 and QueueCount.
  SymbolQueue Queue;

  Timer Timer0;         // the key scanner, 20 ms
  Timer Timer00;        // the key release queuer, 50 ms
  Timer Timer1;         // the queue dispatcher, 20 ms, on from start-up
  Timer Timer2;         // the two-stroke player
  Timer Timer3;         // the one-stroke player
  Timer Timer4;         // the glyph finisher, one tick
  Timer Timer5;         // the twenty-step player
  Timer Timer6;         // the palette confirmer, 500 ms
  Timer Timer9;         // the selection copier, one tick
  Timer Timer17;        // the F8 auto-assignment, one tick
  Timer Timer19;        // the board clicker, one tick
  Timer timerNovaDrob;  // the fraction window, 3000 ms
  Timer Timer15;        // the board watch, 1000 ms, on from start-up
  Timer Timer8;         // the hover watch, 50 ms, on from start-up
  Timer Timer10;        // the hand-drawn stroke recorder, 50 ms, on from start-up
  Timer Timer13;        // the Shift watch, 20 ms, on from start-up
  Timer Timer14;        // the Ctrl watch, 20 ms, on from start-up
  Timer TimerM1;        // the left-button sampler, 50 ms, on from start-up
  Timer Timer16;        // the arrow accelerator, 50 ms
  Timer Timer18;        // the selection stretcher, 50 ms
  Timer Timer20;        // the Shift afterglow, 250 ms, one tick
  Timer TimerM2;        // the click window, 600 ms, one tick
  // Every timer above.
  std::vector<Timer*> Timers();

  OptionButton Option1;   // "Slow Internet"
  OptionButton Option2;   // "Fast Internet"
  PictureBox Picture2;    // the picture of the symbol last chosen on the palette
  Frame Frame1;           // the start panel
  Button Command3;        // "Start", on the start panel
  Label Label13;          // the board message, on the start panel
  Button Command2;        // "Stop"
  Button Command10;       // "Help"
  CheckBox Check1{1};     // "Round", hidden
  OptionList Gradusi;     // the angle unit: "rad", "deg"; hidden
  Frame Frame2;           // the lower panel
  Button Command60;       // "En <--> BG", shown in the Cyrillic mode: back to Latin
  Button Command61;       // "En <--> BG", shown in the Latin mode: to Cyrillic
  Button Command14;       // "Clear memory"
  Label LabelMemoryFull;  // shown while the history is full, until "Clear memory"
  // The result bar, hidden until there is a result, and the recording buttons.
  TextBox Text1;     // the expression read from a selection
  Button Command17;  // "=": writes the result
  TextBox Text8;     // the result
  Frame Shape1;      // the frame around "Round"
  Button Command15;  // "Save": the recording to a file; hidden until a selection
  Button Command16;  // "Open": a recording file
  // The symbol palette, the F-key row, "Show" and "Timer".
  PaletteControls Palette;
  // The help drawing on the lower panel: where the exponent and index keys put the next symbol.
  Label HelpUpperIndex, HelpLowerIndex, HelpOnTheLine, HelpBelowTheLine, HelpAfterTheLine, HelpLine;
  PictureBox HelpPicture1, HelpPicture2;
  Frame HelpGuide1, HelpGuide2;  // the red guide lines

  // Hidden text boxes that hold state.
  TextBox Text2;           // the recording lines of the last selection, CR LF after each
  TextBox Text5{"0"};      // the hand-drawn stroke: "1" while a press waits for its release
  TextBox Text7{"False"};  // the Shift afterglow: "True" or "False"
  TextBox Text9{"False"};  // "1" while Ctrl is down, else "False"
  TextBox TextM1;          // the last left-button sample: "True" or "False"
  TextBox TextM2;          // the click pattern of the open click window

  // Queue state.
  int WriterBusy = 0;
  std::string PrevKey;
  std::string CurKey;   // the code the writer is writing, after its rewrites
  std::string CurCase;  // its case flag, after its rewrites
  // Set while the writer writes an F-key assignment: the case the history records for it.
  std::optional<std::string> HistCaseOverride;

  // The F-key assignments: code and case flag; an empty code is no assignment.
  std::string F8Key, F8Case, F9Key, F9Case, F10Key, F10Case;

  // Start and stop: 1 after "Stop", 0 after "Start".
  int ManualStop = 0;
  // 1 once the user has opened the pressed-key display.
  int PressedDisplayOn = 0;

  // Copy and replay.
  int CopyFirst = 0;
  int CopyIndex = 0;
  int StoredIndex = 0;
  int StoredCount = 0;
  int AlphabetMode = 0;  // 1 Latin, 0 Cyrillic

  // Writing level: the next glyph is small, 13 pixels up or 8 pixels down.
  int ExponentMode = 0;
  int IndexMode = 0;

  // The stroke players.
  int StrokeStep = 0;
  // The glyph being played: the history entry that records it (-1 for none), and how many of its
  // strokes were pressed on the board.
  int GlyphRecord = -1;
  int StrokesPressed = 0;
  int OneStrokeBar = 0;
  int FractionOpen = 0;
  int RememberEnd2 = 0;
  int RootPending = 0;

  // Points the writers return to: the remembered point and the fraction origin (unrounded until
  // a player writes them), the line start, and where the last glyph ended.
  double MarkX = 0, MarkY = 0;
  double FractionX = 0, FractionY = 0;
  double LineStartX = 0, LineStartY = 0;
  int LastEndX = 0, LastEndY = 0;

  // Keyboard capture: the key that waits for its release (0 none) and whether Ctrl was held at a
  // scan while it waited, the Ctrl state, and the arrow step in half pixels (2.5 or 10 pixels)
  // with the number of accelerator ticks that found an arrow key down.
  int PendingKey = 0;
  int PendingCtrl = 0;
  int CtrlHeld = 0;
  HalfPixels ArrowStep = 5;
  int ArrowRepeat = 0;

  // The right-button selection: its corner in pixels and in twips.
  std::int16_t SelectionLeft = 0, SelectionTop = 0;
  int SelectionLeftTwips = 0, SelectionTopTwips = 0;

  // The pen at the press of a hand-drawn stroke.
  std::int16_t FreehandStartX = 0, FreehandStartY = 0;

 protected:
  void OnLoad() override { steps_.Load(); }
  void OnResize() override { steps_.Resize(); }
  void OnUnload() override { steps_.Unload(); }

 private:
  void DesignHelpDrawing();
  MainWindowEvents& steps_;
  std::vector<OptionButton*> speed_group_;
};

}  // namespace zembrin
