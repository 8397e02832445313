/*
 * Turns the polling parts on or off together and matches the form to that state: stopping shows
 * Frame1 at the form's full size, starting hides it and clears WriterBusy and both level modes. No
 * started flag is kept; the scanner is asked instead. Only the two buttons touch ManualStop, so a
 * stop after a fault leaves it unchanged.
 */
#include "engine/start_stop.h"

#include "engine/click_recognition.h"
#include "engine/freehand.h"
#include "engine/glyph_finisher.h"
#include "engine/key_release_queuer.h"
#include "engine/key_scanner.h"
#include "engine/modifier_watchers.h"
#include "engine/queue_dispatcher.h"
#include "shared/form1.h"

namespace zembrin {

StartStop::StartStop(Form1& form1, GlyphFinisher& finisher, PollingParts parts)
    : form1_(form1), finisher_(finisher), parts_(parts) {
  form1_.Command2.OnClick = [this] { Command2_Click(); };
  form1_.Command3.OnClick = [this] { Command3_Click(); };
}

bool StartStop::Started() const { return parts_.scanner.Running(); }

void StartStop::RunPolling(bool on) {
  parts_.queuer.Run(on);
  parts_.scanner.Run(on);
  parts_.freehand.RunRecorder(on);
  parts_.watchers.Run(on);
  parts_.clicks.RunSampler(on);
  parts_.freehand.RunHoverWatch(on);
  parts_.dispatcher.Run(on);
}

void StartStop::Spirane() {
  Form1& f = form1_;
  RunPolling(false);
  f.Frame1.Visible = true;
  f.Frame1.Width = f.Width();
  f.Frame1.Height = f.Height();
  f.Changed();
}

void StartStop::Startirane() {
  Form1& f = form1_;
  RunPolling(true);
  f.Frame1.Visible = false;
  f.WriterBusy = 0;
  f.ExponentMode = 0;
  f.IndexMode = 0;
  f.Changed();
}

// Spirane stops only the polling parts, and the stroke players are not among them, so the glyph
// has to be released separately.
void StartStop::StopAfterFault() {
  finisher_.ReleaseGlyph();
  Spirane();
}

void StartStop::Command2_Click() {
  form1_.ManualStop = 1;
  Spirane();
}

void StartStop::Command3_Click() {
  form1_.ManualStop = 0;
  Startirane();
}

}  // namespace zembrin
