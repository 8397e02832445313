// The key state as timelines of the events a desktop hears, read at the end: whatever the
// program reads late, each press counts by what was in force when it was made.
#include "platform/input/key_state_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembrin {
namespace {

constexpr WindowId kBoard = 0x100;
constexpr WindowId kMain = 0x200;
constexpr WindowId kDialog = 0x300;
constexpr WindowId kTerminal = 0x400;
constexpr int kC = 'C';
constexpr int kT = 'T';
constexpr std::size_t kLeftButton = KeyStateModel::kButtonBase + 1;

// One event: "sent C 7" (the program sent its press of C as request 7), "down C 7" and "up C 8"
// (heard with serial 7, 8), "focus board|main|dialog|terminal|none|unknown", "grab other" (of
// another window), "grab other above" (of a window that holds the focus window), "grab own",
// "ungrab", "other".
struct Event {
  std::string what;
  int vk = 0;
  std::uint64_t serial = 0;
};

void Play(KeyStateModel& model, const std::vector<Event>& events) {
  for (const Event& e : events) {
    const std::size_t slot = e.vk == vk::kLButton ? kLeftButton : static_cast<std::size_t>(e.vk);
    if (e.what == "sent") model.OwnPressSent(slot, e.serial);
    if (e.what == "down") model.Pressed(slot, e.vk, e.serial);
    if (e.what == "up") model.Released(slot, e.serial);
    if (e.what == "focus board") model.FocusMoved(kBoard);
    if (e.what == "focus main") model.FocusMoved(kMain);
    if (e.what == "focus dialog") model.FocusMoved(kDialog);
    if (e.what == "focus terminal") model.FocusMoved(kTerminal);
    if (e.what == "focus none") model.FocusMoved(0);
    if (e.what == "focus unknown") model.FocusMoved(KeyStateModel::kFocusUnknown);
    if (e.what == "grab other") model.KeyboardGrabBegan(true);
    if (e.what == "grab other above") model.KeyboardGrabBegan(true, true);
    if (e.what == "grab other above") model.KeyboardGrabBegan(true, true);
    if (e.what == "grab own") model.KeyboardGrabBegan(false);
    if (e.what == "ungrab") model.KeyboardGrabEnded();
    if (e.what == "other") model.OtherEvent();
  }
}

KeyStateModel ModelBesideTheBoard() {
  KeyStateModel model;
  model.SetFocusRule([](WindowId window) {
    using Kind = KeyStateModel::FocusKind;
    if (window == 0 || window == kBoard || window == kMain) return Kind::kReadsKeys;
    if (window == kDialog) return Kind::kOwnText;
    return Kind::kElsewhere;
  });
  model.FocusMoved(kBoard);
  return model;
}

struct Timeline {
  const char* name;
  std::vector<Event> events;
  int vk;
  std::int16_t async;  // the asynchronous state read once at the end
};

class KeyStateTimelineTest : public testing::TestWithParam<Timeline> {};

TEST_P(KeyStateTimelineTest, EachPressCountsByWhatWasInForceWhenItWasMade) {
  KeyStateModel model = ModelBesideTheBoard();
  Play(model, GetParam().events);
  EXPECT_EQ(model.AsyncState(GetParam().vk), GetParam().async) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, KeyStateTimelineTest,
    testing::Values(
        Timeline{"typed on the board", {{"down", kC, 1}, {"up", kC, 2}}, kC, 1},
        Timeline{"held on the board", {{"down", kC, 1}}, kC, static_cast<std::int16_t>(0x8001)},
        Timeline{"typed on the main window",
                 {{"focus main"}, {"down", kC, 1}},
                 kC,
                 static_cast<std::int16_t>(0x8001)},
        Timeline{"typed with no window focused",
                 {{"focus none"}, {"down", kC, 1}},
                 kC,
                 static_cast<std::int16_t>(0x8001)},
        // A terminal made active, "abc" typed there, then the board clicked: read only then.
        Timeline{"typed into a terminal, read after the board came back",
                 {{"focus terminal"}, {"down", kC, 1}, {"up", kC, 2}, {"focus board"}},
                 kC,
                 0},
        Timeline{"held from a terminal onto the board",
                 {{"focus terminal"}, {"down", kC, 1}, {"focus board"}},
                 kC,
                 0},
        Timeline{"typed after the focus left for a window no event named",
                 {{"focus unknown"}, {"down", kC, 1}, {"up", kC, 2}},
                 kC,
                 0},
        Timeline{
            "typed into a dialog of the program's", {{"focus dialog"}, {"down", kC, 1}}, kC, 0},
        // A password prompt that took the focus and the keyboard, closed on Return, all read
        // after the program was continued.
        Timeline{"typed into a prompt read late",
                 {{"focus terminal"},
                  {"grab other"},
                  {"down", kT, 1},
                  {"up", kT, 2},
                  {"down", vk::kReturn, 3},
                  {"ungrab"},
                  {"focus board"},
                  {"up", vk::kReturn, 4}},
                 vk::kReturn,
                 0},
        Timeline{"typed into another program's grab on the board",
                 {{"grab other"}, {"down", kC, 1}, {"up", kC, 2}, {"ungrab"}},
                 kC,
                 0},
        Timeline{"typed after another program's short grab ended",
                 {{"grab other"}, {"ungrab"}, {"down", kC, 1}},
                 kC,
                 static_cast<std::int16_t>(0x8001)},
        Timeline{"typed during the program's own grab",
                 {{"grab own"}, {"down", kC, 1}},
                 kC,
                 static_cast<std::int16_t>(0x8001)},
        // A hot key of another program: the grab it sets off begins right behind its press.
        Timeline{
            "a hot key", {{"down", kC, 1}, {"grab other above"}}, kC, static_cast<std::int16_t>(0)},
        Timeline{"a key before an unrelated grab",
                 {{"down", kC, 1}, {"other"}, {"grab other above"}},
                 kC,
                 static_cast<std::int16_t>(0x8001)},
        // A prompt of another program that grabs its own window right behind a key typed on the
        // board: no hot key could have set it off.
        Timeline{"a key right before another window's grab",
                 {{"down", kC, 1}, {"grab other"}},
                 kC,
                 static_cast<std::int16_t>(0x8001)},
        Timeline{"the program's own press", {{"sent", kC, 5}, {"down", kC, 5}}, kC, 0},
        Timeline{"the user's press after the program's own",
                 {{"sent", kC, 5}, {"down", kC, 5}, {"up", kC, 6}, {"down", kC, 9}},
                 kC,
                 static_cast<std::int16_t>(0x8001)},
        // The program pressed a key the user held through the same device: no event came of it,
        // and the release shows it never will.
        Timeline{"the user's press after an own press that made no event",
                 {{"down", kC, 1}, {"sent", kC, 5}, {"up", kC, 7}, {"down", kC, 9}},
                 kC,
                 static_cast<std::int16_t>(0x8001)},
        Timeline{"a button pressed while a terminal has the focus",
                 {{"focus terminal"}, {"down", vk::kLButton, 1}},
                 vk::kLButton,
                 static_cast<std::int16_t>(0x8001)},
        Timeline{"a button pressed on a dialog of the program's",
                 {{"focus dialog"}, {"down", vk::kLButton, 1}},
                 vk::kLButton,
                 0}),
    [](const testing::TestParamInfo<Timeline>& param) {
      std::string name = param.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(KeyStateModelTest, TheLeftAndRightKeysAnswerForTheirModifierAndToggleItOnce) {
  KeyStateModel model = ModelBesideTheBoard();
  Play(model, {{"down", vk::kLShift, 1}, {"down", vk::kRShift, 2}});
  EXPECT_EQ(model.AsyncState(vk::kShift), static_cast<std::int16_t>(0x8001));
  EXPECT_EQ(model.SyncState(vk::kShift), -127);
  Play(model, {{"up", vk::kLShift, 3}});
  EXPECT_TRUE(model.DownNow(vk::kShift));
  Play(model, {{"up", vk::kRShift, 4}});
  EXPECT_EQ(model.AsyncState(vk::kShift), 0);
  EXPECT_EQ(model.SyncState(vk::kShift), 1);
}

TEST(KeyStateModelTest, AHotKeyLeavesTheLatchesAsTheyWereBeforeIt) {
  KeyStateModel model = ModelBesideTheBoard();
  Play(model, {{"down", vk::kLControl, 1},
               {"up", vk::kLControl, 2},
               {"down", vk::kRControl, 3},
               {"grab other above"}});
  // The earlier press is still to be read; the hot key's own is not there.
  EXPECT_EQ(model.AsyncState(vk::kControl), 1);
  EXPECT_EQ(model.AsyncState(vk::kRControl), 0);
  EXPECT_FALSE(model.DownNow(vk::kControl));
}

TEST(KeyStateModelTest, AKeyHeldSinceBeforeTheStateWasReadIsDownButNoPress) {
  KeyStateModel model = ModelBesideTheBoard();
  model.HeldAlready(kC, kC);
  EXPECT_EQ(model.AsyncState(kC), static_cast<std::int16_t>(0x8000));
  model.NotHeld(kC);
  EXPECT_EQ(model.AsyncState(kC), 0);
  EXPECT_FALSE(model.AnyDownOrLatched(std::bitset<256>().set()));
}

TEST(KeyStateModelTest, WithoutAFocusRuleOnlyAWindowNoEventNamedHoldsTheKeys) {
  KeyStateModel model;
  Play(model,
       {{"focus terminal"}, {"down", kC, 1}, {"up", kC, 2}, {"focus unknown"}, {"down", kT, 3}});
  EXPECT_EQ(model.AsyncState(kC), 1);
  EXPECT_EQ(model.AsyncState(kT), 0);
}

}  // namespace
}  // namespace zembrin
