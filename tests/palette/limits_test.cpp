#include <gtest/gtest.h>

#include "palette_fixture.h"
#include "shared/item_codes.h"
#include "shared/key_tables.h"

namespace zembrin {
namespace {

using LimitsTest = PaletteTest;

std::string Staged(const LimitsDialog& d) {
  std::string out;
  for (int i = 0; i < d.List1.ListCount(); ++i) {
    if (!out.empty()) out += ' ';
    out += d.List1.List(i);
    if (d.List2.List(i) != "0") out += "/" + d.List2.List(i);
  }
  return out;
}

TEST(KeyCodeOfCharTest, NamesTheKeyAndShiftOfEachCharacter) {
  struct Case {
    const char* text;
    std::optional<int> code;
  } cases[] = {
      {"Q", 811},   {"q", 810},  {"A", 651},  {"z", 900},  {"2", 500},  {"0", 480},
      {"@", 10130}, {"!", 491},  {")", 481},  {"*", 561},  {"'", 2220}, {"\"", 2221},
      {"-", 1890},  {"_", 1891}, {"/", 1910}, {"?", 1911}, {"|", 2201}, {"{", 2191},
      {" ", {}},    {"%", {}},   {"^", {}},   {"`", {}},   {"~", {}},   {"\xd0\xb6", {}},
      {"", {}},     {"ab", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(KeyCodeOfChar(c.text), c.code);
  }
}

TEST_F(LimitsTest, SubmitStagesTheLimitsOfBothDialogs) {
  struct Case {
    bool integral;
    const char* upper;
    const char* lower;
    const char* staged;
    double upper_shift, lower_shift;
  } cases[] = {
      {true, "pi", "0", "1054 27 1013 1055 27 48 1056", -4, -4},
      {true, "-1", "0", "1054 27 `189 27 49 1055 27 48 1056", -8, -4},
      {true, "1/2", "0", "1054 27 `49 27 191 27 50 1055 27 48 1056", -12, -4},
      {true, "a/2", "0", "1054 27 65 27 191 27 50 1055 27 48 1056", -12, -4},
      {true, "b", "x1", "1054 27 66 1055 27 88 27 `49 1056", -4, -8},
      {true, "b", "10", "1054 27 66 1055 27 49 27 48 1056", -4, -8},
      {true, "b", "-x", "1054 27 66 1055 27 189 27 88 1056", -4, -8},
      {true, "Pi", "0", "1054 27 80/1 27 73 1055 27 48 1056", -8, -4},
      {true, "  ", "0", "1054 1055 27 48 1056", -8, -4},
      {true, "2%", "0", "1054 27 `50 1055 27 48 1056", -8, -4},
      {true, "x_1", "0", "1054 27 88 27 189/1 27 `49 1055 27 48 1056", -12, -4},
      {false, "-1", "x1", "1060 27 189 27 49 1061 27 88 27 49 1062", -8, -8},
      {false, "n", "pi", "1060 27 78 1061 27 1013 1062", -4, -4},
      // Widths count characters, not their bytes: a character without a key counts all the same.
      {true,
       "\xd0\xb6"
       "1",
       "0", "1054 27 `49 1055 27 48 1056", -8, -4},
      {true, "\xcf\x80", "0", "1054 1055 27 48 1056", -4, -4},
      {true, "b",
       "\xd0\xb6"
       "1",
       "1054 27 66 1055 27 `49 1056", -4, -8},
      {false,
       "\xe2\x88\x9e"
       "n",
       "\xce\xb1", "1060 27 78 1061 1062", -8, -4},
  };
  StartProgram();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
    LimitsDialog& d = c.integral ? static_cast<LimitsDialog&>(p.form4) : p.form5;
    ButtonOf(c.integral ? 1057 : 1058).Click();
    ASSERT_TRUE(d.Visible());
    EXPECT_EQ(d.Focused, &d.Command1);
    EXPECT_EQ(p.g.BigOperatorStage, 1);
    EXPECT_EQ(p.form1.WriterBusy, 1);
    d.Text1.SetText(c.upper);
    d.Text2.SetText(c.lower);
    d.Command1.Click();
    EXPECT_EQ(Staged(d), c.staged);
    EXPECT_EQ(p.g.UpperLimitShiftX, c.upper_shift);
    EXPECT_EQ(p.g.LowerLimitShiftX, c.lower_shift);
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(p.g.PaletteCode, c.integral ? 1050 : 1032);
    EXPECT_EQ(p.g.PendingLimits, c.integral ? 1 : 2);
    EXPECT_TRUE(p.form1.Timer6.Enabled());
    p.form1.Timer6.SetEnabled(false);
  }
}

TEST_F(LimitsTest, AMissingLimitIsReportedAndNothingIsStaged) {
  struct Case {
    const char* upper;
    const char* lower;
    bool enter;  // Enter in a box instead of "Submit"
    const char* message;
    bool focus_upper;
    bool pending;  // PendingLimits set
  } cases[] = {
      {"", "", false, "There is no lower limit", false, true},
      {"", "0", false, "There is no upper limit", true, true},
      {"1", "", false, "There is no lower limit", false, true},
      {"", "", true, "There is no lower limit", false, true},
      {"", "0", true, "There is no upper limit", true, false},
      {"1", "", true, "There is no lower limit", false, false},
  };
  StartProgram();
  Form4& d = p.form4;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.upper) + " / " + c.lower + (c.enter ? " Enter" : ""));
    p.g.PendingLimits = 0;
    ButtonOf(1057).Click();
    d.Text1.SetText(c.upper);
    d.Text2.SetText(c.lower);
    if (c.enter) {
      d.Text_KeyDown(65);
      EXPECT_FALSE(d.Label1.Visible);
      d.Text_KeyDown(13);
    } else {
      d.Command1.Click();
    }
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(d.Label1.Visible);
    EXPECT_EQ(d.Label1.Caption, c.message);
    EXPECT_EQ(d.Label1.FontSize, 9.75);
    EXPECT_EQ(d.Focused, c.focus_upper ? static_cast<const void*>(&d.Text1) : &d.Text2);
    EXPECT_EQ(d.List1.ListCount(), 0);
    EXPECT_EQ(p.g.PendingLimits, c.pending ? 1 : 0);
    EXPECT_FALSE(p.form1.Timer6.Enabled());
    // Typing hides the message.
    d.Text1.SetText(std::string(c.upper) + "x");
    EXPECT_FALSE(d.Label1.Visible);
    d.Text1.SetText("");
    d.Text2.SetText("");
  }
}

