// "Options.txt" in the program's folder: the F8, F9 and F10 assignments, the "Round" box and the
// angle unit, read as the last step of the start-up and written as the last step of the exit.
#pragma once

#include <cstddef>
#include <string>

namespace zembrin {

class Form1;
class PaletteServices;

// Far above the one short line the file holds.
constexpr std::size_t kMaxOptionsFileBytes = 1u << 20;

class OptionsFile {
 public:
  OptionsFile(Form1& form1, PaletteServices& palette, std::string folder)
      : form1_(form1), palette_(palette), folder_(std::move(folder)) {}

  std::string Path() const { return folder_ + "/Options.txt"; }
  // Reads the file and applies it; a missing or unreadable file leaves the defaults (a file that
  // is there but cannot be read, is not a regular file or is too large is named on stderr).
  void Read();
  // Replaces the file by the one line, writing through a symbolic link to the file it leads to.
  // Only a file that Read read, or found missing, is replaced, and never by a line longer than
  // Read accepts. When the file is left as it was, the reason is named on stderr and the result is
  // false.
  bool Write();
  // The line that Write writes.
  std::string Line() const;

 private:
  Form1& form1_;
  PaletteServices& palette_;
  std::string folder_;
  // Whether Write may replace the file: it was read, or there was none.
  bool may_replace_ = false;
};

}  // namespace zembrin
