#include <gtest/gtest.h>

#include "../engine/engine_fixture.h"

namespace zembrin {
namespace {

class PenCommandsTest : public EngineTest {
 protected:
  PenCommandsTest() {
    p.writer = &p.writers;
    desk.SetCursorPos(500, 400);
    p.g.CurX = 500;
    p.g.CurY = 400;
  }
  ScreenPoint Pen() const { return {p.g.CurX, p.g.CurY}; }
  std::vector<std::string> RecordedKeys() const {
    std::vector<std::string> keys;
    for (int i = 0; i < p.g.History.HistIndex(); ++i) keys.push_back(p.g.History.Record(i).key);
    return keys;
  }
};

TEST_F(PenCommandsTest, ExponentToggleTwiceTakesItselfBack) {
  Queue("27");
  host.Advance(40);
  EXPECT_EQ(p.form1.ExponentMode, 1);
  EXPECT_EQ(Pen(), (ScreenPoint{500, 387}));
  EXPECT_EQ(p.g.History.HistIndex(), 1);
  EXPECT_EQ(p.g.History.Record(0).prev_y, 400);
  Queue("27");
  host.Advance(40);
  EXPECT_EQ(p.form1.ExponentMode, 0);
  EXPECT_EQ(Pen(), (ScreenPoint{500, 400}));
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{500, 400}));
  EXPECT_EQ(p.g.History.HistIndex(), 0);
  EXPECT_EQ(p.g.History.Record(0).x, 0);
  EXPECT_EQ(p.g.History.Record(0).y, 0);
  EXPECT_EQ(p.g.History.Record(0).key, "27");
}

TEST_F(PenCommandsTest, SwitchingBetweenExponentAndIndexLeavesThePenFiveAboveTheLine) {
  struct Case {
    const char* first;
    const char* second;
    const char* second_case;
    bool latin;
  } cases[] = {{"27", "192", "0", true}, {"192", "27", "0", true}, {"19", "27", "0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    p.form1.AlphabetMode = c.latin ? 1 : 0;
    desk.SetCursorPos(500, 400);
    Queue(c.first);
    Queue(c.second, c.second_case);
    host.Advance(100);
    EXPECT_EQ(p.form1.ExponentMode, 0);
    EXPECT_EQ(p.form1.IndexMode, 0);
    EXPECT_EQ(Pen(), (ScreenPoint{500, 395}));
  }
  // In the other alphabet the key is no index toggle.
  p.form1.AlphabetMode = 1;
  desk.SetCursorPos(500, 400);
  Queue("19");
  host.Advance(40);
  EXPECT_EQ(p.form1.IndexMode, 0);
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{500, 400}));
}

TEST_F(PenCommandsTest, AlphabetSwitchPaintsTheWindowAndRecordsWithoutAPreviousPen) {
  p.g.History.Store(0, {.prev_x = 77, .prev_y = 88});
  Queue("6000");
  host.Advance(40);
  EXPECT_EQ(p.form1.AlphabetMode, 0);
  EXPECT_EQ(p.form1.BackColor(), Rgb(0, 0, 255));
  EXPECT_EQ(p.form1.Frame2.BackColor, Rgb(0, 0, 255));
  EXPECT_TRUE(p.form1.Command60.Visible);
  EXPECT_FALSE(p.form1.Command61.Visible);
  ASSERT_EQ(p.g.History.HistIndex(), 1);
  EXPECT_EQ(p.g.History.Record(0).key, "6000");
  EXPECT_EQ((ScreenPoint{p.g.History.Record(0).x, p.g.History.Record(0).y}),
            (ScreenPoint{500, 400}));
  EXPECT_EQ(p.g.History.Record(0).prev_x, 77);
  EXPECT_EQ(p.g.History.Record(0).prev_y, 88);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  Queue("5000");
  host.Advance(40);
  EXPECT_EQ(p.form1.AlphabetMode, 1);
  EXPECT_EQ(p.form1.BackColor(), Rgb(0, 0, 0));
  EXPECT_FALSE(p.form1.Command60.Visible);
  EXPECT_TRUE(p.form1.Command61.Visible);
}

