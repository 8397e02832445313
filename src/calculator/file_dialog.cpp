/*
 * Keeps the filter as NUL-separated text and runs the Save or Open dialog from it and the other
 * properties. SetFilter stores the form that Show later splits into pairs, and Filter turns it
 * back into bars. Show writes a choice into the same properties it read, so that choice is the
 * starting point of the next call.
 */
#include "calculator/file_dialog.h"

namespace zembrin {

void clsOpenSave::SetFilter(const std::string& filter) {
  std::string held = filter;
  for (char& c : held) {
    if (c == '|') c = '\0';
  }
  // Adds just the NULs that are lacking: "A|*.a" gains two, "A|*.a|" one. Show depends on them,
  // since it keeps a part only when a NUL follows it.
  for (int i = 0; i < 2; ++i) {
    if (held.size() >= 2 && held[held.size() - 1] == '\0' && held[held.size() - 2] == '\0') break;
    held += '\0';
  }
  filter_ = held;
}

std::string clsOpenSave::Filter() const {
  std::string out = filter_;
  for (char& c : out) {
    if (c == '\0') c = '|';
  }
  for (int i = 0; i < 2; ++i) {
    if (!out.empty() && out.back() == '|') out.pop_back();
  }
  return out;
}

void clsOpenSave::Show(bool save) {
  // The name buffer holds MaxFileSize + 1 characters: a longer starting name fails the call.
  if (FileName.size() > static_cast<std::size_t>(MaxFileSize < 0 ? 0 : MaxFileSize) + 1) return;
  FileDialogRequest request;
  request.save = save;
  std::vector<std::string> parts;
  std::string part;
  for (std::size_t i = 0; i < filter_.size(); ++i) {
    if (filter_[i] == '\0') {
      if (part.empty()) break;  // the two NULs at the end
      parts.push_back(part);
      part.clear();
    } else {
      part += filter_[i];
    }
  }
  // A last description without a pattern is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    request.filters.emplace_back(parts[i], parts[i + 1]);
  }
  request.filter_index = FilterIndex;
  request.file_name = FileName;
  request.initial_dir = InitDir;
  request.title = DialogTitle;
  request.default_ext = DefaultExt;
  const std::optional<FileDialogChoice> choice = dialogs_.ShowFileDialog(request);
  if (!choice || choice->path.empty()) return;
  // The chosen path is taken exactly as the dialog gives it: not trimmed, however long.
  FileName = choice->path;
  const std::size_t slash = FileName.find_last_of('/');
  FileTitle = slash == std::string::npos ? FileName : FileName.substr(slash + 1);
  // Searching the title alone keeps a dot in a folder name from counting. For "/home/u/rec.txt"
  // the title starts at 8 and its dot is at 3, so FileExt is 12; without a dot it is the path's
  // length.
  const std::size_t dot = FileTitle.find_last_of('.');
  const std::size_t title_at = FileName.size() - FileTitle.size();
  FileExt = static_cast<int>(dot == std::string::npos ? FileName.size() : title_at + dot + 1);
  FilterIndex = choice->filter_index;
}

}  // namespace zembrin
