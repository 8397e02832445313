/*
 * Checks the strip, form3, which shows the item being written: how it opens, how it lays out its
 * labels, and how the running program feeds it. An item arrives as a case flag in Text2 and a code
 * in Text1, and the strip answers with words in Label7 or a picture in Image4, placed after the
 * last visible label. The layout test fills those fields by hand, while the dispatcher test lets
 * queued items, keys and clicks do it as the clock advances. Widths rest on the simulated desktop
 * giving each character the same width.
 */
#include <gtest/gtest.h>

#include "palette_fixture.h"

namespace zembrin {
namespace {

using StripTest = PaletteTest;

TEST_F(StripTest, ShowCreatesTheSeeThroughStripThatKeepsTheBoardInFront) {
  StartOnBoard();
  EXPECT_FALSE(p.form3.IsOpen());
  p.form1.Palette.Command38.Click();
  EXPECT_EQ(p.form1.PressedDisplayOn, 1);
  EXPECT_TRUE(p.form3.Visible());
  EXPECT_TRUE(p.form3.Topmost());
  EXPECT_EQ(p.form3.BackColor(), Rgb(255, 0, 0));
  // At 15 twips to the pixel, the strip opens 275 by 55 pixels large.
  EXPECT_EQ(p.form3.Width(), 4125);
  EXPECT_EQ(p.form3.Height(), 825);
  EXPECT_TRUE(p.form3.Label1.Visible);
  EXPECT_FALSE(p.form3.Label7.Visible);
  // Each label is as wide as its caption shows on the window, blanks included.
  EXPECT_EQ(p.form3.Label1.Width, 8 * SimDesktop::kCharacterTwips);    // "Pressed:"
  EXPECT_EQ(p.form3.Label111.Width, 11 * SimDesktop::kCharacterTwips);  // "Caps Lock +"
  // The eighth character is the trailing blank.
  EXPECT_EQ(p.form3.Label222.Width, 8 * SimDesktop::kCharacterTwips);   // "Shift + "
}

TEST_F(StripTest, TheLineDescribesTheItemWithItsPrefixesAndFitsItsWidth) {
  struct Case {
    const char* code;
    const char* case_flag;
    bool caps;
    const char* prefix;       // "" none, "C" Caps Lock, "S" Shift
    const char* description;  // nullptr: the picture
  } cases[] = {
      {"49", "0", false, "", "1"},
      {"49", "1", false, "S", "1 -> !"},
      {"65", "1", true, "C", "a -> A"},
      {"65", "0", false, "", "a"},
      {"5000", "1", true, "", "Change keyboard"},
      {"6000", "0", false, "", "Change keyboard"},
      {"37", "0", false, "", "left arrow"},
      {"27", "1", false, "S", "Esc -> Up"},
      {"192", "0", false, "", "` -> Down"},
      {"192", "1", false, "S", "` -> ~"},
      {"222", "1", false, "S", "' -> \""},
      {"120", "0", false, "", "F9"},
      {"`49", "0", false, "", "1"},
      {"1013", "0", false, "", nullptr},
      {"1013", "0", true, "C", nullptr},
      {"13", "1", false, "S", nullptr},
  };
  StartProgram();
  Form3& s = p.form3;
  s.Show();
  // Set once for all cases, so each case without words is expected to show this picture, code 13
  // included.
  s.Picture2.picture = ButtonOf(1013).picture;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + "/" + c.case_flag + (c.caps ? " caps" : ""));
    // A tap of Caps Lock (20) flips its state, so it is sent only when the case needs the other
    // one.
    if (p.keyboard.CapsLockOn() != c.caps) desk.UserTap(20);
    ASSERT_EQ(p.keyboard.CapsLockOn(), c.caps);
    // The flag goes in before the code, so that it is in place when the code changes.
    s.Text2.SetText(c.case_flag);
    // Two cases in a row may share a code, such as 49 with flags 0 and 1; emptying the field first
    // makes the second one a change too.
    s.Text1.SetText("");
    s.Text1.SetText(c.code);
    EXPECT_EQ(s.Label111.Visible, std::string(c.prefix) == "C");
    EXPECT_EQ(s.Label222.Visible, std::string(c.prefix) == "S");
    // At most one prefix label shows; without one, the words follow "Pressed:" directly.
    const Label* last = s.Label111.Visible   ? &s.Label111
                        : s.Label222.Visible ? &s.Label222
                                             : &s.Label1;
    EXPECT_EQ(s.Label7.Left, last->Left + last->Width + 100);
    // This puts the picture flush against the right edge of the last label, while words keep a gap
    // of 100 twips.
    EXPECT_EQ(s.Image4.Left, s.Label7.Left - 100);
    if (c.description != nullptr) {
      EXPECT_TRUE(s.Label7.Visible);
      EXPECT_EQ(s.Label7.Caption, c.description);
      EXPECT_FALSE(s.Image4.visible);
      EXPECT_EQ(s.Width(), s.Label7.Left + s.Label7.Width + 100);
    } else {
      EXPECT_FALSE(s.Label7.Visible);
      EXPECT_TRUE(s.Image4.visible);
      EXPECT_EQ(s.Image4.picture->key, "palette:1013");
      // The strip covers its picture, whatever caption the label holds.
      EXPECT_EQ(s.Width(),
                std::max(s.Label7.Left + s.Label7.Width, s.Image4.Left + s.Image4.Width) + 100);
      EXPECT_GE(s.Width(), s.Image4.Left + s.Image4.Width);
    }
  }
}