TEST_F(PenCommandsTest, NewLineAndHomeHoldTheQueueFor300Milliseconds) {
  p.form1.LineStartX = 300.5;  // a half goes to the even neighbour
  p.form1.MarkX = 150;
  p.form1.MarkY = 250;
  p.form3.Show();
  Queue("13");
  host.AdvanceTo(20);
  EXPECT_EQ(Pen(), (ScreenPoint{300, 451}));
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{300, 451}));
  EXPECT_EQ(p.g.History.Record(0).prev_x, 500);
  EXPECT_EQ(p.g.History.Record(0).prev_y, 400);
  EXPECT_EQ(p.form1.WriterBusy, 1);
  EXPECT_EQ(p.form3.Left(), 300 * 15);
  EXPECT_EQ(p.form3.Top(), 451 * 15 + 800);
  Queue("36");
  host.AdvanceTo(319);
  EXPECT_EQ(p.form1.WriterBusy, 1);
  EXPECT_EQ(p.g.History.HistIndex(), 1);
  host.AdvanceTo(340);
  EXPECT_EQ(Pen(), (ScreenPoint{150, 250}));
  EXPECT_EQ(p.g.History.Record(1).prev_x, 300);
  EXPECT_EQ(p.g.History.HistIndex(), 2);
  host.Advance(400);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  EXPECT_EQ(p.form1.LastEndX, 150);
}

TEST_F(PenCommandsTest, NewLineInExponentPositionEndsFiftyOneBelowTheLine) {
  p.form1.LineStartX = 100;
  Queue("27");
  Queue("13");
  host.Advance(1000);
  EXPECT_EQ(p.form1.ExponentMode, 0);
  EXPECT_EQ(Pen(), (ScreenPoint{100, 451}));
}

TEST_F(PenCommandsTest, FractionBarNumeratorAndDenominator) {
  Queue("35");
  host.Advance(400);
  EXPECT_EQ(p.form1.FractionOpen, 1);
  EXPECT_EQ(p.form1.FractionX, 500);
  EXPECT_EQ(p.form1.FractionY, 400);
  ASSERT_EQ(board.strokes.size(), 1u);  // the bar is one stroke
  EXPECT_EQ(p.form1.MarkX, 549);       // its end is the remembered point
  // A second bar within three seconds lengthens the fraction from where the first ended.
  Queue("35");
  host.Advance(400);
  EXPECT_EQ(p.form1.FractionX, 500);
  EXPECT_EQ(p.form1.MarkX, 549 + 49);
  struct Case {
    const char* code;
    ScreenPoint pen;
  } cases[] = {{"45", {510, 384}}, {"46", {510, 424}}};
  for (const Case& c : cases) {
    Queue(c.code);
    host.Advance(40);
    EXPECT_EQ(Pen(), c.pen) << c.code;
    EXPECT_EQ(p.g.History.Record(p.g.History.HistIndex() - 1).key, c.code);
  }
  // Right after a root sign the denominator stands closer.
  HistoryRecord root = p.g.History.Record(p.g.History.HistIndex() - 1);
  root.key = "1006";
  p.g.History.Store(p.g.History.HistIndex() - 1, root);
  Queue("46");
  host.Advance(40);
  EXPECT_EQ(Pen(), (ScreenPoint{502, 430}));
  // After three seconds the next bar opens a new fraction at the pen.
  host.Advance(3000);
  EXPECT_EQ(p.form1.FractionOpen, 0);
  desk.SetCursorPos(700, 600);
  Queue("35");
  host.Advance(400);
  EXPECT_EQ(p.form1.FractionX, 700);
}

TEST_F(PenCommandsTest, NumeratorDenominatorAndSpaceKeepToTheirConditions) {
  const int index = p.g.History.HistIndex();
  // Insert and Delete only in normal size with Ctrl up.
  p.form1.ExponentMode = 1;
  Queue("45");
  host.Advance(40);
  p.form1.ExponentMode = 0;
  desk.UserKeyDown(vk::kRControl);
  Queue("46");
  host.Advance(40);
  // Space with case 1 on the line, and Space while a limits dialog shows, do nothing.
  desk.UserKeyUp(vk::kRControl);
  Queue("32", "1");
  p.form4.Show();
  Queue("32");
  host.Advance(100);
  EXPECT_EQ(p.g.History.HistIndex(), index);
  EXPECT_EQ(Pen(), (ScreenPoint{500, 400}));
  p.form4.Hide();
  // Space in exponent position moves the pen and keeps the position for the next glyph.
  Queue("27");
  Queue("32", "1");
  host.Advance(100);
  EXPECT_EQ(Pen(), (ScreenPoint{520, 387}));
  EXPECT_EQ(p.form1.ExponentMode, 1);
  Queue("49");
  host.Advance(400);
  EXPECT_EQ(p.LoadedTable, 14);  // the small 1
  EXPECT_EQ(p.form1.ExponentMode, 0);
}

