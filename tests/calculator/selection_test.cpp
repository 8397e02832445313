// The selection read back into an expression, evaluated on the result bar and written on the
// board: the reader on history records laid out by hand, and whole scenarios typed through the
// simulated keyboard with the real writers and framed with the simulated right button.
#include <gtest/gtest.h>

#include "../engine/capture_fixture.h"
#include "calculator/calculator_side.h"

namespace zembrin {
namespace {

using vk::kLShift;
constexpr int kOne = 49, kTwo = 50, kPlusEquals = 187, kSlash = 191;

// One history record laid out by hand: key, case, x and y, and whether it reached the board.
struct Rec {
  const char* key;
  const char* case_flag;
  int x, y;
  bool drawn = true;
};

class SelectionReaderTest : public EngineTest {
 protected:
  // Lays the records into the history and frames everything from (10, 10) to (1000, 1000).
  std::string Read(const std::vector<Rec>& records) {
    for (int i = 0; i < 50; ++i) p.g.History.Store(i, {});
    for (std::size_t i = 0; i < records.size(); ++i) {
      p.g.History.Store(static_cast<int>(i), {.key = records[i].key,
                                              .case_flag = records[i].case_flag,
                                              .x = static_cast<std::int16_t>(records[i].x),
                                              .y = static_cast<std::int16_t>(records[i].y),
                                              .drawn = records[i].drawn});
    }
    p.g.History.SetHistIndex(static_cast<int>(records.size()));
    p.form1.SelectionLeft = 10;
    p.form1.SelectionTop = 10;
    desk.SetCursorPos(1000, 1000);
    p.calculator.SelectionToExpression();
    return p.form1.Text1.Text();
  }
};

// The bar at (100, 100); above it the numerator, below it the denominator.
const Rec kBar{"35", "0", 100, 100};
const Rec kIns{"45", "0", 100, 100};
const Rec kDel{"46", "0", 105, 100};
const Rec kHome{"36", "0", 110, 100};
const Rec kNum1{"49", "0", 105, 90};
const Rec kDen2{"50", "0", 105, 110};

TEST_F(SelectionReaderTest, FractionsAndMixedNumbers) {
  const struct {
    std::vector<Rec> records;
    const char* text1;
  } cases[] = {
      {{kBar, kIns, kNum1, kDel, kDen2, kHome}, "((1)/(2))"},
      {{{"50", "0", 80, 100}, kBar, kIns, kNum1, kDel, kDen2, kHome}, "(2+((1)/(2)))"},
      {{{"51", "0", 50, 100},
        {"187", "1", 60, 100},
        {"50", "0", 80, 100},
        kBar,
        kIns,
        kNum1,
        kDel,
        kDen2,
        kHome},
       "3+(2+((1)/(2)))"},
      {{{"49", "0", 50, 100}, {"187", "1", 60, 100}, {"50", "0", 70, 100}, {"187", "0", 80, 100}},
       "1+2"},
      // A negative mixed number keeps its sign.
      {{{"109", "0", 60, 100}, {"50", "0", 80, 100}, kBar, kNum1, kDen2}, "-(2+((1)/(2)))"},
      // A raised digit before the bar does not start a mixed number.
      {{{"50", "0", 60, 100}, {"27", "0", 70, 100}, {"51", "0", 80, 87}, kBar, kNum1, kDen2},
       "2^3((1)/(2))"},
      // A symbol at the bar's height goes nowhere; the first record past the bar closes it.
      {{kBar, kNum1, {"52", "0", 110, 100}, kDen2, {"107", "0", 150, 100}, {"53", "0", 160, 100}},
       "((1)/(2))+5"},
      // A bar of several glyphs starts at the first; the fraction open at the end is closed.
      {{kBar,
        {"35", "0", 110, 100},
        {"35", "0", 120, 100},
        {"49", "0", 96, 90},
        {"50", "0", 135, 110}},
       "((1)/(2))"},
      {{{"1006", "0", 50, 100},
        {"57", "0", 60, 100},
        {"48", "1", 70, 100},
        {"83", "1", 80, 100},
        {"1013", "0", 90, 100},
        {"192", "0", 95, 100},
        {"69", "1", 98, 100}},
       "SQR(9)spi@E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text1);
    EXPECT_EQ(Read(c.records), c.text1);
  }
}

// A whole number before a fraction bar makes a mixed number: the number and the fraction are
// bracketed and added. An operator before the number stays in front of the bracket, except at the
// very start, where only a minus sign does; anything else there goes inside with the number.
TEST_F(SelectionReaderTest, AMixedNumberBracketsItsWholeNumber) {
  const Rec kNumber2{"50", "0", 80, 100};
  const struct {
    const char* what;
    std::vector<Rec> records;
    const char* text1;
    const char* value;  // the result shown, "" when the expression is no number
  } cases[] = {
      {"alone", {{"49", "0", 60, 100}, kNumber2, kBar, kNum1, kDen2}, "(12+((1)/(2)))", "12.5"},
      {"after a sum",
       {{"51", "0", 50, 100}, {"107", "0", 60, 100}, kNumber2, kBar, kNum1, kDen2},
       "3+(2+((1)/(2)))",
       "5.5"},
      {"after a difference",
       {{"51", "0", 50, 100}, {"189", "0", 60, 100}, kNumber2, kBar, kNum1, kDen2},
       "3-(2+((1)/(2)))",
       "0.5"},
      {"after a product",
       {{"51", "0", 50, 100}, {"106", "0", 60, 100}, kNumber2, kBar, kNum1, kDen2},
       "3*(2+((1)/(2)))",
       "7.5"},
      {"negative, keypad minus",
       {{"109", "0", 60, 100}, kNumber2, kBar, kNum1, kDen2},
       "-(2+((1)/(2)))",
       "-2.5"},
      {"negative, minus key",
       {{"189", "0", 60, 100}, kNumber2, kBar, kNum1, kDen2},
       "-(2+((1)/(2)))",
       "-2.5"},
      {"raised from the start",
       {{"27", "0", 40, 100},
        {"51", "0", 50, 87},
        {"52", "0", 60, 87},
        {"50", "0", 70, 87},
        kBar,
        kNum1,
        kDen2},
       "(^342+((1)/(2)))",
       "342.5"},
      {"after an opening bracket",
       {{"57", "1", 60, 100}, kNumber2, kBar, kNum1, kDen2, {"48", "1", 150, 100}},
       "((2+((1)/(2))))",
       "2.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string read = Read(c.records);
    EXPECT_EQ(read, c.text1);
    p.calculator.calc.comp.SetText(read);
    p.calculator.calc.Text12.SetText("");
    p.calculator.calc.RRavno2();
    EXPECT_EQ(p.calculator.calc.Text12.Text(), c.value);
  }
}

TEST_F(SelectionReaderTest, BoundsAreStrictAndTheRecordingFollowsTheSelection) {
  p.form1.Command15.Visible = false;
  Read({{"49", "0", 10, 50},    // on the left bound
        {"50", "0", 50, 10},    // on the top bound
        {"51", "0", 995, 50},   // on the right bound, 5 left of the release
        {"52", "0", 50, 1000},  // on the bottom bound
        {"53", "0", 0, 50},     // x 0 holds no record
        {"54", "1", 994, 999},  // inside
        {"55", "0", 11, 11}});  // inside
  EXPECT_EQ(p.g.SelectedCount, 2);
  EXPECT_EQ(p.g.SelectedRecords[0], 5);
  EXPECT_EQ(p.g.SelectedRecords[1], 6);
  EXPECT_EQ(p.form1.Text1.Text(), "67");
  EXPECT_EQ(p.form1.Text2.Text(), "54|994|999|1|0\r\n55|11|11|0|0\r\n");
  EXPECT_TRUE(p.form1.Command15.Visible);
  EXPECT_TRUE(p.calculator.Timer11.Enabled());
  EXPECT_FALSE(p.calculator.Timer12.Enabled());
  // An empty rectangle leaves the button as it was and still starts the evaluation.
  p.form1.Command15.Visible = false;
  p.calculator.Timer11.SetEnabled(false);
  p.form1.SelectionLeft = 2000;
  p.calculator.SelectionToExpression();
  EXPECT_EQ(p.g.SelectedCount, 0);
  EXPECT_EQ(p.form1.Text2.Text(), "");
  EXPECT_FALSE(p.form1.Command15.Visible);
  EXPECT_TRUE(p.calculator.Timer11.Enabled());
}

// A glyph that never reached the board is not there to select: neither the expression nor the
// recording holds it.
TEST_F(SelectionReaderTest, AGlyphThatNeverReachedTheBoardIsNotRead) {
  Read({{"49", "0", 50, 100}, {"50", "0", 60, 100, false}, {"51", "0", 70, 100}});
  EXPECT_EQ(p.g.SelectedCount, 2);
  EXPECT_EQ(p.form1.Text1.Text(), "13");
  EXPECT_EQ(p.form1.Text2.Text(), "49|50|100|0|0\r\n51|70|100|0|0\r\n");
}

TEST(SelectionPieces, Table) {
  const struct {
    const char* key;
    const char* case_flag;
    const char* piece;
  } cases[] = {
      {"48", "0", "0"},      {"57", "0", "9"},    {"96", "0", "0"},  {"105", "0", "9"},
      {"105", "1", ""},      {"49", "1", "1"},    {"48", "1", ")"},  {"57", "1", "("},
      {"56", "1", "*"},      {"189", "0", "-"},   {"109", "1", "-"}, {"187", "1", "+"},
      {"107", "0", "+"},     {"190", "0", "*"},   {"106", "0", "*"}, {"186", "1", "/"},
      {"191", "0", "/"},     {"111", "0", "/"},   {"187", "0", ""},  {"219", "0", "("},
      {"221", "0", ")"},     {"188", "0", "."},   {"110", "0", "."}, {"110", "1", ""},
      {"1006", "0", "SQR("}, {"65", "1", "a"},    {"71", "0", "g"},  {"69", "0", "e"},
      {"69", "1", "E"},      {"1013", "0", "pi"}, {"27", "0", "^"},  {"192", "1", "@"},
      {"`49", "0", ""},      {"49", "", "1"},     {"96", "", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PieceOf(c.key, c.case_flag).text, c.piece) << c.key << "/" << c.case_flag;
  }
  for (const char* key : {"45", "46", "36", "13", "8"}) EXPECT_TRUE(PieceOf(key, "0").pen_move);
  EXPECT_FALSE(PieceOf("35", "0").pen_move);
}

TEST(ResultWriting, Forms) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"12", "12"},           {"1.23E-4", "1.23*10^-^4"},  {"5E+20", "5*10^2^0"},
      {"1E+15", "1*10^1^5"},  {"1.5E-05", "1.5*10^-^0^5"}, {"0.00012", "1.2*10^-^4"},
      {"0.0001", "1*10^-^4"}, {"-0.000123", "-0.000123"},  {"0.0000", "0.0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResultWritingForm(c.in), c.out) << c.in;
}

class ResultWriterTest : public EngineTest {};

TEST_F(ResultWriterTest, QueuesTheCharactersWithCaseZero) {
  const struct {
    const char* result;
    std::vector<std::string> codes;
    long long counted;
  } cases[] = {
      {"", {}, 0},
      {"12", {"49", "50"}, 2},
      {"-0.5", {"109", "48", "188", "53"}, 4},
      {"2,5", {"50", "188", "53"}, 3},
      {"1E+15", {"49", "190", "49", "48", "27", "49", "27", "53"}, 8},
      {"1.23E-4", {"49", "188", "50", "51", "190", "49", "48", "27", "109", "27", "52"}, 11},
      {"7x", {"55"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    p.form1.Queue.Clear();
    p.form1.Queue.SetQueueCount(0);
    p.form1.Text8.SetText(c.result);
    p.calculator.ZapisRezultatat();
    std::vector<std::string> codes;
    for (int i = 0; i < p.form1.Queue.List1().ListCount(); ++i) {
      codes.push_back(p.form1.Queue.List1().List(i));
      EXPECT_EQ(p.form1.Queue.List2().List(i), "0");
    }
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(p.form1.Queue.QueueCount(), c.counted);
  }
}

class SelectionScenarioTest : public CaptureTest {
 protected:
  // Types 1 + 2, then `last` (the equals sign, or nothing), and frames what was written.
  void WriteAndFrame(bool with_equals, std::int64_t release_at) {
    StartWriting();
    Tap(kOne, 100);
    Down(kLShift, 400);
    Tap(kPlusEquals, 450);
    Up(kLShift, 560);
    Tap(kTwo, 800);
    if (with_equals) Tap(kPlusEquals, 1100);
    MoveTo(490, 385, release_at - 400);
    host.At(release_at - 300, [&] { desk.UserRightDown(); });
    MoveTo(640, 420, release_at - 200);
    host.At(release_at, [&] { desk.UserRightUp(); });
  }
  bool BarShown() const {
    const Form1& f = p.form1;
    return f.Text1.Visible && f.Text8.Visible && f.Command17.Visible && f.Check1.Visible &&
           f.Gradusi.Visible && f.Shape1.Visible;
  }
};

TEST_F(SelectionScenarioTest, AnEqualsSignAtTheEndWritesTheResultAfterIt) {
  WriteAndFrame(true, 3000);
  host.AdvanceTo(3100);
  EXPECT_EQ(p.form1.Text1.Text(), "1+2");
  EXPECT_EQ(p.g.SelectedCount, 4);
  EXPECT_TRUE(p.form1.Command15.Visible);
  EXPECT_TRUE(p.calculator.Timer12.Enabled());
  EXPECT_EQ(p.calculator.Timer12.Interval(), 1500);
  EXPECT_FALSE(p.form2.IsOpen());
  EXPECT_EQ(desk.clipboard, "screen 490,385 150x35");  // the framed area, as the overlay had it
  // Timer11's first tick finds the cursor at the release point and brings it back.
  host.AdvanceTo(3400);
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{p.form1.LastEndX, p.form1.LastEndY}));
  EXPECT_EQ(p.form1.Text8.Text(), "");
  host.AdvanceTo(3700);
  EXPECT_EQ(p.form1.Text8.Text(), "3");
  EXPECT_FALSE(p.calculator.Timer11.Enabled());
  EXPECT_TRUE(BarShown());
  // Timer12 queues the result, which is written where the equals sign ended.
  const ScreenPoint end{p.form1.LastEndX, p.form1.LastEndY};
  host.AdvanceTo(6000);
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"49/0", "187/1", "50/0", "187/0", "51/0"}));
  ASSERT_EQ(p.g.History.HistIndex(), 5);
  EXPECT_EQ(p.g.History.Record(4).key, "51");
  EXPECT_EQ((ScreenPoint{p.g.History.Record(4).x, p.g.History.Record(4).y}), end);
  EXPECT_FALSE(p.calculator.Timer12.Enabled());
  // "=" on the bar writes the result once more, at the end of the last glyph.
  p.form1.Command17.Click();
  host.AdvanceTo(8000);
  EXPECT_EQ(QueueFrom(5), (std::vector<std::string>{"51/0"}));
  EXPECT_EQ(p.g.History.HistIndex(), 6);
}

