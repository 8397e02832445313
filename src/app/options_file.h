// "Options.txt" in the program's folder: the F8, F9 and F10 assignments, the "Round" box and the
// angle unit, read as the last step of the start-up and written as the last step of the exit.
#pragma once

#include <string>

namespace zembrin {

class Program;

class OptionsFile {
 public:
  OptionsFile(Program& program, std::string folder)
      : p_(program), folder_(std::move(folder)) {}

  std::string Path() const { return folder_ + "/Options.txt"; }
  // Reads the file and applies it; a missing or unreadable file leaves the defaults.
  void Read();
  // Writes the one line; a folder that cannot be written loses this run's settings.
  void Write();
  // The line that Write writes.
  std::string Line() const;

 private:
  Program& p_;
  std::string folder_;
};

}  // namespace zembrin