TEST_F(PenCommandsTest, PercentAndDivisionSignsAreFinishedBeforeItemsQueuedMeanwhile) {
  // "5%3" typed quickly: all three items wait while the 5 is written.
  Queue("53");
  Queue("53", "1");
  Queue("51");
  host.Advance(3000);
  EXPECT_EQ(RecordedKeys(), (std::vector<std::string>{"53", "1024", "1025", "51"}));
  EXPECT_EQ(p.form1.Queue.QueueCount(), 5);
  EXPECT_EQ(p.form1.Queue.List1().ListCount(), 5);
  // A division sign in index position: the small bar, then its lowered dots at normal size.
  Queue("1049");
  Queue("49");
  p.form1.IndexMode = 1;
  host.Advance(3000);
  EXPECT_EQ(RecordedKeys().back(), "49");
  EXPECT_EQ(p.g.History.Record(4).key, "1049");
  EXPECT_EQ(p.g.History.Record(5).key, "1053");
  EXPECT_EQ(p.g.History.Record(4).mode, 2);
  EXPECT_EQ(p.g.History.Record(5).mode, 0);
  EXPECT_EQ(p.form1.Queue.QueueCount(), p.form1.Queue.List1().ListCount());
}

TEST_F(PenCommandsTest, AnInsertedItemMovesTheCopyTagsOfTheItemsBehindIt) {
  p.g.History.Store(3, {.x = 700, .y = 300});
  Queue("1049");
  Queue("49");
  p.form1.Queue.SetCopyRef(1, MakeRecordRef(3, "0"));  // the 1 is a copy of record 3
  host.Advance(3000);
  ASSERT_EQ(p.form1.Queue.List1().List(1), "111");
  EXPECT_EQ(TagAt(p.form1.Queue.CopyRef(), 1), "");
  EXPECT_EQ(TagAt(p.form1.Queue.CopyRef(), 2), "530");
  EXPECT_EQ((ScreenPoint{p.g.History.Record(2).x, p.g.History.Record(2).y}),
            (ScreenPoint{700, 300}));
}

TEST_F(PenCommandsTest, ALoweredItemAndEverythingAfterItIsSevenPixelsLower) {
  Queue("`49");
  Queue("50");
  host.Advance(1000);
  EXPECT_EQ(p.g.History.Record(0).key, "49");
  EXPECT_EQ(p.g.History.Record(0).y, 407);
  EXPECT_EQ(p.g.History.Record(1).y, 407);
}

TEST_F(PenCommandsTest, TheZOfACtrlZIsNotALetter) {
  // Back and undo send their Ctrl+Z to the board alone: a Z after them is the user's.
  struct Case {
    const char* before;
    bool drawn;
  } cases[] = {{"8", true}, {"1008", true}, {"17", false}, {"65", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    p.g.History.SetHistIndex(0);
    Queue(c.before);
    Queue("90");
    host.Advance(1000);
    const bool drew_z =
        p.g.History.HistIndex() > 0 && p.g.History.Record(p.g.History.HistIndex() - 1).key == "90";
    EXPECT_EQ(drew_z, c.drawn);
  }
}

TEST_F(PenCommandsTest, FKeysWriteTheirAssignmentsAndTheRecordKeepsTheirCase) {
  p.form1.F8Key = "120";
  p.form1.F8Case = "0";
  p.form1.F9Key = "65";
  p.form1.F9Case = "1";
  Queue("119");  // F8 holds F9, which holds a capital A
  host.Advance(1000);
  ASSERT_EQ(p.g.History.HistIndex(), 1);
  EXPECT_EQ(p.LoadedTable, 50);
  EXPECT_EQ(p.g.History.Record(0).key, "65");
  EXPECT_EQ(p.g.History.Record(0).case_flag, "1");
  // F9 holding F8 is not replaced again; F8 holding the percent sign writes both halves.
  p.form1.F9Key = "119";
  Queue("120");
  host.Advance(200);
  EXPECT_EQ(p.g.History.HistIndex(), 1);
  p.form1.F8Key = "53";
  p.form1.F8Case = "1";
  Queue("119");
  host.Advance(2000);
  EXPECT_EQ(RecordedKeys(), (std::vector<std::string>{"65", "1024", "1025"}));
}

TEST_F(PenCommandsTest, AFullHistoryStopsPenCommandsButNotTheAlphabetSwitch) {
  p.g.History.SetHistIndex(kHistorySize);
  Queue("13");
  Queue("32");
  Queue("27");
  Queue("6000");
  host.Advance(500);
  EXPECT_EQ(Pen(), (ScreenPoint{500, 400}));
  EXPECT_EQ(p.form1.WriterBusy, 0);
  EXPECT_EQ(p.form1.ExponentMode, 0);
  EXPECT_EQ(p.form1.AlphabetMode, 0);
  EXPECT_EQ(p.form1.BackColor(), Rgb(0, 0, 255));
  EXPECT_EQ(p.g.History.HistIndex(), kHistorySize);
}

TEST_F(PenCommandsTest, TogglingBackWithAnEmptyHistoryClearsTheModeAndLeavesTheCursor) {
  p.form1.ExponentMode = 1;
  desk.SetCursorPos(320, 240);
  Queue("27");
  host.Advance(40);
  EXPECT_EQ(p.form1.ExponentMode, 0);
  EXPECT_EQ(Pen(), (ScreenPoint{320, 240}));
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{320, 240}));
}

