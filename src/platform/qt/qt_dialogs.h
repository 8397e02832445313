// The Save and Open dialogs and the message box on Qt.
#pragma once

#include "platform/dialogs.h"

namespace zembrin {

class QtDialogs : public Dialogs {
 public:
  std::optional<FileDialogChoice> ShowFileDialog(const FileDialogRequest& request) override;
  void MessageBox(const std::string& text, const std::string& title) override;
};

}  // namespace zembrin