TEST_F(SelectionScenarioTest, WithoutAnEqualsSignOnlyTheResultIsShown) {
  WriteAndFrame(false, 2600);
  host.AdvanceTo(5000);
  EXPECT_EQ(p.form1.Text1.Text(), "1+2");
  EXPECT_EQ(p.form1.Text8.Text(), "3");
  EXPECT_TRUE(BarShown());
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"49/0", "187/1", "50/0"}));
  // A failed re-evaluation leaves no result to show or to write.
  p.calculator.calc.comp.SetText("2+");
  p.form1.Check1.SetValue(0);
  EXPECT_EQ(p.form1.Text8.Text(), "");
  p.form1.Command17.Click();
  host.AdvanceTo(7000);
  EXPECT_EQ(QueueFrom(3), std::vector<std::string>{});
}

// "=" on the result bar gives the board back with a click at the pen, and writes the result where
// the last glyph ended. The click comes before the result's first stroke, never between its
// digits, and the result is written once: also when "=" is clicked while the selection that ended
// with "=" still waits to write it, with the pen left at the selection's corner.
struct ResultClickCase {
  const char* name;
  bool equals_in_selection;  // otherwise the equals sign is typed after the selection
  std::int64_t click_at;
};

class ResultBarClickTest : public SelectionScenarioTest,
                           public ::testing::WithParamInterface<ResultClickCase> {};