TEST_F(PenCommandsTest, BigOperatorLimitsArePlacedAroundTheAnchor) {
  Queue("1057");
  host.Advance(40);
  EXPECT_EQ(p.form1.WriterBusy, 1);
  EXPECT_EQ(p.g.BigOperatorStage, 1);
  EXPECT_EQ(p.g.AnchorX, 500);
  EXPECT_EQ(p.g.AnchorY, 400);
  EXPECT_TRUE(p.form4.Visible());
  EXPECT_EQ(p.form4.Focused, &p.form4.Command1);
  p.form4.Hide();
  p.form1.WriterBusy = 0;
  p.g.UpperLimitShiftX = -4;
  p.g.LowerLimitShiftX = -8.5;
  struct Case {
    const char* code;
    ScreenPoint pen;
  } cases[] = {{"1054", {505, 371}}, {"1055", {496, 442}}, {"1060", {505, 382}},
               {"1061", {496, 432}}, {"1062", {520, 400}}};
  for (const Case& c : cases) {
    Queue(c.code);
    host.Advance(40);
    EXPECT_EQ(Pen(), c.pen) << c.code;
    EXPECT_EQ(desk.Cursor(), c.pen) << c.code;
  }
  EXPECT_EQ(p.g.BigOperatorKind, 2);
  EXPECT_EQ(p.g.BigOperatorStage, 2);
  EXPECT_TRUE(p.form1.Timer17.Enabled());
  EXPECT_EQ(p.g.History.HistIndex(), 0);
}

TEST_F(PenCommandsTest, ReplayStepQueuesTheNextRecordedEntryAtItsPlace) {
  // Both entries without a case: the keypad's 1 takes any case, the digit key's 1 asks for one.
  p.g.StoredKey[0] = "97";
  p.g.StoredCase[0] = "";
  p.g.StoredX[0] = 640;
  p.g.StoredY[0] = 330;
  p.g.StoredKey[1] = "49";
  p.g.StoredCase[1] = "";
  p.g.StoredX[1] = 700;
  p.g.StoredY[1] = 330;
  Queue("113");
  host.Advance(1000);
  EXPECT_EQ(p.form1.StoredIndex, 1);
  EXPECT_EQ(p.form1.Queue.List1().List(1), "97");
  EXPECT_EQ(p.form1.Queue.List2().List(1), "");
  // An entry without a case still names its entry in its tag.
  EXPECT_EQ(TagAt(p.form1.Queue.StoredRef(), 1), "500");
  ASSERT_EQ(p.g.History.HistIndex(), 1);
  EXPECT_EQ((ScreenPoint{p.g.History.Record(0).x, p.g.History.Record(0).y}),
            (ScreenPoint{640, 330}));
  // The digit key's entry is queued and tagged, and draws nothing.
  Queue("113");
  host.Advance(1000);
  EXPECT_EQ(p.form1.Queue.List1().List(3), "49");
  EXPECT_EQ(TagAt(p.form1.Queue.StoredRef(), 3), "510");
  EXPECT_EQ(p.g.History.HistIndex(), 1);
  // Past the end of the recording F2 queues an empty item, which draws nothing.
  Queue("113");
  host.Advance(1000);
  EXPECT_EQ(p.form1.Queue.List1().List(5), "");
  EXPECT_EQ(p.g.History.HistIndex(), 1);
}

