// "The screen" on X11 is the primary monitor, or the whole screen when there is none.
#include "platform/x11/primary_monitor.h"

#include <gtest/gtest.h>

namespace zembrin {
namespace {

bool Same(const ScreenRect& a, const ScreenRect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

TEST(PrimaryMonitor, IsThePrimaryOfTheMonitorsOrTheWholeScreen) {
  const ScreenRect whole{0, 0, 3200, 1200};
  const Monitor left{{0, 0, 1280, 1024}, false};
  const Monitor right{{1280, 0, 1920, 1200}, false};
  const Monitor right_primary{{1280, 0, 1920, 1200}, true};
  const Monitor left_primary{{0, 0, 1280, 1024}, true};
  const Monitor empty_primary{{0, 0, 0, 0}, true};
  struct Case {
    const char* what;
    std::vector<Monitor> monitors;
    ScreenRect expected;
  } cases[] = {
      {"no monitors", {}, whole},
      {"none primary", {left, right}, whole},
      {"the right one primary", {left, right_primary}, right_primary.rect},
      {"the left one primary, listed last", {right, left_primary}, left_primary.rect},
      {"an empty primary", {empty_primary, right}, whole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Same(PrimaryMonitor(c.monitors, whole), c.expected));
  }
}

}  // namespace
}  // namespace zembrin
