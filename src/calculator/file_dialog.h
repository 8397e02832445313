// clsOpenSave: the Save and Open dialogs behind a bag of properties. The caller sets the
// properties, calls ShowSave or ShowOpen and reads the chosen path from FileName; the properties
// change only when a dialog reports a choice.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialogs.h"

namespace zembrin {

class clsOpenSave {
 public:
  explicit clsOpenSave(Dialogs& dialogs) : dialogs_(dialogs) {}

  // Where the extension begins in the chosen path (an offset), after a choice.
  int FileExt = 0;
  std::uint64_t hwnd = 0;
  int MaxFileSize = 260;
  std::string InitDir = "C:\\";
  std::int32_t Flags = 0;
  int FilterIndex = 1;
  std::string FileTitle;
  std::string FileName;
  std::string DialogTitle;
  std::string DefaultExt;
  bool CancelError = false;

  // The filter is held in the dialog's own form: every "|" a NUL, ended by two NULs.
  void SetFilter(const std::string& filter);
  std::string Filter() const;
  const std::string& HeldFilter() const { return filter_; }

  void ShowSave() { Show(true); }
  void ShowOpen() { Show(false); }

 private:
  void Show(bool save);
  Dialogs& dialogs_;
  std::string filter_ = std::string("All Files (*.*)\0*.*\0\0", 21);
};

}  // namespace zembrin
