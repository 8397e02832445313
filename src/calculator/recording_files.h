// The recording buttons: "Save" (Command15) writes the recording text of the last selection to a
// file chosen in the Save dialog; "Open" (Command16) reads a chosen file back into the recording
// text and parses it for the F2 replay. Files hold the text byte for byte: CR LF kept, no BOM.
// A save replaces the file whole or not at all, and a file that cannot be saved or read is named
// in a message.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calculator/file_dialog.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zembrin {

class ClearMemory;
class CopyAndReplay;
class Dialogs;
class Form1;
class StartStop;
struct Globals;

// The largest recording file that is opened: far above any selection's recording (10001 lines of
// some twenty bytes).
constexpr std::size_t kMaxRecordingFileBytes = 64u << 20;

class RecordingFiles {
 public:
  RecordingFiles(Dialogs& dialogs, Globals& g, Form1& form1, StartStop& start_stop,
                 CopyAndReplay& replay, ClearMemory& clear_memory);

  // The main window's one file dialog, made on first use.
  std::unique_ptr<clsOpenSave> FileDialog;

  void Command15_Click();  // save
  void Command16_Click();  // open

 private:
  clsOpenSave* TheFileDialog();
  // Stops writing and hides Start and Open while the dialog, its name cleared, is in use; then
  // writing resumes as Start does.
  void WithWritingStopped(const std::function<void(clsOpenSave&)>& use_dialog);
  Dialogs& dialogs_;
  Globals& g_;
  Form1& form1_;
  StartStop& start_stop_;
  CopyAndReplay& replay_;
  ClearMemory& clear_memory_;
};

}  // namespace zembrin
