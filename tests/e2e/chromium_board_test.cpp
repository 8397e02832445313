// The real program beside the board page in a real browser (Chromium, as an app window): every
// stroke of two-stroke glyphs reaches the page, the user's own Ctrl+Z takes the whole symbol away
// every time, the main window stays in sight in front of the board the browser itself shows full
// screen, Back and the result bar's "=" act on the page, and the integral dialog beside it cannot
// be minimised.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "chromium_board_fixture.h"
#include "glyphs/glyph_library.h"
#include "glyphs/glyph_play.h"
#include "platform/x11/ewmh.h"
#include "program_actions.h"
#include "x_session.h"

// The X headers last: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zembrin {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Ten each of Shift+A, k, j, ":", "?" and the palette's integral sign, a line each: every stroke
// of every glyph reaches the page, the second of a two-stroke glyph too.
TEST_F(ChromiumBoardTest, EveryStrokeOfTenTwoStrokeGlyphsReachesThePage) {
  ASSERT_NO_FATAL_FAILURE(Start({120, 130}));
  struct Case {
    const char* name;
    TypedKey key;
  };
  const Case keys[] = {
      {"Shift+A", {65, true}}, {"k", {75}}, {":", {186, true}}, {"?", {191, true}}, {"j", {74}},
  };
  for (const Case& c : keys) {
    SCOPED_TRACE(c.name);
    const int before = browser->SettledStrokes(0, milliseconds(600));
    const std::vector<TypedKey> ten(10, c.key);
    for (const TypedKey& key : ten) Type(key);
    const int expected = PredictedStrokes(ten);
    ASSERT_EQ(expected % 20, 0) << "not two strokes a glyph: " << expected;
    // The last glyph ends within a second of its key.
    EXPECT_EQ(browser->SettledStrokes(0, milliseconds(1000)) - before, expected);
    Type({vk::kReturn});
  }
  Screenshot("chromium_two_stroke_glyphs");

  // The integral sign from the palette: the click puts the cursor back on the pen, which draws it.
  SCOPED_TRACE("integral");
  const GlyphLibrary library = BuildGlyphLibrary();
  const int per_sign = static_cast<int>(PlayGlyph(library.At(216), {0, 0}).strokes.size());
  ASSERT_EQ(per_sign, 2);
  const ScreenPoint integral = MainControl(*desktop, main, "Command56");
  const int before = browser->SettledStrokes(0, milliseconds(600));
  for (int i = 1; i <= 10; ++i) {
    const int drawn = browser->Strokes();
    ASSERT_NO_FATAL_FAILURE(ClickAt(integral));
    // The sign is drawn once the cursor rests on the pen; the next click waits until it is.
    ASSERT_TRUE(WaitFor([&] { return browser->Strokes() > drawn; }, seconds(5)))
        << "no integral sign drawn after click " << i;
    browser->SettledStrokes(0, milliseconds(500));
    ASSERT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == board; }, seconds(3)));
  }
  EXPECT_EQ(browser->Strokes() - before, 10 * per_sign);
  Screenshot("chromium_integrals");
}

// The user's own Ctrl+Z, four times in a row, each after a symbol: over a one-stroke "1" and a
// two-stroke "x", it takes the whole symbol off the page every time and draws nothing.
TEST_F(ChromiumBoardTest, TheUsersCtrlZTakesTheWholeSymbolAwayEveryTime) {
  ASSERT_NO_FATAL_FAILURE(Start({200, 200}));
  for (const auto& [name, vk] : {std::pair{"1", 49}, std::pair{"x", 88}}) {
    const int strokes = PredictedStrokes({{vk}});
    ASSERT_GT(strokes, 0);
    for (int round = 1; round <= 4; ++round) {
      SCOPED_TRACE(std::string("\"") + name + "\", round " + std::to_string(round));
      const int before = browser->SettledStrokes(0, milliseconds(500));
      Type({vk});
      ASSERT_TRUE(browser->WaitForStrokes(before + strokes, seconds(5)))
          << "the symbol was not drawn: " << browser->Strokes() - before << " strokes";
      std::this_thread::sleep_for(milliseconds(300));
      UsersCtrlZ();
      // The program acts within its key scanner's pause of a second and a half.
      std::this_thread::sleep_for(milliseconds(3000));
      EXPECT_EQ(browser->Strokes(), before) << "strokes of the symbol left, or new ones drawn";
    }
  }
}

