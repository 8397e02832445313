// The modal dialogs the program asks the platform for: the common Save and Open file dialogs and
// the message box with an OK button. The calls return when the user has closed the dialog.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zembrin {

struct FileDialogRequest {
  bool save = false;
  // Pairs of a description and a pattern, such as {"Text Files (*.txt)", "*.txt"}.
  std::vector<std::pair<std::string, std::string>> filters;
  int filter_index = 1;   // from 1
  std::string file_name;  // the name shown when the dialog opens
  std::string initial_dir;
  std::string title;  // empty: the dialog's own caption
  std::string default_ext;
};

struct FileDialogChoice {
  std::string path;  // the full path, exactly as chosen
  int filter_index = 1;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Nothing when the user cancelled or the dialog could not be shown.
  virtual std::optional<FileDialogChoice> ShowFileDialog(const FileDialogRequest& request) = 0;
  // A message with the information icon and an OK button.
  virtual void MessageBox(const std::string& text, const std::string& title) = 0;
};

}  // namespace zembrin
