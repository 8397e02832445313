// The palette side of the main window: the symbol buttons and their pictures, the limits
// buttons, the F-key row with its assignment buttons and the F8 auto-assignment (Timer17), and
// the buttons that open the pressed-key display and the stopwatch.
#pragma once

#include <functional>
#include <string>

#include "palette/palette_services.h"
#include "shared/palette_requests.h"

namespace zembrin {

class CodeConfirmer;
class Desktop;
class Dialogs;
class Form1;
class Form3;
class Form4;
class Form5;
class Form6;
class GlyphLibrary;
class ReturnToBoardSteps;
struct Globals;
class Button;

class Palette : public PaletteServices, public F8AutoAssignment {
 public:
  Palette(Desktop& desktop, Dialogs& dialogs, const GlyphLibrary& library, Globals& g, Form1& form1,
          Form3& form3, Form4& form4, Form5& form5, Form6& form6, ReturnToBoardSteps& board_return,
          CodeConfirmer& confirmer);

  void SmeniKartinka(const std::string& koibuton) override;
  void ZapisNaznachen(const std::string& koe, const std::string& kol,
                      const std::string& koiB) override;

  // The click of the symbol button at `index` of the palette table.
  void SymbolClick(std::size_t index);
  void Command58_Click();  // definite integral with limits
  void Command59_Click();  // sum with limits
  void AssignF8() override;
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
  // For 1057 and 1058 the slot shows the picture of the limits button, else nothing changes.
  void ShowBigOperatorPicture(const std::string& code, const char* slot);
  Desktop& desktop_;
  Dialogs& dialogs_;
  const GlyphLibrary& library_;
  Globals& g_;
  Form1& form1_;
  Form3& form3_;
  Form4& form4_;
  Form5& form5_;
  Form6& form6_;
  ReturnToBoardSteps& board_return_;
  CodeConfirmer& confirmer_;
};

}  // namespace zembrin
