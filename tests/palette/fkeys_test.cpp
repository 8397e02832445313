#include <gtest/gtest.h>

#include <fstream>

#include "palette_fixture.h"
#include "shared/item_codes.h"

namespace zembrin {
namespace {

using FKeysTest = PaletteTest;

// Makes `code`/`case_flag` the current queue item, as if the dispatcher had taken it.
void MakeCurrent(Form1& f, const std::string& code, const std::string& case_flag) {
  f.Queue.Append(code, case_flag);
  f.Queue.SetPosition(f.Queue.List1().ListCount() - 1);
  f.Queue.SetQueueCount(f.Queue.List1().ListCount());
}

TEST_F(FKeysTest, F9AndF10TakeTheCurrentItemAndShowItsNameOrPicture) {
  struct Case {
    const char* code;
    const char* case_flag;
    const char* stored_code;
    const char* stored_case;
    const char* name;     // the label's caption; nullptr: shown by picture
    const char* picture;  // the image's picture key when shown by picture
  } cases[] = {
      {"54", "1", "54", "1", "Up", nullptr},
      {"56", "1", "56", "1", ".", nullptr},
      {"49", "0", "49", "0", "1", nullptr},
      {"192", "0", "192", "0", "`", nullptr},
      {"192", "1", "192", "1", "~", nullptr},
      {"65", "1", "65", "1", "A", nullptr},
      {"222", "1", "222", "1", "\"", nullptr},
      {"13", "0", "13", "0", "Enter", nullptr},
      {"8", "1", "8", "1", "Backspace", nullptr},
      {"110", "0", "110", "0", ",", nullptr},
      {"13", "1", "13", "1", nullptr, "palette:1001"},
      {"100", "1", "100", "1", nullptr, "palette:1001"},
      {"5000", "0", "5000", "0", nullptr, "palette:1001"},
      {"1013", "0", "1013", "0", nullptr, "palette:1001"},
      // The integral's end item stands for the integral with limits, the sum's end item for
      // itself; neither has a key name, so the slot shows the picture chosen last.
      {"1056", "0", "1057", "0", nullptr, "palette:1001"},
      {"1062", "0", "1062", "0", nullptr, "palette:1001"},
      {"1057", "0", "1057", "0", nullptr, "palette:1001"},
      // An empty case is no case: only the rows for either case name the key.
      {"65", "", "65", "", nullptr, "palette:1001"},
      {"49", "", "49", "", nullptr, "palette:1001"},
      {"13", "", "13", "", nullptr, "palette:1001"},
      {"8", "", "8", "", "Backspace", nullptr},
  };
  StartProgram();
  Form1& f = p.form1;
  PaletteControls& c = f.Palette;
  for (const Case& k : cases) {
    for (int slot = 0; slot < 2; ++slot) {
      SCOPED_TRACE(std::string(k.code) + "/" + k.case_flag + (slot == 0 ? " F9" : " F10"));
      // The picture of the symbol chosen last.
      f.Picture2.picture = ButtonOf(1001).picture;
      MakeCurrent(f, k.code, k.case_flag);
      (slot == 0 ? c.Command33 : c.Command34).Click();
      EXPECT_EQ(slot == 0 ? f.F9Key : f.F10Key, k.stored_code);
      EXPECT_EQ(slot == 0 ? f.F9Case : f.F10Case, k.stored_case);
      const Label& label = slot == 0 ? c.Label8 : c.Label9;
      const PictureBox& image = slot == 0 ? c.Image6 : c.Image7;
      if (k.name != nullptr) {
        EXPECT_TRUE(label.Visible);
        EXPECT_EQ(label.Caption, k.name);
        EXPECT_FALSE(image.visible);
        EXPECT_TRUE(image.picture->Empty());
      } else {
        EXPECT_FALSE(label.Visible);
        EXPECT_TRUE(image.visible);
        EXPECT_EQ(image.picture->key, k.picture);
      }
      // The cursor is back on the pen and the board click waits for the confirmer.
      EXPECT_EQ(desk.Cursor(), (ScreenPoint{p.g.CurX, p.g.CurY}));
      EXPECT_EQ(p.g.PaletteCode, BoardClickCode);
    }
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(FKeysTest, AssignmentButtonsOnAnEmptyQueueAndTheF8ButtonOnlyShowTheirMessage) {
  StartProgram();
  Form1& f = p.form1;
  f.F8Key = "65";
  f.Palette.Command33.Click();
  f.Palette.Command34.Click();
  f.Palette.Command32.Click();
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Click on a symbol or key on the keyboard and then this button.",
                          "Click on a symbol or key on the keyboard and then this button.",
                          " In F8, only the last used symbol, click on ->F9 or ->F10"}));
  EXPECT_EQ(f.F9Key, "");
  EXPECT_EQ(f.F10Key, "");
  EXPECT_EQ(f.F8Key, "65");
  EXPECT_EQ(p.g.PaletteCode, BoardClickCode);
}

TEST_F(FKeysTest, F8AutoAssignmentFollowsTheCurrentItemButKeepsWhatWritesNothing) {
  struct Case {
    const char* current;  // nullptr: no current item
    int kind;             // BigOperatorKind
    const char* f8;
    const char* picture;  // Image4's picture key; nullptr: a key name
  } cases[] = {
      {"1026", 0, "1026", "palette:1026"}, {"65", 0, "65", nullptr},
      {nullptr, 0, "70", nullptr},         {"119", 0, "70", nullptr},
      {"120", 0, "70", nullptr},           {"121", 0, "70", nullptr},
      // An end item as the current item goes to F8 as it is, shown by the picture chosen last.
      {"1056", 0, "1056", "palette:1026"}, {"1062", 0, "1062", "palette:1026"},
      {"1057", 0, "1057", "palette:1026"},
      {"65", 1, "1057", "palette:1057"},   {"65", 2, "1058", "palette:1058"},
  };
  StartProgram();
  Form1& f = p.form1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current ? c.current : "none");
    f.Queue.Clear();
    if (c.current != nullptr) MakeCurrent(f, c.current, "0");
    f.Picture2.picture = ButtonOf(1026).picture;
    f.F8Key = "70";
    f.F8Case = "0";
    p.g.BigOperatorKind = c.kind;
    p.palette_side.AssignF8();
    host.Advance(500);
    EXPECT_FALSE(f.Timer17.Enabled());
    EXPECT_EQ(f.F8Key, c.f8);
    EXPECT_EQ(p.g.BigOperatorKind, 0);
    if (c.picture != nullptr) {
      EXPECT_EQ(f.Palette.Image4.picture->key, c.picture);
      EXPECT_TRUE(f.Palette.Image4.visible);
    }
    f.Palette.Image4 = PictureBox();
  }
}

TEST_F(FKeysTest, StartUpShowsTheAssignmentsOfTheOptionsFile) {
  std::ofstream(folder / "Options.txt") << "1057|0|65|1|1020|0|1|1\r\n";
  StartProgram();
  const PaletteControls& c = p.form1.Palette;
  EXPECT_EQ(p.form1.F8Key, "1057");
  EXPECT_EQ(c.Image4.picture->key, "palette:1057");
  EXPECT_TRUE(c.Image4.visible);
  EXPECT_EQ(c.Label8.Caption, "A");
  EXPECT_TRUE(c.Label8.Visible);
  EXPECT_EQ(c.Image7.picture->key, "palette:1020");
  EXPECT_EQ(p.form1.Picture2.picture->key, "palette:1020");
}

}  // namespace
}  // namespace zembrin
