// Leaving in the middle of writing: nothing the program pressed stays down, and the options are
// saved as at a normal exit.
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace zembrin {
namespace {

class ExitTest : public AppTest {
 protected:
  // The board in front and writing started by the board watch, the pen on the board.
  void WriteOnTheBoard() {
    StartProgram();
    desk.ActivateWindow(board.id);
    host.Advance(1000);
    ASSERT_TRUE(Started());
    desk.UserMove(600, 400);
  }

  void Queue(const std::string& code, int times) {
    for (int i = 0; i < times; ++i) {
      p.form1.Queue.Append(code, "0");
    }
  }

  // Runs the clock until a stroke is being drawn.
  void UntilAStrokeIsDown() {
    for (int i = 0; i < 2000 && !desk.IsDown(vk::kLButton); ++i) host.Advance(1);
    ASSERT_TRUE(desk.IsDown(vk::kLButton));
  }

  bool PlayerRunning() const { return p.players.Playing(); }

  int ProgramPresses() const {
    int presses = 0;
    for (const SimEvent& e : desk.Log()) {
      if (e.source == EventSource::Program && e.kind == EventKind::LeftDown) ++presses;
    }
    return presses;
  }

  std::string OptionsLine() const {
    std::ifstream in(folder / "Options.txt");
    std::string line;
    std::getline(in, line);
    return line;
  }

  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
};

TEST_F(ExitTest, ClosingInTheMiddleOfAStrokeLetsGoOfWhatTheProgramHoldsAndSavesTheOptions) {
  WriteOnTheBoard();
  p.form1.F9Key = "1013";
  p.form1.F9Case = "0";
  Queue("77", 3);
  UntilAStrokeIsDown();
  desk.KeyDown(vk::kLControl);  // a key the program holds at that moment
  desk.UserKeyDown(65);         // and one the user holds
  desk.ClearLog();
  p.form1.Close();
  EXPECT_FALSE(desk.IsDown(vk::kLButton));
  EXPECT_FALSE(desk.IsDown(vk::kControl));
  EXPECT_TRUE(desk.IsDown(65));
  EXPECT_FALSE(PlayerRunning());
  EXPECT_EQ(OptionsLine(), "||1013|0|||1|0");
  // No stroke goes on after the exit.
  desk.ClearLog();
  host.Advance(2000);
  EXPECT_EQ(ProgramPresses(), 0);
  EXPECT_FALSE(desk.IsDown(vk::kLButton));
}

TEST_F(ExitTest, AFailedTickLetsGoOfTheGlyphAndStopsWritingWithTheQueueKept) {
  WriteOnTheBoard();
  Queue("77", 3);
  UntilAStrokeIsDown();
  const std::size_t strokes_before = board.strokes.size();
  p.start_stop.StopAfterFault();
  EXPECT_FALSE(desk.IsDown(vk::kLButton));
  EXPECT_FALSE(PlayerRunning());
  EXPECT_FALSE(Started());
  EXPECT_TRUE(p.form1.Frame1.Visible);
  // The glyph in progress was the first item; the two behind it wait.
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 0);
  EXPECT_EQ(p.form1.Queue.List1().ListCount(), 3);
  EXPECT_EQ(p.form1.Queue.QueueCount(), 3);
  // The board still in front, the board watch starts writing again and the queue is written.
  host.Advance(3000);
  EXPECT_TRUE(Started());
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 2);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  EXPECT_GT(board.strokes.size(), strokes_before + 1);
  EXPECT_FALSE(desk.IsDown(vk::kLButton));
}

}  // namespace
}  // namespace zembrin
