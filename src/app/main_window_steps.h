// The main window's own steps: the start-up in its fixed order (load), stopping when it is
// minimised and giving the board back when it is restored (resize), closing the side windows and
// saving the options at the exit (unload), and the "Help" toggle of its height.
#pragma once

#include <vector>

#include "shared/form1.h"

namespace zembrin {

class Desktop;
class Form1;
class Form3;
class Form;
class GlyphFinisher;
class KeyboardPrimitives;
class OptionsFile;
class ReturnToBoardSteps;
class StartStop;
struct Globals;

class MainWindowSteps : public MainWindowEvents {
 public:
  MainWindowSteps(Desktop& desktop, Globals& g, Form1& form1, Form3& form3,
                  KeyboardPrimitives& keyboard, GlyphFinisher& finisher,
                  ReturnToBoardSteps& board_return, StartStop& start_stop, OptionsFile& options,
                  const std::vector<Form*>& side_windows);

  void Load() override;
  void Resize() override;
  void Unload() override;
  void Command10_Click();

 private:
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  Form3& form3_;
  KeyboardPrimitives& keyboard_;
  GlyphFinisher& finisher_;
  ReturnToBoardSteps& board_return_;
  StartStop& start_stop_;
  OptionsFile& options_;
  const std::vector<Form*>& side_windows_;
};

}  // namespace zembrin