TEST_F(StripTest, TheDispatcherFeedsEachItemAndProgramActionsReadAsOne) {
  StartOnBoard();
  Form1& f = p.form1;
  f.Palette.Command38.Click();
  Form3& s = p.form3;
  // A palette symbol: the picture of the button, the strip below the pen.
  ButtonOf(1026).Click();
  // Noted before the clock moves, because writing the symbol may move the pen.
  const ScreenPoint pen{p.g.CurX, p.g.CurY};
  // 500 ms for the confirmer's tick, and the rest for the dispatcher to take the item.
  host.Advance(520);
  EXPECT_EQ(s.Text1.Text(), "1026");
  EXPECT_EQ(s.Image4.picture->key, "palette:1026");
  EXPECT_TRUE(s.Image4.visible);
  EXPECT_EQ(s.Left(), pen.x * 15);
  // 800 twips put the strip a little over 53 pixels below the pen.
  EXPECT_EQ(s.Top(), pen.y * 15 + 800);
  host.Advance(3000);
  // A result being written: its items read "nothing", the one after describes itself again.
  const int first = f.Queue.List1().ListIndex();
  p.g.ActionRangeFirst = first;
  // The end is exclusive. The new items stand at first + 1 to first + 3, so 49 and 50 fall inside
  // the range and 51, at its end, reads as "3".
  p.g.ActionRangeEnd = first + 3;
  for (const char* code : {"49", "50", "51"}) {
    f.Queue.Append(code, "0");
  }
  // The clock stands still until the next Advance, so the range and this mark are in place before
  // the first item is taken.
  p.g.ActionIsF4 = 1;
  host.Advance(40);
  EXPECT_EQ(s.Text1.Text(), "49");
  EXPECT_EQ(s.Label7.Caption, "only one F4");
  host.Advance(5000);
  EXPECT_EQ(s.Text1.Text(), "51");
  EXPECT_EQ(s.Label7.Caption, "3");
  // The mark is back at 0 by the time the item behind the range is shown.
  EXPECT_EQ(p.g.ActionIsF4, 0);
  // An arrow key: case 0 first, then its code.
  desk.UserKeyDown(37);
  host.Advance(60);
  desk.UserKeyUp(37);
  host.Advance(100);
  EXPECT_EQ(s.Label7.Caption, "left arrow");
  EXPECT_FALSE(s.Label222.Visible);
  // A click fits the strip to its label at the pen; a double click leaves its note.
  s.SetLabel7Caption("double mouse click => New value by X");
  EXPECT_EQ(s.Label7.Width, 36 * SimDesktop::kCharacterTwips);
  desk.UserLeftDown();
  host.Advance(60);
  desk.UserLeftUp();
  host.Advance(60);
  EXPECT_EQ(s.Width(), s.Label7.Left + s.Label7.Width + 100);
}

TEST_F(StripTest, MinimisingHidesTheStripAndRestoringShowsItAgain) {
  StartOnBoard();
  p.form1.Palette.Command38.Click();
  // Only the main window is changed here; the strip follows it in both directions.
  p.form1.SetState(WindowState::Minimized);
  EXPECT_FALSE(p.form3.Visible());
  p.form1.SetState(WindowState::Normal);
  EXPECT_TRUE(p.form3.Visible());
}

}  // namespace
}  // namespace zembrin