// F11 pressed on the board: the browser itself shows it full screen. The main window stays in
// sight in front of it without the board being activated again; after F11 twice more and a turn
// to another window and back it is again in front; a minimise of the main window leaves the
// board as it is.
TEST_F(ChromiumBoardTest, TheMainWindowStaysInFrontOfTheBoardTheBrowserShowsFullScreen) {
  ASSERT_NO_FATAL_FAILURE(Start({200, 200}));
  const int before = browser->Strokes();
  Type({122});  // F11, to the browser
  ASSERT_TRUE(session.WaitForWindows([&] { return session.FullScreen(board); }))
      << "the browser did not go full screen";
  WindowId seen = 0;
  EXPECT_TRUE(MainWindowInSight(&seen))
      << "at the main window's centre: " << seen << " (main " << main << ", board " << board << ")";
  Screenshot("chromium_full_screen_" + session.WindowManager());
  EXPECT_EQ(desktop->ForegroundWindow(), board);
  // Writing goes on on the full-screen board; F11 drew nothing.
  Type({49});
  EXPECT_TRUE(browser->WaitForStrokes(before + PredictedStrokes({{49}}), seconds(5)))
      << browser->Strokes() - before << " strokes";

  // F11 twice: out of full screen and in again.
  Type({122});
  ASSERT_TRUE(session.WaitForWindows([&] { return !session.FullScreen(board); }));
  EXPECT_TRUE(MainWindowInSight(&seen)) << "out of full screen, at its centre: " << seen;
  Type({122});
  ASSERT_TRUE(session.WaitForWindows([&] { return session.FullScreen(board); }));
  EXPECT_TRUE(MainWindowInSight(&seen)) << "full screen again, at its centre: " << seen;

  // The user turns to another window and back to the board: the main window steps aside and
  // comes back in front of the full-screen board.
  session.Spawn({ZEMBRIN_TEST_BOARD, TestFile("chromium_other.txt"), "Notes"});
  const WindowId other = session.WaitForWindowTitled(*desktop, "Notes");
  ASSERT_NE(other, 0u);
  desktop->ActivateWindow(other);
  ASSERT_TRUE(session.WaitForWindows([&] { return Minimised(main); }));
  desktop->ActivateWindow(board);
  ASSERT_TRUE(session.WaitForWindows([&] { return !Minimised(main); }));
  EXPECT_TRUE(session.FullScreen(board));
  EXPECT_TRUE(MainWindowInSight(&seen)) << "back at the board, at its centre: " << seen;

  // A minimise of the main window, asked by a client, takes only the main window.
  XIconifyWindow(X(), static_cast<Window>(main), DefaultScreen(X()));
  XFlush(X());
  ASSERT_TRUE(session.WaitForWindows([&] { return Minimised(main); }));
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_FALSE(Minimised(board)) << "the board was minimised with the main window";
  EXPECT_TRUE(session.FullScreen(board));
}

