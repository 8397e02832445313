// Another program's pointer grab beside the board page in a real browser: a menu that holds the
// pointer for seconds, begun right after one of the program's releases or before the line, and
// menus opened a moment after every release, get no press; what was drawn meanwhile is undone by
// Back exactly, and afterwards, with no grab but the browser's own hold after each release, every
// stroke of two-stroke glyphs reaches the page.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "chromium_board_fixture.h"
#include "grabbing_client.h"
#include "x_session.h"

// The X headers last: they define None and Status as macros.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace zembrin {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// The presses of one key on the screen, whoever makes them, as a connection of its own hears them.
class RawKeyPresses {
 public:
  explicit RawKeyPresses(KeySym key) : display_(XOpenDisplay(nullptr)) {
    int event = 0, error = 0, major = 2, minor = 2;
    if (display_ == nullptr ||
        !XQueryExtension(display_, "XInputExtension", &opcode_, &event, &error) ||
        XIQueryVersion(display_, &major, &minor) != Success) {
      return;
    }
    code_ = XKeysymToKeycode(display_, key);
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
    XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
    XSync(display_, False);
  }
  ~RawKeyPresses() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  RawKeyPresses(const RawKeyPresses&) = delete;
  RawKeyPresses& operator=(const RawKeyPresses&) = delete;

  // The presses heard so far.
  int Count() {
    if (display_ == nullptr) return -1;
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
      XGenericEventCookie* cookie = &e.xcookie;
      if (cookie->type != GenericEvent || cookie->extension != opcode_) continue;
      if (!XGetEventData(display_, cookie)) continue;
      if (static_cast<const XIRawEvent*>(cookie->data)->detail == code_) ++count_;
      XFreeEventData(display_, cookie);
    }
    return count_;
  }

 private:
  Display* display_;
  int opcode_ = 0;
  int code_ = -1;
  int count_ = 0;
};

constexpr TypedKey kOne{49};
constexpr TypedKey kEnter{vk::kReturn};

class ChromiumGrabTest : public ChromiumBoardTest {
 protected:
  // A key tapped quickly: held 40 ms, the next one `gap` after the press.
  void Tap(const TypedKey& key, milliseconds gap) {
    desktop->KeyDown(key.vk);
    std::this_thread::sleep_for(milliseconds(40));
    desktop->KeyUp(key.vk);
    std::this_thread::sleep_for(gap - milliseconds(40));
    ++records;
  }
  void Typed(const TypedKey& key) {
    Type(key);
    ++records;
  }

  // With no other client grabbing, five x and five Shift+A, a line each: every stroke of every
  // glyph reaches the page, the browser's own hold of the pointer after each release
  // notwithstanding.
  void ExpectEveryStrokeOfTwoStrokeGlyphs() {
    for (const TypedKey key : {TypedKey{88}, TypedKey{65, true}}) {
      SCOPED_TRACE("key " + std::to_string(key.vk));
      Typed(kEnter);
      const int before = browser->SettledStrokes(0, milliseconds(600));
      const std::vector<TypedKey> five(5, key);
      for (const TypedKey& k : five) Typed(k);
      const int expected = PredictedStrokes(five);
      ASSERT_EQ(expected, 10) << "not two strokes a glyph";
      const int drawn = browser->SettledStrokes(before + expected) - before;
      std::printf("key %d: %d of %d strokes drawn\n", key.vk, drawn, expected);
      EXPECT_EQ(drawn, expected);
    }
  }

  // Back for every record typed, and a few more: the strokes on the page go one by one, every
  // Ctrl+Z the program sends takes one (none goes to an empty page, none is missing), and the page
  // ends empty.
  void ExpectBackUndoesEveryStrokeExactly() {
    const int on_page = browser->SettledStrokes(1, milliseconds(1000));
    RawKeyPresses z(XK_z);
    const int backs = records + 3;
    for (int i = 0; i < backs; ++i) Tap({vk::kBack}, milliseconds(150));
    const int left = browser->SettledStrokes(0, milliseconds(1500));
    const int sent = z.Count();
    std::printf("%d Backs: %d of %d strokes left, %d Ctrl+Z sent\n", backs, left, on_page, sent);
    EXPECT_EQ(left, 0) << backs << " Backs left " << left << " of " << on_page << " strokes";
    EXPECT_EQ(sent, on_page) << backs << " Backs sent " << sent << " Ctrl+Z for " << on_page
                             << " strokes on the page";
  }

