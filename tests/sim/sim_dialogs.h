// The simulated dialogs: each file dialog is answered with the next scripted path (nothing:
// cancelled), and what was asked and told is kept.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace zembrin {

class SimDialogs : public Dialogs {
 public:
  std::deque<std::optional<std::string>> answers;
  std::vector<FileDialogRequest> requests;
  std::vector<std::string> messages;  // "title: text"
  std::vector<std::string> texts;     // the texts alone

  std::optional<FileDialogChoice> ShowFileDialog(const FileDialogRequest& request) override {
    requests.push_back(request);
    if (answers.empty()) return std::nullopt;
    const std::optional<std::string> path = answers.front();
    answers.pop_front();
    if (!path) return std::nullopt;
    return FileDialogChoice{*path, request.filter_index};
  }
  void MessageBox(const std::string& text, const std::string& title) override {
    messages.push_back(title + ": " + text);
    texts.push_back(text);
  }
};

}  // namespace zembrin
