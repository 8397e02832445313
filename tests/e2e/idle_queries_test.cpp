// The program waiting on the real desktop with the pointer standing still asks the X server
// nothing: the key state, the window list, the titles, the active window and the hover watch's
// pointer its timers ask for on every tick come from what the X11 desktop keeps from events. The
// kept answers follow every change; the pointer, which another client may warp without an event,
// is asked for at each reading that places something, and the hover watch asks again after any
// motion or button.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "app/program.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "platform/x11/x11_desktop.h"
#include "sim/sim_desktop.h"
#include "x_session.h"
// The X headers last: they define macros (None, Status, Frame ...) that clash with the program's
// names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace zembrin {
namespace {

// Another program's window, made and changed through a connection of its own.
class OtherWindow {
 public:
  explicit OtherWindow(const char* title) : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 50, 50, 300, 200, 0, 0,
                                  0xFFFFFF);
    XStoreName(display_, window_, title);
    XMapWindow(display_, window_);
    XSync(display_, False);
  }
  ~OtherWindow() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;

  bool Ok() const { return display_ != nullptr; }
  WindowId Id() const { return window_; }
  void Rename(const char* title) {
    XStoreName(display_, window_, title);
    XSync(display_, False);
  }
  // The user's hand on the mouse: a move of the pointer from elsewhere.
  void MovePointer(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
  }
  // A tool moving the pointer: a warp, which sends no raw motion.
  void WarpPointer(int x, int y) {
    XWarpPointer(display_, 0, DefaultRootWindow(display_), 0, 0, 0, 0, x, y);
    XSync(display_, False);
  }
  // A click of the middle button, which nothing here acts on.
  void Click() {
    XTestFakeButtonEvent(display_, 2, True, CurrentTime);
    XTestFakeButtonEvent(display_, 2, False, CurrentTime);
    XSync(display_, False);
  }
  void Destroy() {
    XDestroyWindow(display_, window_);
    XSync(display_, False);
  }

 private:
  Display* display_;
  Window window_ = 0;
};

// Waits until `requests` (what one round of queries sent) has stayed at `expected` for half a
// second.
bool Quiet(const std::function<unsigned long()>& requests, unsigned long expected = 0) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point quiet_since = Clock::now();
  return WaitFor(
      [&] {
        if (requests() != expected) quiet_since = Clock::now();
        return Clock::now() - quiet_since >= std::chrono::milliseconds(500);
      },
      std::chrono::seconds(20));
}

class IdleQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.Ok()) << session.Error();
    std::string why;
    desktop = X11Desktop::Open(&why);
    ASSERT_NE(desktop, nullptr) << why;
    folder = std::filesystem::path(TestFile("zembrin_idle_queries"));
    std::filesystem::create_directories(folder);
    const std::string strokes = (folder / "strokes.txt").string();
    std::remove(strokes.c_str());
    ASSERT_GT(session.Spawn({ZEMBRIN_TEST_BOARD, strokes, "Lesson - Jam - Google"}), 0);
    ASSERT_NE(board = session.WaitForWindowTitled(*desktop, "Jam - Google"), 0u);
  }

  // The requests the program's ticks send over `ms` of its time.
  unsigned long RequestsOver(std::int64_t ms) {
    const unsigned long before = XNextRequest(desktop->display());
    host.Advance(ms);
    return XNextRequest(desktop->display()) - before;
  }

  // Lets the program look once at everything, then waits until the desktop has settled (the
  // window manager done with the windows): half a second of real time in which its ticks send
  // nothing.
  void Settle() {
    host.Advance(2000);
    Quiet([&] { return RequestsOver(100); });
  }

  // The X11 desktop for everything the ticks ask; the windows, dialogs and capture of a
  // simulated desktop, which ask the X server nothing.
  Platform PlatformOnX() { return {*desktop, host, no_windows, no_windows.dialogs, no_windows}; }

  XSession session;
  std::unique_ptr<X11Desktop> desktop;
  std::filesystem::path folder;
  WindowId board = 0;
  VirtualTimerHost host;
  SimDesktop no_windows{host, {0, 0, 1280, 800}};
  const GlyphLibrary library = BuildGlyphLibrary();
};

