// Beside the board page in a real browser, the program's history keeps to what the page holds:
// a symbol typed while the pen stood on the main window's title bar, which never reached the page,
// is not undone there; Back typed with the main window active takes its symbol off the page and
// the symbols typed after it are written; and the user's own Ctrl+Z after Enter leaves the history
// and the page in step, so every Back after it takes exactly its symbol's strokes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "chromium_board_fixture.h"
#include "platform/x11/ewmh.h"
#include "x_session.h"

// The X headers last: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zembrin {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr TypedKey kOne{49};
constexpr TypedKey kTwo{50};
constexpr TypedKey kThree{51};
constexpr TypedKey kSeven{55};
constexpr TypedKey kEight{56};
constexpr TypedKey kX{88};
constexpr TypedKey kBack{vk::kBack};
constexpr TypedKey kEnter{vk::kReturn};

class ChromiumHistoryTest : public ChromiumBoardTest {
 protected:
  // The user clicks the main window's title bar, `above` pixels above its client area (in the
  // middle of the bar when 0), and leaves the pointer there: the main window is the active one.
  void ClickMainWindowsTitleBar(int above = 0) {
    ScreenPoint at = TitleBar(main);
    if (above > 0) at.y = OnWindow(*desktop, main, 0, 0).y - above;
    ASSERT_NO_FATAL_FAILURE(ClickAt(at));
    ASSERT_TRUE(
        session.WaitForWindows([&] { return desktop->ForegroundWindow() == main; }, seconds(5)))
        << "the main window did not become active";
  }
};

// "1" and "2" on the board; the title bar of the main window clicked, "7" typed with the pointer
// left there; the pointer moved to the board and "8" typed; then Back twice: the 8 goes, and the
// 7, which never reached the page, takes nothing with it: the 1 and the 2 stay.
TEST_F(ChromiumHistoryTest, ASymbolThatNeverReachedThePageIsNotUndoneThere) {
  ASSERT_NO_FATAL_FAILURE(Start({200, 300}));
  Type(kOne);
  Type(kTwo);
  const int one_two = PredictedStrokes({kOne, kTwo});
  ASSERT_EQ(browser->SettledStrokes(one_two), one_two);

  // Low on the title bar: the 7, which starts 15 pixels above the pen, starts on it too.
  const std::vector<unsigned long> frame =
      PropertyItemsIfThere(X(), static_cast<Window>(main), "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
  ASSERT_EQ(frame.size(), 4u);
  ASSERT_GT(frame[2], 3u + 15u) << "the title bar is too low for the 7 to start on it";
  ASSERT_NO_FATAL_FAILURE(ClickMainWindowsTitleBar(3));
  Type(kSeven);
  const int after_seven = browser->SettledStrokes(one_two);
  ASSERT_NO_FATAL_FAILURE(MoveTo({300, 500}));
  std::this_thread::sleep_for(milliseconds(300));
  Type(kEight);
  const int after_eight = browser->SettledStrokes(after_seven);
  Screenshot("chromium_seven_on_the_title_bar");
  Type(kBack);
  Type(kBack);
  const int left = browser->SettledStrokes();
  std::printf("1 2: %d strokes, after 7 on the title bar: %d, after 8: %d, after Back twice: %d\n",
              one_two, after_seven, after_eight, left);
  EXPECT_EQ(after_seven, one_two) << "the 7 reached the page";
  EXPECT_EQ(after_eight - after_seven, PredictedStrokes({kEight})) << "the 8 was not written";
  EXPECT_EQ(left, one_two) << "after Back twice: " << left << " strokes, the 1 and the 2 have "
                           << one_two;
}

// "1 1 1" on the board; the title bar of the main window clicked, then Backspace, "2", "2" typed
// with the main window active: the last 1 goes and both 2s are written, without the user
// turning to the board.
TEST_F(ChromiumHistoryTest, BackTypedWithTheMainWindowActiveIsCarriedOut) {
  ASSERT_NO_FATAL_FAILURE(Start({200, 300}));
  for (int i = 0; i < 3; ++i) Type(kOne);
  const int ones = PredictedStrokes({kOne, kOne, kOne});
  ASSERT_EQ(browser->SettledStrokes(ones), ones);

  ASSERT_NO_FATAL_FAILURE(ClickMainWindowsTitleBar());
  Type(kBack);
  Type(kTwo);
  Type(kTwo);
  const int expected = PredictedStrokes({kOne, kOne, kTwo, kTwo});
  const bool reached = browser->WaitForStrokes(expected, seconds(10));
  const int now = browser->SettledStrokes();
  Screenshot("chromium_back_with_the_main_window_active");
  std::printf("1 1 1: %d strokes; Back, 2, 2 with the main window active: %d (%d expected)\n", ones,
              now, expected);
  EXPECT_TRUE(reached) << "the page never held 1 1 2 2";
  EXPECT_EQ(now, expected) << "1 1 2 2 is " << expected << " strokes";
}

// "3 x 1", Enter, then the user's own Ctrl+Z, which takes the 1's stroke off the page: the
// history follows, and each Back after it takes exactly the strokes of the symbol before: the
// x's two, then the 3's, and the page ends empty.
TEST_F(ChromiumHistoryTest, AfterTheUsersCtrlZOverEnterEachBackTakesExactlyItsSymbol) {
  ASSERT_NO_FATAL_FAILURE(Start({200, 300}));
  for (const TypedKey& key : {kThree, kX, kOne, kEnter}) Type(key);
  const int three = PredictedStrokes({kThree});
  const int three_x = PredictedStrokes({kThree, kX});
  const int all = PredictedStrokes({kThree, kX, kOne});
  ASSERT_EQ(all - three_x, 1) << "the 1 is not one stroke";
  ASSERT_EQ(browser->SettledStrokes(all), all);

  UsersCtrlZ();
  // The program acts within its key scanner's pause of a second and a half.
  std::this_thread::sleep_for(milliseconds(3000));
  struct Step {
    const char* after;
    int strokes;
  };
  const std::vector<Step> steps = {
      {"the user's Ctrl+Z", three_x}, {"a Back", three}, {"a second Back", 0}};
  bool first = true;
  for (const Step& step : steps) {
    if (!first) Type(kBack);
    first = false;
    const int now = browser->SettledStrokes(0, milliseconds(1500));
    std::printf("after %s: %d strokes (%d expected)\n", step.after, now, step.strokes);
    EXPECT_EQ(now, step.strokes) << "after " << step.after;
  }
  // Nothing is left to undo: writing goes on.
  Type(kOne);
  EXPECT_TRUE(browser->WaitForStrokes(PredictedStrokes({kOne}), seconds(5)))
      << browser->Strokes() << " strokes after a last 1";
}

}  // namespace
}  // namespace zembrin