TEST_F(LimitsTest, AnIntegralWithLimitsIsWrittenAndEndsOnF8) {
  StartOnBoard();
  Form1& f = p.form1;
  const int before = f.Queue.List1().ListCount();
  const ScreenPoint pen{p.g.CurX, p.g.CurY};
  ButtonOf(1057).Click();
  p.form4.Text1.SetText("pi");
  p.form4.Text2.SetText("0");
  // Enter with both limits submits.
  p.form4.Text1.OnKeyDown(13);
  // The cursor stands on the dialog: the first tick brings it to the pen, the second queues.
  desk.UserMove(900, 500);
  host.Advance(500);
  EXPECT_EQ(desk.Cursor(), pen);
  EXPECT_EQ(QueueFrom(before), "");
  host.Advance(500);
  EXPECT_EQ(QueueFrom(before), "1050/0");
  EXPECT_FALSE(f.Timer17.Enabled());
  // The limits follow the sign as soon as it is drawn, each counted once.
  while (f.Queue.List1().ListCount() == before + 1) host.Advance(20);
  EXPECT_EQ(QueueFrom(before), "1050/0 1054/0 27/0 1013/0 1055/0 27/0 48/0 1056/0");
  EXPECT_EQ(f.Queue.QueueCount(), f.Queue.List1().ListCount());
  EXPECT_EQ(f.Queue.List1().ListIndex(), before);
  EXPECT_EQ(p.g.PendingLimits, 0);
  host.Advance(10000);
  EXPECT_EQ(f.Queue.List1().ListIndex(), f.Queue.List1().ListCount() - 1);
  EXPECT_EQ(f.F8Key, "1057");
  EXPECT_EQ(f.Palette.Image4.picture->key, "palette:1057");
  EXPECT_EQ(p.g.BigOperatorKind, 0);
  // The pen ends to the right of the sign, on its line, in normal size.
  EXPECT_EQ(p.g.CurX, pen.x + 20);
  EXPECT_EQ(p.g.CurY, pen.y);
  EXPECT_EQ(f.ExponentMode, 0);
  // The dialog, hidden after "Submit" and closed at exit, puts the operator on F8 again.
  p.g.BigOperatorKind = 0;
  p.form4.Close();
  EXPECT_EQ(p.g.BigOperatorKind, 1);
  EXPECT_EQ(p.g.PaletteCode, NoSymbolCode);
}

TEST_F(LimitsTest, ADialogHiddenBySubmitPutsItsOperatorOnF8WhenTheBoardIsLeft) {
  StartOnBoard();
  Form1& f = p.form1;
  for (const int code : {1057, 1058}) {
    SCOPED_TRACE(code);
    LimitsDialog& d = code == 1057 ? static_cast<LimitsDialog&>(p.form4) : p.form5;
    ButtonOf(code).Click();
    d.Text1.SetText("1");
    d.Text2.SetText("0");
    d.Command1.Click();
    host.Advance(10000);
    ASSERT_EQ(f.F8Key, std::to_string(code));
    // Another symbol takes F8.
    ButtonOf(1026).Click();
    host.Advance(2000);
    ASSERT_EQ(f.F8Key, "1026");
    ASSERT_TRUE(d.IsOpen());
    // Leaving the board unloads the hidden dialog, which puts its operator back on F8 with the
    // next confirmation.
    const WindowId other = desk.AddWindow("Editor", {0, 0, 800, 600});
    desk.ActivateWindow(other);
    host.Advance(1000);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(p.g.BigOperatorKind, code == 1057 ? 1 : 2);
    desk.ActivateWindow(board);
    host.Advance(1000);
    ButtonOf(1026).Click();
    host.Advance(2000);
    EXPECT_EQ(f.F8Key, std::to_string(code));
  }
}

