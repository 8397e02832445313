// The main window's own steps: the start-up in its fixed order (load), stopping when it is
// minimised and giving the board back when it is restored (resize), closing the side windows and
// saving the options at the exit (unload), and the "Help" toggle of its height.
#pragma once

namespace zembrin {

class Program;

class MainWindowSteps {
 public:
  explicit MainWindowSteps(Program& program);

  void Load();
  void Resize();
  void Unload();
  void Command10_Click();

 private:
  Program& p_;
};

}  // namespace zembrin
