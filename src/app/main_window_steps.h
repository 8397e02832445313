// The main window's own steps: the start-up in its fixed order (load), stopping when it is
// minimised and giving the board back when it is restored (resize), closing the side windows and
// saving the options at the exit (unload), and the "Help" toggle of its height.
#pragma once

#include "engine/form1.h"

namespace zembrin {

class Program;

class MainWindowSteps : public MainWindowEvents {
 public:
  explicit MainWindowSteps(Program& program);

  void Load() override;
  void Resize() override;
  void Unload() override;
  void Command10_Click();

 private:
  Program& p_;
};

}  // namespace zembrin