TEST_P(ResultBarClickTest, TheBoardClickLandsBeforeTheResult) {
  const ResultClickCase& c = GetParam();
  constexpr int kThree = 51, kZero = 48;
  constexpr int kFourTable = 23, kTwoTable = 15;
  StartWriting();
  // 12+30, framed with the right button.
  Type({kOne, kTwo}, 100, 300);
  Down(kLShift, 700);
  Tap(kPlusEquals, 750);
  Up(kLShift, 860);
  Type({kThree, kZero}, 1100, 300);
  if (c.equals_in_selection) Tap(kPlusEquals, 1700);
  MoveTo(490, 385, 2600);
  host.At(2700, [&] { desk.UserRightDown(); });
  MoveTo(720, 420, 2800);
  host.At(3000, [&] { desk.UserRightUp(); });
  if (!c.equals_in_selection) Tap(kPlusEquals, 4000);
  std::size_t before_click = 0;
  ScreenPoint pen;
  ScreenPoint last_end;
  host.At(c.click_at, [&] {
    before_click = board.strokes.size();
    pen = {p.g.CurX, p.g.CurY};
    last_end = {p.form1.LastEndX, p.form1.LastEndY};
    p.form1.Command17.Click();
  });
  host.AdvanceTo(c.click_at + 6000);

  EXPECT_EQ(p.form1.Text1.Text(), "12+30");
  EXPECT_EQ(p.form1.Text8.Text(), "42");
  EXPECT_EQ(QueueFrom(5), (std::vector<std::string>{"187/0", "52/0", "50/0"}));
  std::vector<std::vector<ScreenPoint>> expected{{pen}};
  for (const auto& s : Expected({kFourTable, kTwoTable}, last_end)) expected.push_back(s);
  const std::vector<std::vector<ScreenPoint>> strokes = BoardStrokes();
  ASSERT_GE(strokes.size(), before_click);
  EXPECT_EQ(std::vector(strokes.begin() + static_cast<std::ptrdiff_t>(before_click), strokes.end()),
            expected);
}

