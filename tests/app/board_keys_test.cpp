// The keys the program sends the board (Back's Ctrl+Z, the layout hot keys after a return to the
// board) go out only while the board gets them: it is the active window and no other program
// holds the keyboard. Until then Back waits in the queue and the history keeps its records.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app_fixture.h"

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
    return !q.HasNext() && p.form1.WriterBusy == 0 &&
           !p.players.Playing();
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

// "1" twelve times, then four Backs while the keyboard does not reach the board: nothing is sent
// and no record goes; once it does, the four come off the board and the history together, and the
// next digit is drawn on clean paper, so that Back takes every stroke away again.
TEST_F(BoardKeysTest, BackWaitsUntilTheBoardGetsItsCtrlZ) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> take;
    std::function<void(Scene&)> give_back;
  } cases[] = {
      {"another program holds the keyboard grab",
       [](Scene& s) { s.desk.GrabKeyboardByAnother(true); },
       [](Scene& s) { s.desk.GrabKeyboardByAnother(false); }},
      {"the program's main window is active",
       [](Scene& s) { s.desk.ActivateWindow(s.p.form1.Handle()); },
       [](Scene& s) { s.desk.ActivateWindow(s.board_id); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(lib, folder.string());
    s.Start();
    if (HasFatalFailure()) return;
    s.Queue("49", 12);
    s.clock.Advance(12 * 1000);
    ASSERT_TRUE(s.QueueDone());
    ASSERT_EQ(s.board.strokes.size(), 12u);
    ASSERT_EQ(s.p.g.History.HistIndex(), 12);

    c.take(s);
    s.desk.ClearLog();
    s.Queue("8", 4);
    s.clock.Advance(3000);
    EXPECT_EQ(s.Keys(), "");
    EXPECT_EQ(s.board.strokes.size(), 12u);
    EXPECT_EQ(s.p.g.History.HistIndex(), 12);

    c.give_back(s);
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
