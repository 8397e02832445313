/*
 * Runs the same typed keys along two paths, so that tests can compare them. One path plays them to
 * the program on a simulated desktop under a virtual clock and reads the strokes off a recording
 * board. The other sends them through the X server to the real program, with Chromium showing the
 * board. Both use the same key timing, on which the comparison rests. Start comes first, since it
 * fills in the browser, the windows and the process id.
 */
#include "chromium_board_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/program.h"
#include "glyphs/glyph_library.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "platform/x11/ewmh.h"
#include "program_actions.h"
#include "sim/sim_desktop.h"
#include "x_session.h"

// The X headers last: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace zembrin {

using std::chrono::milliseconds;
using std::chrono::seconds;

namespace {

// The strokes the program draws for the keys, typed 500 ms apart from the pen at (200, 200), on
// the simulated desktop.
std::vector<Stroke> Predicted(const std::vector<TypedKey>& keys) {
  VirtualTimerHost host;
  SimDesktop desk(host, {0, 0, kChromiumWidth, kChromiumHeight});
  const GlyphLibrary library = BuildGlyphLibrary();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zembrin_predict";
  std::filesystem::create_directories(folder);
  // A reference to the board that the simulated desktop records on; its strokes are copied out on
  // return, before the desktop goes.
  RecordingBoard& board = desk.AddBoard("Board - Jam - Google", desk.Screen());
  Program p(desk.PlatformWith(host), library, folder.string());
  p.form1.Show();
  desk.ActivateWindow(board.id);
  host.Advance(1500);  // the board watch starts writing
  desk.UserMove(200, 200);
  // Each key takes 40 + 80 + 40 + 340 = 500 ms, shifted or not. Type sleeps for the same steps, so
  // a change here must be made there too.
  for (const TypedKey& key : keys) {
    if (key.shifted) desk.UserKeyDown(vk::kLShift);
    host.Advance(40);
    desk.UserKeyDown(key.vk);
    host.Advance(80);
    desk.UserKeyUp(key.vk);
    host.Advance(40);
    if (key.shifted) desk.UserKeyUp(vk::kLShift);
    host.Advance(340);
  }
  // Virtual time for the program to draw what is still queued after the last key.
  host.Advance(3000);
  return board.strokes;
}

}  // namespace

int PredictedStrokes(const std::vector<TypedKey>& keys) {
  return static_cast<int>(Predicted(keys).size());
}

std::vector<ChromiumBoard::StrokeEnds> PredictedEnds(const std::vector<TypedKey>& keys) {
  std::vector<ChromiumBoard::StrokeEnds> ends;
  for (const Stroke& stroke : Predicted(keys)) {
    // Needs at least one point in the stroke; a stroke of a single point begins and ends at the
    // same place.
    ends.push_back({stroke.points.front(), stroke.points.back()});
  }
  return ends;
}

void ChromiumBoardTest::Start(ScreenPoint at) {
  browser = std::make_unique<ChromiumBoard>(session);
  // A failed assertion leaves only this function, with the window members not yet set, so callers
  // must check for fatal failures themselves.
  ASSERT_EQ(StartWritingOnChromium(session, *desktop, *browser, at, &program), "");
  board = browser->Window();
  main = FindTitle("Zembrin");
  ASSERT_NE(main, 0u);
}

void ChromiumBoardTest::Type(const TypedKey& key) {
  if (key.shifted) desktop->KeyDown(vk::kLShift);
  std::this_thread::sleep_for(milliseconds(40));
  desktop->KeyDown(key.vk);
  std::this_thread::sleep_for(milliseconds(80));
  desktop->KeyUp(key.vk);
  std::this_thread::sleep_for(milliseconds(40));
  if (key.shifted) desktop->KeyUp(vk::kLShift);
  std::this_thread::sleep_for(milliseconds(340));
}

void ChromiumBoardTest::UsersCtrlZ() {
  desktop->KeyDown(vk::kLControl);
  std::this_thread::sleep_for(milliseconds(100));
  desktop->KeyDown(vk::kZ);
  std::this_thread::sleep_for(milliseconds(100));
  desktop->KeyUp(vk::kZ);
  std::this_thread::sleep_for(milliseconds(10));
  desktop->KeyUp(vk::kLControl);
}

void ChromiumBoardTest::MoveTo(ScreenPoint p) {
  desktop->SetCursorPos(p.x, p.y);
  ScreenPoint now;
  ASSERT_TRUE(WaitFor([&] { return desktop->GetCursorPos(now) && now == p; }));
}

void ChromiumBoardTest::ClickAt(ScreenPoint p) {
  // Without the pointer at the target the click would land on something else, so a failed move
  // ends here.
  ASSERT_NO_FATAL_FAILURE(MoveTo(p));
  std::this_thread::sleep_for(milliseconds(100));
  XTestFakeButtonEvent(X(), 1, True, CurrentTime);
  XTestFakeButtonEvent(X(), 1, False, CurrentTime);
  XFlush(X());
}

// The qualified name reaches the free function, which this member's own name would otherwise hide.
WindowId ChromiumBoardTest::ClientAt(ScreenPoint p) { return zembrin::ClientAt(*desktop, p); }

ScreenPoint ChromiumBoardTest::Centre(WindowId window) { return zembrin::Centre(*desktop, window); }

ScreenPoint ChromiumBoardTest::TitleBar(WindowId window) {
  // The extents come as left, right, top, bottom, so item 2 is the title bar's height. With the
  // client's corner at (100, 130), a width of 400 and a top of 30, the result is (300, 115).
  const std::vector<unsigned long> frame =
      PropertyItemsIfThere(X(), static_cast<Window>(window), "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
  const long top = frame.size() == 4 ? static_cast<long>(frame[2]) : 0;
  EXPECT_GT(top, 0) << "no title bar on window " << window;
  XWindowAttributes a{};
  XGetWindowAttributes(X(), static_cast<Window>(window), &a);
  const ScreenPoint corner = OnWindow(*desktop, window, 0, 0);
  return {corner.x + a.width / 2, corner.y - static_cast<int>(top) / 2};
}

bool ChromiumBoardTest::Minimised(WindowId window) {
  return PropertyValueIfThere(X(), static_cast<Window>(window), "WM_STATE",
                              XInternAtom(X(), "WM_STATE", False)) == IconicState;
}

bool ChromiumBoardTest::MainWindowInSight(WindowId* seen) {
  // Each check stores what it found, so after a failure `seen` names the window that was in the
  // way.
  const auto in_sight = [&] { return (*seen = ClientAt(Centre(main))) == main; };
  std::this_thread::sleep_for(milliseconds(300));
  if (!session.WaitForWindows(in_sight, seconds(5))) return false;
  const auto end = std::chrono::steady_clock::now() + milliseconds(1500);
  // Looks again about every 100 ms; one look that finds another window is enough to fail.
  while (std::chrono::steady_clock::now() < end) {
    if (!in_sight()) return false;
    std::this_thread::sleep_for(milliseconds(100));
  }
  return true;
}

void ChromiumBoardTest::Screenshot(const std::string& name) {
  const char* dir = std::getenv("ZEMBRIN_SCREENSHOT_DIR");
  if (dir == nullptr) return;
  CommandOutput("import -window root -display " + session.Display() + " " + dir + "/" + name +
                ".png");
}

}  // namespace zembrin
