// Whether the program's press may go, as timelines of what the server told and when (ms).
#include "platform/input/press_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembrin {
namespace {

constexpr WindowId kBoard = 0x100;
constexpr WindowId kOther = 0x200;

// One step at a time `at`: "check free" / "check grabbed" (the check before a press, finding the
// pointer free or grabbed by another client; a press follows when it lets it through), "release"
// (the program's release), "taken away" and "ungrab" (crossings in grab and ungrab mode), "user
// press". `window` is the window under the cursor at a check.
struct Step {
  int at;
  std::string what;
  WindowId window = kBoard;
};

// The checks' answers, "y" or "n" each.
std::string Answers(const std::vector<Step>& steps) {
  PressGuard guard;
  std::string answers;
  for (const Step& s : steps) {
    if (s.what == "check free" || s.what == "check grabbed") {
      const bool may = guard.MayPress(s.window, s.what == "check grabbed", s.at);
      answers += may ? 'y' : 'n';
      if (may) guard.ProgramPressed();
    } else if (s.what == "release") {
      guard.ProgramReleased(s.at);
    } else if (s.what == "taken away") {
      guard.GrabTookPointerAway();
    } else if (s.what == "ungrab") {
      guard.GrabEnded();
    } else if (s.what == "user press") {
      guard.UserPressed();
    }
  }
  return answers;
}

struct Timeline {
  const char* name;
  std::vector<Step> steps;
  const char* answers;
};

class PressGuardTimelineTest : public testing::TestWithParam<Timeline> {};

TEST_P(PressGuardTimelineTest, ThePressGoesOnlyWhereTheBoardGetsIt) {
  EXPECT_EQ(Answers(GetParam().steps), GetParam().answers) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, PressGuardTimelineTest,
    testing::Values(
        Timeline{"a free pointer", {{0, "check free"}, {40, "release"}, {60, "check free"}}, "yy"},
        // The browser still holds the grab it took with the program's press, 1 to 13 ms after
        // the release; the next stroke starts into it.
        Timeline{"the board's hold after the release",
                 {{0, "check free"},
                  {40, "release"},
                  {45, "check grabbed"},
                  {85, "release"},
                  {90, "check free"}},
                 "yyy"},
        Timeline{"the board's hold over two strokes of one glyph",
                 {{0, "check free"},
                  {40, "release"},
                  {42, "check grabbed"},
                  {80, "release"},
                  {82, "check grabbed"}},
                 "yyy"},
        // A menu of another program grabs after the release: the pointer leaves the board in
        // grab mode.
        Timeline{"a menu that grabs after the release",
                 {{0, "check free"},
                  {40, "release"},
                  {60, "taken away"},
                  {80, "check grabbed"},
                  {100, "check grabbed"},
                  {300, "ungrab"},
                  {320, "check free"}},
                 "ynny"},
        Timeline{"a menu that grabs and lets go, each time after the release",
                 {{0, "check free"},
                  {40, "release"},
                  {60, "taken away"},
                  {80, "check grabbed"},
                  {90, "ungrab"},
                  {100, "check free"},
                  {140, "release"},
                  {150, "taken away"},
                  {160, "check grabbed"}},
                 "ynyn"},
        // A grab of five seconds: checks every 150 ms never let a press through, even within
        // the moment after a release.
        Timeline{"a five second grab",
                 {{0, "check free"},
                  {40, "release"},
                  {50, "taken away"},
                  {60, "check grabbed"},
                  {210, "check grabbed"},
                  {4950, "check grabbed"},
                  {5050, "ungrab"},
                  {5060, "check free"}},
                 "ynnny"},
        // No crossing told of it: the grab is taken for the board's only for a moment.
        Timeline{"a grab no crossing told of, long after the release",
                 {{0, "check free"}, {40, "release"}, {400, "check grabbed"}},
                 "yn"},
        // A press let through into a grab does not make the moment last: the hold is not renewed
        // press after press.
        Timeline{"presses into a grab do not renew the moment",
                 {{0, "check free"},
                  {40, "release"},
                  {60, "check grabbed"},
                  {100, "release"},
                  {200, "check grabbed"},
                  {240, "release"},
                  {300, "check grabbed"}},
                 "yyyn"},
        Timeline{"a press held back ends the hold",
                 {{0, "check free"},
                  {40, "release"},
                  {41, "taken away"},
                  {50, "check grabbed"},
                  {60, "ungrab"},
                  {70, "check grabbed"}},
                 "ynn"},
        Timeline{"the user's press ends the hold",
                 {{0, "check free"}, {40, "release"}, {45, "user press"}, {50, "check grabbed"}},
                 "yn"},
        Timeline{"a hold of another window is not the board's",
                 {{0, "check free", kOther}, {40, "release"}, {45, "check grabbed"}},
                 "yn"},
        Timeline{"while the program's press is down",
                 {{0, "check free"}, {500, "check grabbed"}},
                 "yy"}),
    [](const testing::TestParamInfo<Timeline>& param) {
      std::string name = param.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace zembrin
