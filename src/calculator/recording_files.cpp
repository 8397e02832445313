#include "calculator/recording_files.h"

#include "app/program.h"

namespace zembrin {

namespace {
constexpr int kClearedEntries = 1000;  // entries 0 to 1000
}  // namespace

RecordingFiles::RecordingFiles(Program& program) : p_(program) {
  p_.form1.Command15.OnClick = [this] { Command15_Click(); };
  p_.form1.Command16.OnClick = [this] { Command16_Click(); };
}

clsOpenSave* RecordingFiles::TheFileDialog() {
  if (!FileDialog) FileDialog = std::make_unique<clsOpenSave>(p_.dialogs);
  return FileDialog.get();
}

void RecordingFiles::Command15_Click() {
  Form1& f = p_.form1;
  p_.start_stop.Command2_Click();
  f.Command3.Visible = false;
  f.Command16.Visible = false;
  f.Changed();
  if (clsOpenSave* d = TheFileDialog()) {
    d->FileName = "";
    d->SetFilter("Text Files(*.txt)|*.txt");
    d->ShowSave();
    if (!d->FileName.empty()) {
      const std::optional<std::string> failure = ReplaceFile(d->FileName, f.Text2.Text());
      if (!failure) {
        f.Command15.Visible = false;
        f.Changed();
        p_.dialogs.MessageBox("Вашето име за запис е: " + d->FileName, "rozerizi");
      } else {
        p_.dialogs.MessageBox("The recording could not be saved to " + d->FileName + " (" +
                                  *failure + "). A file of that name is left as it was.",
                              "rozerizi");
      }
    }
  }
  // Writing resumes fully, as "Start" does: no keys are captured while the watchers are off.
  f.Command3.Visible = true;
  f.Command16.Visible = true;
  p_.start_stop.Command3_Click();
}

void RecordingFiles::Command16_Click() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  f.StoredIndex = 0;
  g.StoredStepping = 0;
  for (int i = 0; i <= kClearedEntries; ++i) {
    const std::size_t k = HistorySlot(i);
    g.StoredKey[k] = "0";
    g.StoredX[k] = 0;
    g.StoredY[k] = 0;
    g.StoredCase[k] = "0";
    g.StoredMode[k] = "0";
    if (k < g.StoredRef.size()) g.StoredRef[k] = "0";
  }
  p_.start_stop.Command2_Click();
  f.Command3.Visible = false;
  f.Command16.Visible = false;
  f.Changed();
  if (clsOpenSave* d = TheFileDialog()) {
    d->FileName = "";
    d->SetFilter("Text Files (*.txt)|*.txt");
    d->ShowOpen();
    // A file that cannot be opened or read leaves memory, history and the recording as they
    // are, and a message names it.
    if (!d->FileName.empty()) {
      const FileContent content = ReadRegularFile(d->FileName, kMaxRecordingFileBytes);
      if (content.bytes) {
        SkipFailure([&] { p_.clear_memory.Command14_Click(); });
        f.Text2.SetText(*content.bytes);
        p_.dialogs.MessageBox("Вие избрахте файл: : " + d->FileName, "Rozerizi");
        SkipFailure([&] { p_.replay.StapkaNapred(); });
      } else {
        p_.dialogs.MessageBox(
            "The file " + d->FileName + " could not be read (" + content.why + ").", "Rozerizi");
      }
    }
  }
  f.Command3.Visible = true;
  f.Command16.Visible = true;
  p_.start_stop.Command3_Click();
}

}  // namespace zembrin
