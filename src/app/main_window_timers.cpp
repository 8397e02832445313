// What every timer of the main window does, in one table.
#include <functional>
#include <utility>

#include "app/program.h"

namespace zembrin {

void Program::BindMainWindowTimers() {
  Form1& f = form1;
  // A failed step of a glyph, of the finisher or of the board clicker lets go of all that is held
  // down and stops writing with the queue kept, as a failed tick does; writing starts again as
  // it always does, with the writer free.
  const auto pen_step = [this](std::function<void()> step) {
    return [this, step = std::move(step)] {
      if (!SkipFailure(step)) start_stop.StopAfterFault();
    };
  };
  std::pair<Timer*, std::function<void()>> table[] = {
      {&f.Timer0, [this] { scanner.Timer0_Timer(); }},              // the key scanner
      {&f.Timer00, [this] { queuer.Timer00_Timer(); }},             // the key release queuer
      {&f.Timer1, [this] { dispatcher.Timer1_Timer(); }},           // the queue dispatcher
      {&f.Timer3, pen_step([this] { players.Timer3_Timer(); })},  // the one-stroke player
      {&f.Timer2, pen_step([this] { players.Timer2_Timer(); })},  // the two-stroke player
      {&f.Timer5, pen_step([this] { players.Timer5_Timer(); })},  // the twenty-step player
      {&f.Timer4, pen_step([this] { finisher.Timer4_Timer(); })},  // the glyph finisher
      {&f.timerNovaDrob, [this] { finisher.timerNovaDrob_Timer(); }},  // the fraction window
      {&f.Timer6, [this] { palette_confirmer.Timer6_Timer(); }},    // the palette confirmer
      {&f.Timer9, [this] { replay.Timer9_Timer(); }},               // the selection copier
      {&f.Timer17, [this] { palette_side.Timer17_Timer(); }},       // the F8 auto-assignment
      {&f.Timer19, pen_step([this] { board_return.Timer19_Timer(); })},  // the board clicker
      {&f.Timer15, [this] { board_watch.Timer15_Timer(); }},        // the board watch
      {&f.Timer8, [this] { freehand.Timer8_Timer(); }},             // the hover watch
      {&f.Timer10, [this] { freehand.Timer10_Timer(); }},           // the freehand recorder
      {&f.Timer13, [this] { watchers.Timer13_Timer(); }},           // the Shift watch
      {&f.Timer20, [this] { watchers.Timer20_Timer(); }},           // the Shift afterglow
      {&f.Timer14, [this] { watchers.Timer14_Timer(); }},           // the Ctrl watch
      {&f.TimerM1, [this] { clicks.TimerM1_Timer(); }},             // the left-button sampler
      {&f.TimerM2, [this] { clicks.TimerM2_Timer(); }},             // the click window
      {&f.Timer16, [this] { arrows.Timer16_Timer(); }},             // the arrow accelerator
      {&f.Timer18, [this] { selection.Timer18_Timer(); }},          // the selection stretcher
      {&calculator.Timer11, [this] { calculator.Timer11_Timer(); }},  // evaluate at rest
      {&calculator.Timer12, [this] { calculator.Timer12_Timer(); }},  // write the result at rest
  };
  for (auto& [timer, tick] : table) timer->OnTick = std::move(tick);
}

}  // namespace zembrin