TEST_F(PenCommandsTest, AFailureInsideTheWriterKeepsWhatWasDoneBeforeIt) {
  // The lowered item moves the pen, then the back over an empty history fails.
  Queue("`8");
  Queue("49");
  host.Advance(20);
  EXPECT_EQ(Pen(), (ScreenPoint{500, 407}));
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 0);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  host.Advance(1000);
  EXPECT_EQ(p.g.History.Record(0).key, "49");  // the next item is written as usual
}

// The items that may be written while the board is not in front are exactly those whose writing
// sends nothing to the desktop: the writer's answer agrees with what writing each item does, for
// every code in each state that changes it.
TEST_F(PenCommandsTest, AnItemSendsNothingExactlyWhenItsWritingLeavesTheDesktopAlone) {
  Form1& f = p.form1;
  p.dispatcher.Run(false);  // each item is handed to the writer here
  f.F8Key = "5000", f.F8Case = "0";
  f.F9Key = "65", f.F9Case = "1";
  f.F10Key = "27", f.F10Case = "0";
  struct Item {
    std::string code;
    std::string prev;
  };
  std::vector<Item> items;
  for (int code = 0; code <= 260; ++code) items.push_back({std::to_string(code), "65"});
  for (int code = 1000; code <= 1065; ++code) items.push_back({std::to_string(code), "65"});
  for (const char* code : {"5000", "6000", "1000001", "x", "", "`65", "`5000"}) {
    items.push_back({code, "65"});
  }
  items.push_back({"90", "17"});
  items.push_back({"`90", "17"});
  int nothing = 0;
  int something = 0;
  for (const bool latin : {true, false}) {
    for (const int level : {0, 1, 2}) {  // on the line, exponent, index
      for (const bool ctrl : {false, true}) {
        if (ctrl) desk.UserKeyDown(vk::kLControl);
        for (const char* case_flag : {"0", "1"}) {
          for (const bool history : {true, false}) {
            for (const Item& item : items) {
              if (!history && item.code != "8" && item.code != "1008") continue;
              f.Queue.Clear();
              f.Queue.Append(item.code, case_flag);
              f.Queue.SetQueueCount(1);
              f.Queue.SetPosition(0);
              f.PrevKey = item.prev;
              f.AlphabetMode = latin ? 1 : 0;
              f.ExponentMode = level == 1 ? 1 : 0;
              f.IndexMode = level == 2 ? 1 : 0;
              f.WriterBusy = 0;
              p.g.History.SetHistIndex(history ? 1 : 0);
              p.g.History.Store(0, {.key = "65"});
              p.g.CurX = 500;
              p.g.CurY = 400;
              desk.SetCursorPos(500, 400);
              desk.ActivateWindow(board.id);
              desk.ClearLog();
              const bool told = p.writers.SendsNothing(latin, item.code, case_flag, item.prev);
              try {
                if (latin) {
                  p.writers.WriteSymbolLatin();
                } else {
                  p.writers.WriteSymbolCyrillic();
                }
              } catch (const TickFailure&) {
              }
              host.Advance(400);
              const bool sent = !desk.Transcript().empty();
              EXPECT_EQ(told, !sent)
                  << "item " << item.code << "/" << case_flag << " after " << item.prev
                  << (latin ? ", Latin" : ", Cyrillic") << ", level " << level
                  << (ctrl ? ", Ctrl down" : "") << (history ? "" : ", empty history");
              ++(told ? nothing : something);
              // What the item set going is stopped before the next (Back restarts the key
              // scanner, which is off here).
              for (Timer* t : {&f.Timer2, &f.Timer3, &f.Timer5, &f.Timer4, &f.Timer9, &f.Timer17,
                               &f.timerNovaDrob, &f.Timer0}) {
                t->SetEnabled(false);
              }
              desk.ReleaseHeld();
              for (LimitsDialog* dialog :
                   {static_cast<LimitsDialog*>(&p.form4), static_cast<LimitsDialog*>(&p.form5)}) {
                if (dialog->IsOpen()) dialog->Close();
              }
              f.Timer6.SetEnabled(false);
              f.OneStrokeBar = f.FractionOpen = f.RootPending = 0;
              p.g.BigOperatorStage = 0;
            }
          }
        }
        if (ctrl) desk.UserKeyUp(vk::kLControl);
      }
    }
  }
  // Both kinds are there in numbers: the table is no empty agreement.
  EXPECT_GT(nothing, 500);
  EXPECT_GT(something, 1000);
}

}  // namespace
}  // namespace zembrin