  // The records the program's history holds for the keys typed so far.
  int records = 0;
};

// A menu at the bottom left grabs the pointer for five seconds while "1" is typed thirty times
// 150 ms apart: once begun 30 ms after the program's third release, mid-line, and once begun
// before the line. No press goes into it; afterwards Back undoes every stroke exactly.
TEST_F(ChromiumGrabTest, ALongGrabGetsNoPressWheneverItBegan) {
  ASSERT_NO_FATAL_FAILURE(Start({80, 150}));
  GrabbingClient menu({40, 640, 160, 100});
  ASSERT_TRUE(menu.Ok());
  struct Round {
    const char* name;
    int release;
  };
  for (const Round round : {Round{"begun right after a release", 3}, Round{"begun before", 0}}) {
    SCOPED_TRACE(round.name);
    browser->SettledStrokes(0, milliseconds(600));
    const int pressed = menu.ButtonPressesHeard();
    const int into = menu.Presses();
    menu.GrabPointerOnce(round.release, milliseconds(30), seconds(5));
    if (round.release == 0) {
      ASSERT_TRUE(WaitFor([&] { return menu.Grabbing(); }, seconds(2))) << "no grab taken";
    }
    for (int i = 0; i < 30; ++i) Tap(kOne, milliseconds(150));
    ASSERT_TRUE(WaitFor([&] { return menu.GrabOver(); }, seconds(10))) << "the grab never ended";
    browser->SettledStrokes(0, milliseconds(1000));
    std::printf("%s: %d of the program's %d presses went into the grab\n", round.name,
                menu.Presses() - into, menu.ButtonPressesHeard() - pressed);
    EXPECT_EQ(menu.Presses() - into, 0)
        << menu.Presses() - into << " of the program's " << menu.ButtonPressesHeard() - pressed
        << " presses went into the grab";
    Tap(kEnter, milliseconds(300));
  }
  menu.Stop();
  Screenshot("chromium_long_grab");
  ASSERT_NO_FATAL_FAILURE(ExpectEveryStrokeOfTwoStrokeGlyphs());
  ExpectBackUndoesEveryStrokeExactly();
}

// A menu opened 20 to 240 ms after each of the program's releases, as a click might open one,
// that lets go 20 to 80 ms later: no press goes into it, while thirty symbols of one and two
// strokes, typed faster than they are drawn, are written one right after the other; afterwards
// two-stroke glyphs draw every stroke and Back undoes every stroke exactly.
TEST_F(ChromiumGrabTest, AMenuOpenedAfterEachReleaseGetsNoPress) {
  ASSERT_NO_FATAL_FAILURE(Start({80, 150}));
  GrabbingClient menu({40, 640, 160, 100});
  ASSERT_TRUE(menu.Ok());
  menu.GrabPointerAfterEachRelease({milliseconds(20), milliseconds(240)},
                                   {milliseconds(20), milliseconds(80)});
  // Typed faster than they are drawn: the program draws one symbol right after the other.
  const TypedKey keys[] = {{49}, {88}, {75}, {52}};
  for (int i = 0; i < 30; ++i) {
    if (i == 15) Tap(kEnter, milliseconds(150));
    Tap(keys[i % 4], milliseconds(150));
  }
  browser->SettledStrokes(1, milliseconds(1500));
  menu.Stop();
  std::printf("%d of the program's %d presses went into the %d grabs\n", menu.Presses(),
              menu.ButtonPressesHeard(), menu.Grabs());
  EXPECT_EQ(menu.Presses(), 0) << menu.Presses() << " of the program's "
                               << menu.ButtonPressesHeard() << " presses went into the "
                               << menu.Grabs() << " grabs";
  EXPECT_GE(menu.Grabs(), 10) << "the menu hardly grabbed";
  Screenshot("chromium_menu_after_each_release");
  ASSERT_NO_FATAL_FAILURE(ExpectEveryStrokeOfTwoStrokeGlyphs());
  ExpectBackUndoesEveryStrokeExactly();
}

}  // namespace
}  // namespace zembrin