TEST_F(LimitsTest, ClosingADialogWithoutSubmitQueuesNothingAndPutsTheOperatorOnF8) {
  StartOnBoard();
  Form1& f = p.form1;
  for (const int code : {1057, 1058}) {
    SCOPED_TRACE(code);
    const int before = f.Queue.List1().ListCount();
    const long long queue_count = f.Queue.QueueCount();
    ButtonOf(code).Click();
    LimitsDialog& d = code == 1057 ? static_cast<LimitsDialog&>(p.form4) : p.form5;
    d.Close();
    EXPECT_EQ(p.g.PaletteCode, NoSymbolCode);
    EXPECT_EQ(f.WriterBusy, 0);
    EXPECT_EQ(p.g.BigOperatorStage, 2);
    host.Advance(2000);
    EXPECT_EQ(f.Queue.List1().ListCount(), before);
    EXPECT_EQ(f.Queue.QueueCount(), queue_count + 1);
    EXPECT_EQ(desk.Cursor(), (ScreenPoint{p.g.CurX, p.g.CurY}));
    EXPECT_EQ(f.F8Key, code == 1057 ? "1057" : "1058");
  }
}

TEST_F(LimitsTest, TheBoardWatchClosesADialogWithoutTouchingTheCursor) {
  StartOnBoard();
  ButtonOf(1057).Click();
  desk.UserMove(900, 500);
  const WindowId other = desk.AddWindow("Editor", {0, 0, 800, 600});
  desk.ActivateWindow(other);
  host.Advance(1000);
  EXPECT_FALSE(p.form4.IsOpen());
  EXPECT_EQ(p.g.BigOperatorKind, 1);
  host.Advance(2000);
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{900, 500}));
}

// Most Cyrillic letters have no small glyph: a limit character among them opens the exponent
// position and draws nothing, so the position is still open when the lower limit or the end of
// the operator comes.
TEST_F(LimitsTest, ALimitLetterWithoutASmallGlyphMovesNeitherTheLowerLimitNorTheLine) {
  StartOnBoard();
  Form1& f = p.form1;
  f.Command61.Click();
  host.Advance(2000);
  ASSERT_EQ(f.AlphabetMode, 0);
  // The last record of `key`.
  auto last = [&](const std::string& key) -> const HistoryRecord* {
    for (int i = p.g.History.HistIndex() - 1; i >= 0; --i) {
      if (p.g.History.Record(i).key == key) return &p.g.History.Record(i);
    }
    return nullptr;
  };
  const struct {
    const char* upper;
    const char* lower;
  } cases[] = {{"n", "1"}, {"1", "n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
    const ScreenPoint pen{p.g.CurX, p.g.CurY};
    ButtonOf(1057).Click();
    p.form4.Text1.SetText(c.upper);
    p.form4.Text2.SetText(c.lower);
    p.form4.Command1.Click();
    desk.UserMove(900, 500);
    host.Advance(10000);
    ASSERT_EQ(f.F8Key, "1057");
    // The written digit stands small at its own limit's place, 13 pixels above it (the upper
    // limit's digit 7 pixels lower again).
    const HistoryRecord* digit = last("49");
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->mode, 1);
    const bool lower = std::string(c.lower) == "1";
    EXPECT_EQ(digit->x, pen.x + (lower ? 5 : 9) - 4);
    EXPECT_EQ(digit->y, pen.y + (lower ? 42 - 13 : -29 - 13 + 7));
    // The next key is written in normal size on the line, right of the sign, and the line stays.
    desk.UserTap(50);
    host.Advance(2000);
    const HistoryRecord* next = last("50");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->mode, 0);
    EXPECT_EQ(next->x, pen.x + 20);
    EXPECT_EQ(next->y, pen.y);
    EXPECT_EQ(p.g.CurY, pen.y);
  }
}

TEST_F(LimitsTest, TheLowerLimitAndTheEndLeaveAnExponentLeftOpen) {
  // A limit character that drew nothing leaves the exponent position open.
  StartProgram();
  p.g.AnchorX = 500;
  p.g.AnchorY = 400;
  for (const int code : {1055, 1056, 1061, 1062}) {
    SCOPED_TRACE(code);
    p.form1.ExponentMode = 1;
    p.form1.IndexMode = 1;
    if (code == 1055 || code == 1061) {
      p.writers.commands.LimitPosition(code);
    } else {
      p.writers.commands.EndOfBigOperator(code);
    }
    EXPECT_EQ(p.form1.ExponentMode, 0);
    EXPECT_EQ(p.form1.IndexMode, 0);
  }
  // The upper limit's marker follows the sign directly and changes no level.
  p.form1.ExponentMode = 1;
  p.writers.commands.LimitPosition(1054);
  EXPECT_EQ(p.form1.ExponentMode, 1);
}

}  // namespace
}  // namespace zembrin