// Back takes the last symbol's strokes off the page, both strokes of an "x"; "12+30" framed with
// the right button and "=" written after it, the result bar's "=" clicks at the pen and writes 42.
TEST_F(ChromiumBoardTest, BackAndTheResultBarsEqualsActOnThePage) {
  ASSERT_NO_FATAL_FAILURE(Start({400, 300}));
  for (int key : {49, 50, 107, 51, 48}) Type({key});
  const int written = browser->SettledStrokes(1);
  ASSERT_EQ(written, PredictedStrokes({{49}, {50}, {107}, {51}, {48}}));
  Type({88});
  ASSERT_TRUE(browser->WaitForStrokes(written + PredictedStrokes({{88}}), seconds(5)));
  Type({vk::kBack});
  EXPECT_TRUE(browser->WaitForStrokes(written, seconds(5)))
      << "after Back: " << browser->Strokes() << " strokes of " << written;

  const ScreenPoint release{520, 320};
  FrameWithRightButton(*desktop, {390, 285}, release);
  ASSERT_FALSE(HasFatalFailure());
  // The evaluation brings the cursor back to where the 0 ended; then "=" is written there.
  ScreenPoint at;
  ASSERT_TRUE(WaitFor([&] { return desktop->GetCursorPos(at) && at != release; }));
  std::this_thread::sleep_for(milliseconds(600));
  Type({187});
  const int before_click = browser->SettledStrokes(written + 1);
  Screenshot("chromium_before_result");

  const ScreenPoint equals = MainControl(*desktop, main, "Command17");
  ASSERT_NO_FATAL_FAILURE(ClickAt(equals));
  // A dot where the board is clicked at the pen, then the 4 and the 2.
  const int result = 1 + PredictedStrokes({{52}, {50}});
  EXPECT_TRUE(browser->WaitForStrokes(before_click + result, seconds(10)))
      << browser->Strokes() - before_click << " strokes after the click, " << result << " expected";
  EXPECT_EQ(browser->SettledStrokes(), before_click + result);
  Screenshot("chromium_result");
}

// The definite integral dialog beside the board: the window manager offers it no minimise and no
// maximise, only a close; one minimised all the same, at a client's request, comes back; once it
// is closed and the user is back at the board, writing goes on on the page.
TEST_F(ChromiumBoardTest, TheIntegralDialogCannotBeMinimisedAndWritingGoesOnAfterIt) {
  ASSERT_NO_FATAL_FAILURE(Start({400, 300}));
  ASSERT_NO_FATAL_FAILURE(ClickAt(MainControl(*desktop, main, "Command58")));
  WindowId dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = FindTitle("Definite integral")) != 0; }, seconds(15)));
  ASSERT_TRUE(session.WaitUntilShown(dialog));
  // The window manager may settle the actions a moment after it maps the window.
  std::this_thread::sleep_for(milliseconds(500));
  const std::vector<unsigned long> actions =
      PropertyItemsIfThere(X(), static_cast<Window>(dialog), "_NET_WM_ALLOWED_ACTIONS", XA_ATOM);
  for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                             "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
    EXPECT_EQ(std::count(actions.begin(), actions.end(), XInternAtom(X(), action, False)), 0)
        << action;
  }
  EXPECT_EQ(
      std::count(actions.begin(), actions.end(), XInternAtom(X(), "_NET_WM_ACTION_CLOSE", False)),
      1);
  Screenshot("chromium_integral_dialog_" + session.WindowManager());

  XIconifyWindow(X(), static_cast<Window>(dialog), DefaultScreen(X()));
  XFlush(X());
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_TRUE(session.WaitForWindows([&] { return !Minimised(dialog); }, seconds(5)))
      << "the minimised dialog did not come back";

  const int before = browser->SettledStrokes(0, milliseconds(500));
  SendToRoot(X(), static_cast<Window>(dialog), "_NET_CLOSE_WINDOW", CurrentTime, 2);
  XFlush(X());
  ASSERT_TRUE(WaitFor([&] { return FindTitle("Definite integral") == 0; }, seconds(5)));
  // The user turns to the board again.
  desktop->ActivateWindow(board);
  ASSERT_TRUE(
      session.WaitForWindows([&] { return desktop->ForegroundWindow() == board; }, seconds(10)));
  const int closed = browser->SettledStrokes(before, milliseconds(800));
  Type({49});
  EXPECT_TRUE(browser->WaitForStrokes(closed + PredictedStrokes({{49}}), seconds(5)))
      << browser->Strokes() - closed << " strokes after the dialog closed";
}

}  // namespace
}  // namespace zembrin
