// The palette side of the main window: the symbol buttons and their pictures, the limits
// buttons, the F-key row with its assignment buttons and the F8 auto-assignment (Timer17), and
// the buttons that open the pressed-key display and the stopwatch.
#pragma once

#include <functional>
#include <string>

#include "palette/palette_services.h"

namespace zembrin {

class Program;
class Button;

class Palette : public PaletteServices {
 public:
  explicit Palette(Program& program);

  void SmeniKartinka(const std::string& koibuton) override;
  void ZapisNaznachen(const std::string& koe, const std::string& kol,
                      const std::string& koiB) override;

  // The click of the symbol button at `index` of the palette table.
  void SymbolClick(std::size_t index);
  void Command58_Click();  // definite integral with limits
  void Command59_Click();  // sum with limits
  void Timer17_Timer();    // the F8 auto-assignment
  void Command32_Click();  // ->F8
  void Command33_Click();  // ->F9
  void Command34_Click();  // ->F10
  void Command38_Click();  // "Show": the pressed-key display
  void Command62_Click();  // "Timer": the stopwatch

 private:
  // Shows a message in a box with an OK button.
  void ShowMessage(const std::string& text);
  void AssignFromQueue(std::string& key, std::string& case_flag, const char* slot);
  void OpenLimits(bool integral);
  // For 1057 and 1058 the slot shows the picture of the limits button, else nothing changes.
  void ShowBigOperatorPicture(const std::string& code, const char* slot);
  Program& p_;
};

}  // namespace zembrin