TEST_F(IdleQueriesTest, NotStartedTheTicksSendNothing) {
  // Another window in front: the board watch finds the board but does not start.
  OtherWindow notes("Notes");
  ASSERT_TRUE(notes.Ok());
  desktop->ActivateWindow(notes.Id());
  ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == notes.Id(); }));
  Program program(PlatformOnX(), library, folder.string());
  program.form1.Show();
  Settle();
  ASSERT_EQ(program.g.TargetWindow, board);
  ASSERT_FALSE(program.start_stop.Started());
  // Ten seconds of ticks: 500 of each 20 ms timer, 200 of the hover watch, ten board scans.
  EXPECT_EQ(RequestsOver(10'000), 0u);
  EXPECT_FALSE(program.start_stop.Started());
}

TEST_F(IdleQueriesTest, StartedAndWaitingForKeysTheTicksSendNothing) {
  Program program(PlatformOnX(), library, folder.string());
  program.form1.Show();
  desktop->ActivateWindow(board);
  ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == board; }));
  Settle();
  ASSERT_TRUE(program.start_stop.Started());
  // Ten seconds of ticks, the key scan of every code among them.
  EXPECT_EQ(RequestsOver(10'000), 0u);
  EXPECT_TRUE(program.start_stop.Started());
}

// The hover watch finds the pointer where it is after every way of moving it: the user's hand,
// the program's own move, and a warp by another client once any button or motion follows it.
TEST_F(IdleQueriesTest, TheHoverWatchFollowsThePointer) {
  OtherWindow notes("Notes");
  ASSERT_TRUE(notes.Ok());
  desktop->ActivateWindow(notes.Id());
  ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == notes.Id(); }));
  Program program(PlatformOnX(), library, folder.string());
  program.form1.Show();
  Settle();
  const auto hover_reaches = [&](ScreenPoint where) {
    return WaitFor([&] {
      host.Advance(50);
      return program.g.HoverX == where.x && program.g.HoverY == where.y;
    });
  };
  struct Move {
    const char* how;
    std::function<void()> move;
    ScreenPoint where;
  } moves[] = {
      {"moved from elsewhere", [&] { notes.MovePointer(123, 234); }, {123, 234}},
      {"moved by the program", [&] { desktop->SetCursorPos(321, 432); }, {321, 432}},
      {"warped onto another window", [&] { notes.WarpPointer(200, 100); }, {200, 100}},
      {"warped off it", [&] { notes.WarpPointer(500, 600); }, {500, 600}},
      {"warped, then a click",
       [&] {
         notes.WarpPointer(222, 111);
         notes.Click();
       },
       {222, 111}},
      {"warped, then moved by one pixel",
       [&] {
         notes.WarpPointer(400, 300);
         notes.MovePointer(401, 300);
       },
       {401, 300}},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.how);
    m.move();
    EXPECT_TRUE(hover_reaches(m.where));
    // Standing still again, it is asked for no more.
    EXPECT_TRUE(Quiet([&] { return RequestsOver(100); }));
  }
}

// What the desktop keeps is what a query would find: each change is seen at the next query.
TEST_F(IdleQueriesTest, TheKeptAnswersFollowEveryChange) {
  OtherWindow notes("Notes");
  ASSERT_TRUE(notes.Ok());
  ASSERT_TRUE(session.WaitForWindows([&] { return FindWindowTitled(*desktop, "Notes") != 0; }));
  // Asked again and again while nothing changes, they are kept: nothing is sent but the one
  // pointer query.
  ScreenPoint point;
  EXPECT_TRUE(Quiet(
      [&] {
        const unsigned long before = XNextRequest(desktop->display());
        for (WindowId w : desktop->TopLevelWindows()) {
          desktop->WindowExists(w);
          desktop->WindowTitle(w);
          desktop->ShownFullScreen(w);
        }
        desktop->GetCursorPos(point);
        desktop->ForegroundWindow();
        return XNextRequest(desktop->display()) - before;
      },
      1));

  // The pointer moved by the user, by the program, and warped by another client: each read
  // finds it where it is now.
  notes.MovePointer(123, 234);
  ASSERT_TRUE(desktop->GetCursorPos(point));
  EXPECT_EQ(point, (ScreenPoint{123, 234}));
  desktop->SetCursorPos(321, 432);
  ASSERT_TRUE(desktop->GetCursorPos(point));
  EXPECT_EQ(point, (ScreenPoint{321, 432}));
  notes.WarpPointer(222, 111);
  ASSERT_TRUE(desktop->GetCursorPos(point));
  EXPECT_EQ(point, (ScreenPoint{222, 111}));
  // A new title.
  notes.Rename("Notes - renamed");
  EXPECT_TRUE(WaitFor([&] { return desktop->WindowTitle(notes.Id()) == "Notes - renamed"; }));
  // Shown full screen by the window manager, and back.
  EXPECT_FALSE(desktop->ShownFullScreen(notes.Id()));
  session.ShowFullScreen(notes.Id());
  EXPECT_TRUE(session.WaitForWindows([&] { return desktop->ShownFullScreen(notes.Id()); }));
  session.LeaveFullScreen(notes.Id());
  EXPECT_TRUE(session.WaitForWindows([&] { return !desktop->ShownFullScreen(notes.Id()); }));
  // Another window in front, then the board.
  desktop->ActivateWindow(notes.Id());
  EXPECT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == notes.Id(); }));
  desktop->ActivateWindow(board);
  EXPECT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == board; }));
  EXPECT_TRUE(session.WaitForWindows([&] { return desktop->TopLevelWindows().front() == board; }));
  // A window that goes away.
  const WindowId gone = notes.Id();
  EXPECT_TRUE(desktop->WindowExists(gone));
  notes.Destroy();
  EXPECT_TRUE(session.WaitForWindows([&] { return !desktop->WindowExists(gone); }));
  EXPECT_TRUE(session.WaitForWindows([&] {
    const std::vector<WindowId> now = desktop->TopLevelWindows();
    return std::find(now.begin(), now.end(), gone) == now.end();
  }));
  EXPECT_EQ(desktop->WindowTitle(gone), "");
  // A window that comes.
  OtherWindow later("Later");
  ASSERT_TRUE(later.Ok());
  EXPECT_TRUE(
      session.WaitForWindows([&] { return FindWindowTitled(*desktop, "Later") == later.Id(); }));
}

}  // namespace
}  // namespace zembrin