INSTANTIATE_TEST_SUITE_P(
    EqualsOnTheBar, ResultBarClickTest,
    ::testing::Values(ResultClickCase{"EqualsTypedAfterTheSelection", false, 5000},
                      ResultClickCase{"BeforeTheSelectionsOwnWrite", true, 4100}),
    [](const ::testing::TestParamInfo<ResultClickCase>& param) { return param.param.name; });

TEST_F(ResultWriterTest, AnEvaluationLeavesTheWriterBusyFlagAlone) {
  p.form1.WriterBusy = 1;
  for (const char* expression : {"2+3", "2+", "1/0", "tg90"}) {
    p.calculator.calc.comp.SetText(expression);
    p.calculator.calc.RRavno2();
    EXPECT_EQ(p.form1.WriterBusy, 1) << expression;
  }
}

TEST_F(SelectionScenarioTest, AFailedEvaluationHidesTheBar) {
  StartWriting();
  Tap(kOne, 100);
  Tap(kSlash, 400);
  Tap(48, 700);  // 1/0
  MoveTo(490, 385, 2000);
  host.At(2100, [&] { desk.UserRightDown(); });
  MoveTo(640, 420, 2200);
  host.At(2300, [&] { desk.UserRightUp(); });
  host.AdvanceTo(4000);
  EXPECT_EQ(p.form1.Text1.Text(), "1/0");
  EXPECT_EQ(p.calculator.calc.Label55.Caption, "division by zero");
  EXPECT_EQ(p.form1.Text8.Text(), "");
  EXPECT_FALSE(p.form1.Text1.Visible);
  EXPECT_FALSE(p.form1.Command17.Visible);
  EXPECT_EQ(p.form1.WriterBusy, 0);
}

TEST_F(ResultWriterTest, AClickOnTheResultBarGivesTheKeyboardBackToTheBoard) {
  const WindowId other = desk.AddWindow("Editor", {0, 0, 100, 100});
  p.g.TargetWindow = board.id;
  for (TextBox* box : {&p.form1.Text1, &p.form1.Text8}) {
    desk.ActivateWindow(other);
    ASSERT_TRUE(box->OnClick);
    box->OnClick();
    EXPECT_EQ(desk.ForegroundWindow(), board.id);
  }
}

}  // namespace
}  // namespace zembrin
