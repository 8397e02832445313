// The Save and Open dialogs and the message box on Qt. Each comes to the front above the board,
// takes the keyboard and stays until answered; meanwhile the program's timers wait.
#pragma once

#include "platform/dialogs.h"

namespace zembrin {

class QtTimerHost;

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QtTimerHost& timers) : timers_(timers) {}
  std::optional<FileDialogChoice> ShowFileDialog(const FileDialogRequest& request) override;
  void MessageBox(const std::string& text, const std::string& title) override;

 private:
  QtTimerHost& timers_;
};

}  // namespace zembrin
