// The keys the program sends the board (Back's Ctrl+Z, the layout hot keys after a return to the
// board) go out only while the board gets them: it is the active window and no other program
// holds the keyboard. While another program holds it, Back waits in the queue and the history
// keeps its records; while one of the program's own windows is in front, the board is brought
// forward for the Ctrl+Z.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "glyphs/glyph_play.h"

namespace zembrin {
namespace {

struct Scene {
  Scene(const GlyphLibrary& lib, const std::string& folder)
      : p(desk.PlatformWith(clock), lib, folder) {}

  // The program shown and the board in front: the board watch starts writing.
  void Start() {
    p.form1.Show();
    desk.ActivateWindow(board_id);
    clock.Advance(1000);
    ASSERT_TRUE(p.start_stop.Started());
  }
  void Queue(const std::string& code, int times = 1) {
    for (int i = 0; i < times; ++i) p.form1.Queue.Append(code, "0");
  }
  bool QueueDone() const {
    const SymbolQueue& q = p.form1.Queue;
    return !q.HasNext() && p.form1.WriterBusy == 0 && !p.players.Playing();
  }
  // The user types the key on the board's keyboard, as people do.
  void Type(int vk) {
    desk.UserKeyDown(vk);
    clock.Advance(70);
    desk.UserKeyUp(vk);
    clock.Advance(230);
  }
  // The history's keys, oldest first.
  std::vector<std::string> HistoryKeys() const {
    std::vector<std::string> keys;
    for (int i = 0; i < p.g.History.HistIndex(); ++i) keys.push_back(p.g.History.Record(i).key);
    return keys;
  }
  // The program's key events, as "K+162 K-162 ...".
  std::string Keys() const {
    std::string keys;
    for (const SimEvent& e : desk.Log()) {
      if (e.source != EventSource::Program) continue;
      if (e.kind != EventKind::KeyDown && e.kind != EventKind::KeyUp) continue;
      keys += (keys.empty() ? "K" : " K") + std::string(e.kind == EventKind::KeyDown ? "+" : "-") +
              std::to_string(e.vk);
    }
    return keys;
  }

