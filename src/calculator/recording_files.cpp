/*
 * Saves the recording text to a file and loads one back, with writing stopped meanwhile. Each
 * button's handler passes its work to WithWritingStopped, which stops writing, lends out the
 * shared dialog and starts writing again. That work ends early on an empty FileName, the sign of a
 * cancelled dialog; otherwise a message tells the result before writing resumes.
 */
#include "calculator/recording_files.h"

#include "engine/clear_memory.h"
#include "engine/copy_and_replay.h"
#include "engine/start_stop.h"
#include "platform/dialogs.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/symbol_history.h"

namespace zembrin {

namespace {
constexpr int kClearedEntries = 1000;  // entries 0 to 1000
}  // namespace

RecordingFiles::RecordingFiles(Dialogs& dialogs, Globals& g, Form1& form1, StartStop& start_stop,
                               CopyAndReplay& replay, ClearMemory& clear_memory)
    : dialogs_(dialogs),
      g_(g),
      form1_(form1),
      start_stop_(start_stop),
      replay_(replay),
      clear_memory_(clear_memory) {
  // Both handlers hold this object's address, so it must stay in place while the buttons can still
  // be clicked.
  form1_.Command15.OnClick = [this] { Command15_Click(); };
  form1_.Command16.OnClick = [this] { Command16_Click(); };
}

// One dialog serves both buttons, so properties such as FilterIndex carry over from one use to the
// next.
clsOpenSave* RecordingFiles::TheFileDialog() {
  if (!FileDialog) FileDialog = std::make_unique<clsOpenSave>(dialogs_);
  return FileDialog.get();
}

void RecordingFiles::WithWritingStopped(const std::function<void(clsOpenSave&)>& use_dialog) {
  Form1& f = form1_;
  start_stop_.Command2_Click();
  f.Command3.Visible = false;
  f.Command16.Visible = false;
  f.Changed();
  if (clsOpenSave* d = TheFileDialog()) {
    // Show leaves FileName alone on a cancel, so without this the previous path would pass for a
    // new choice.
    d->FileName = "";
    use_dialog(*d);
  }
  // Writing resumes fully, as "Start" does: no keys are captured while the watchers are off.
  f.Command3.Visible = true;
  f.Command16.Visible = true;
  start_stop_.Command3_Click();
}

void RecordingFiles::Command15_Click() {
  WithWritingStopped([this](clsOpenSave& d) {
    Form1& f = form1_;
    d.SetFilter("Text Files(*.txt)|*.txt");
    d.ShowSave();
    if (d.FileName.empty()) return;
    const std::optional<std::string> failure = ReplaceFile(d.FileName, f.Text2.Text());
    if (!failure) {
      // Hidden only once the file is saved, so a failed save can be tried again.
      f.Command15.Visible = false;
      f.Changed();
      dialogs_.MessageBox("Вашето име за запис е: " + d.FileName, "rozerizi");
    } else {
      dialogs_.MessageBox("The recording could not be saved to " + d.FileName + " (" + *failure +
                              "). A file of that name is left as it was.",
                          "rozerizi");
    }
  });
}

void RecordingFiles::Command16_Click() {
  Form1& f = form1_;
  Globals& g = g_;
  f.StoredIndex = 0;
  g.StoredStepping = 0;
  // The bound is included, so 1001 entries are reset. This happens before the dialog opens, so a
  // cancel does not bring them back.
  for (int i = 0; i <= kClearedEntries; ++i) {
    const std::size_t k = HistorySlot(i);
    g.StoredKey[k] = "0";
    g.StoredX[k] = 0;
    g.StoredY[k] = 0;
    g.StoredCase[k] = "0";
    g.StoredMode[k] = "0";
  }
  f.Queue.UntagStored(kClearedEntries);
  WithWritingStopped([this, &f](clsOpenSave& d) {
    d.SetFilter("Text Files (*.txt)|*.txt");
    d.ShowOpen();
    // A file that cannot be opened or read leaves memory, history and the recording as they
    // are, and a message names it.
    if (d.FileName.empty()) return;
    const FileContent content = ReadRegularFile(d.FileName, kMaxRecordingFileBytes);
    if (content.bytes) {
      // Clearing waits until the file has been read, and comes before SetText so that it cannot
      // touch the loaded text.
      SkipFailure([&] { clear_memory_.Command14_Click(); });
      f.Text2.SetText(*content.bytes);
      dialogs_.MessageBox("Вие избрахте файл: : " + d.FileName, "Rozerizi");
      SkipFailure([&] { replay_.StapkaNapred(); });
    } else {
      dialogs_.MessageBox("The file " + d.FileName + " could not be read (" + content.why + ").",
                          "Rozerizi");
    }
  });
}

}  // namespace zembrin
