// The recording buttons: "Save" (Command15) writes the recording text of the last selection to a
// file chosen in the Save dialog; "Open" (Command16) reads a chosen file back into the recording
// text and parses it for the F2 replay. Files hold the text byte for byte: CR LF kept, no BOM.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "calculator/file_dialog.h"
#include "platform/dialogs.h"

namespace zembrin {

class Program;

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Creates or empties the file and writes `text`; false when that fails.
bool WriteWholeFile(const std::string& path, const std::string& text);

class RecordingFiles {
 public:
  explicit RecordingFiles(Program& program);

  // The platform's dialogs; without them the buttons choose no file.
  Dialogs* dialogs = nullptr;
  // The main window's one file dialog, made on first use.
  std::unique_ptr<clsOpenSave> FileDialog;

  void Command15_Click();  // save
  void Command16_Click();  // open

 private:
  clsOpenSave* TheFileDialog();
  Program& p_;
};

}  // namespace zembrin