  VirtualTimerHost clock;
  SimDesktop desk{clock, {0, 0, 1600, 900}};
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
  const WindowId board_id = board.id;
  Program p;
};

using BoardKeysTest = AppTest;

// "1" twelve times, then four Backs while another program holds the keyboard: nothing is sent
// and no record goes; once the grab ends, the four come off the board and the history together,
// and the next digit is drawn on clean paper, so that Back takes every stroke away again. A Back
// written lowered ("`8") waits the same.
TEST_F(BoardKeysTest, BackWaitsUntilTheBoardGetsItsCtrlZ) {
  for (const char* back : {"8", "`8"}) {
    SCOPED_TRACE(std::string("Back written as ") + back);
    Scene s(lib, folder.string());
    s.Start();
    if (HasFatalFailure()) return;
    s.Queue("49", 12);
    s.clock.Advance(12 * 1000);
    ASSERT_TRUE(s.QueueDone());
    ASSERT_EQ(s.board.strokes.size(), 12u);
    ASSERT_EQ(s.p.g.History.HistIndex(), 12);

    s.desk.GrabKeyboardByAnother(true);
    s.desk.ClearLog();
    s.Queue(back, 4);
    s.clock.Advance(3000);
    EXPECT_EQ(s.Keys(), "");
    EXPECT_EQ(s.board.strokes.size(), 12u);
    EXPECT_EQ(s.p.g.History.HistIndex(), 12);

    s.desk.GrabKeyboardByAnother(false);
    s.clock.Advance(2000);
    EXPECT_TRUE(s.QueueDone());
    EXPECT_EQ(s.board.strokes.size(), 8u);
    EXPECT_EQ(s.p.g.History.HistIndex(), 8);
    s.Queue("49");
    s.Queue("8", 9);
    s.clock.Advance(10 * 1000);
    EXPECT_TRUE(s.QueueDone());
    EXPECT_TRUE(s.board.strokes.empty()) << s.board.strokes.size() << " strokes stay";
    EXPECT_EQ(s.p.g.History.HistIndex(), 0);
  }
}

// "1 1 1" typed on the board, then the user turns to one of the program's own windows and types
// Backspace, "2", "2" there: the board is brought forward for Back's Ctrl+Z, which takes the last
// 1 off the board as Back takes it out of the history, and the 2s are drawn behind it.
TEST_F(BoardKeysTest, BackWithTheProgramsOwnWindowInFrontBringsTheBoardForward) {
  constexpr int kOne = 49, kTwo = 50;
  struct Case {
    const char* name;
    std::function<void(Scene&)> prepare;  // before "1 1 1"
    std::function<void(Scene&)> turn;     // after it
  } cases[] = {
      {"the main window's title bar clicked", [](Scene&) {},
       [](Scene& s) { s.desk.ActivateWindow(s.p.form1.Handle()); }},
      {"\"Show\" clicked with the pressed-key strip open",
       [](Scene& s) {
         s.p.palette_side.Command38_Click();
         s.desk.ActivateWindow(s.board_id);
       },
       [](Scene& s) {
         s.desk.ActivateWindow(s.p.form1.Handle());
         s.p.palette_side.Command38_Click();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(lib, folder.string());
    s.Start();
    if (HasFatalFailure()) return;
    c.prepare(s);
    const ScreenPoint pen = s.desk.Cursor();  // where the first glyph starts
    for (int i = 0; i < 3; ++i) s.Type(kOne);
    s.clock.Advance(1000);
    ASSERT_EQ(s.board.strokes.size(), 3u);
    c.turn(s);
    ASSERT_NE(s.desk.ForegroundWindow(), s.board_id);
    s.desk.ClearLog();
    s.Type(vk::kBack);
    s.Type(kTwo);
    s.Type(kTwo);
    s.clock.Advance(3000);
    EXPECT_TRUE(s.QueueDone());
    EXPECT_EQ(s.Keys(), "K+162 K+90 K-90 K-162");
    EXPECT_EQ(s.desk.ForegroundWindow(), s.board_id);
    EXPECT_EQ(s.HistoryKeys(), (std::vector<std::string>{"49", "49", "50", "50"}));
    std::vector<std::vector<ScreenPoint>> expected;
    ScreenPoint at = pen;
    for (int table : {13, 13, 15, 15}) {
      const GlyphPlay play = PlayGlyph(lib.At(table), at);
      expected.insert(expected.end(), play.strokes.begin(), play.strokes.end());
      at = play.end;
    }
    std::vector<std::vector<ScreenPoint>> drawn;
    for (const Stroke& stroke : s.board.strokes) drawn.push_back(stroke.points);
    EXPECT_EQ(drawn, expected);
  }
}

// A return to the board while another program holds the keyboard: the click at the pen is made,
// the layout hot keys wait for the grab to end and then go out once.
TEST_F(BoardKeysTest, TheLayoutHotKeysWaitUntilTheBoardGetsThem) {
  Scene s(lib, folder.string());
  s.Start();
  if (HasFatalFailure()) return;
  s.desk.GrabKeyboardByAnother(true);
  s.desk.ClearLog();
  s.p.board_return.ReturnToBoard();
  s.clock.Advance(3000);
  EXPECT_NE(s.desk.Transcript().find(" D "), std::string::npos) << s.desk.Transcript();
  EXPECT_EQ(s.Keys(), "");
  s.desk.GrabKeyboardByAnother(false);
  s.clock.Advance(3000);
  EXPECT_EQ(s.Keys(), "K+162 K+160 K-160 K-162 K+164 K+160 K-160 K-164");
}

}  // namespace
}  // namespace zembrin
