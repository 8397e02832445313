// The window manager's properties and messages on a real X server: what a read finds, and what a
// read on a window gone meanwhile reports, or keeps quiet, as its caller wants.
#include <gtest/gtest.h>
// After GoogleTest, whose names the X headers would otherwise hide.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/failure.h"
#include "platform/x11/ewmh.h"
#include "platform/x11/x11_errors.h"
#include "x_session.h"

namespace zembrin {
namespace {

int errors_heard = 0;
int HearError(::Display*, XErrorEvent*) {
  ++errors_heard;
  return 0;
}

class EwmhTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.Ok()) << session.Error();
    display = XOpenDisplay(session.Display().c_str());
    ASSERT_NE(display, nullptr);
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    // The handler in place before a read, which must hear nothing of it and be back after it.
    errors_heard = 0;
    previous = XSetErrorHandler(HearError);
  }
  void TearDown() override {
    if (display == nullptr) return;
    EXPECT_EQ(XSetErrorHandler(previous), &HearError);
    EXPECT_EQ(errors_heard, 0);
    XCloseDisplay(display);
  }

  // `window` destroyed, as by its owner while it is read.
  void Vanish() {
    XDestroyWindow(display, window);
    XSync(display, False);
  }

  Atom Intern(const char* name) { return XInternAtom(display, name, False); }

  XSession session;
  ::Display* display = nullptr;
  Window window = 0;
  XErrorHandler previous = nullptr;
};

TEST_F(EwmhTest, AReadFindsTheItemsOfThePropertyOfTheTypeAsked) {
  const std::vector<unsigned long> state = {Intern("_NET_WM_STATE_ABOVE"),
                                            Intern("_NET_WM_STATE_MAXIMIZED_VERT")};
  XChangeProperty(display, window, Intern("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(state.data()), 2);
  EXPECT_EQ(PropertyItems(display, window, "_NET_WM_STATE", XA_ATOM), state);
  EXPECT_EQ(PropertyItemsIfThere(display, window, "_NET_WM_STATE", XA_ATOM, 1),
            std::vector<unsigned long>{state[0]});
  EXPECT_EQ(PropertyValueIfThere(display, window, "_NET_WM_STATE", XA_ATOM), state[0]);
  // Of another type, or missing: none.
  EXPECT_TRUE(PropertyItems(display, window, "_NET_WM_STATE", XA_CARDINAL).empty());
  EXPECT_TRUE(PropertyItems(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL).empty());
}

TEST_F(EwmhTest, AReadOnAWindowGoneNamesTheRequestAndTheError) {
  Vanish();
  char id[32] = {};
  std::snprintf(id, sizeof id, "0x%lx", window);
  try {
    PropertyItems(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    ADD_FAILURE() << "the read of a window gone did not fail";
  } catch (const TickFailure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              std::string("XGetWindowProperty _NET_FRAME_EXTENTS on window ") + id +
                  " failed: BadWindow");
  }
}

TEST_F(EwmhTest, AWindowGoneReadsQuietlyAsNoneWhereItMayVanish) {
  Vanish();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(PropertyItemsIfThere(display, window, "_NET_WM_STATE", XA_ATOM).empty());
  EXPECT_EQ(PropertyValueIfThere(display, window, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW), 0u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A read asks once, whether the window is there or gone: no round trip of its own before or after.
TEST_F(EwmhTest, AReadIsOneRequest) {
  Intern("_NET_WM_STATE");
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "gone" : "there");
    if (gone) Vanish();
    const unsigned long before = XNextRequest(display);
    PropertyItemsIfThere(display, window, "_NET_WM_STATE", XA_ATOM);
    EXPECT_EQ(XNextRequest(display) - before, 1u);
  }
}

// A trap counts the errors of its own requests, also of those that bring no answer, whichever
// request came last; an earlier request's error goes to the handler in place, after the trap too.
TEST_F(EwmhTest, ATrapHearsItsOwnRequestsErrorsOnly) {
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 5, 5, 0, 0, 0);
  XDestroyWindow(display, gone);
  XSync(display, False);
  const auto change = [&](Window w) {
    const long one = 1;
    XChangeProperty(display, w, Intern("ZEMBRIN_TRAP_TEST"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&one), 1);
  };
  Intern("ZEMBRIN_TRAP_TEST");
  struct Case {
    const char* name;
    bool earlier_error;  // a failing request before the trap, not yet answered
    bool fails;          // a failing request inside the trap
    bool then_read;      // a read of a window there after it, the trap's last request
  } cases[] = {
      {"a failing change alone", false, true, false},
      {"a failing change, then a read", false, true, true},
      {"a change and a read that succeed", false, false, true},
      {"an earlier failure, then a read", true, false, true},
      {"an earlier failure, then a change", true, false, false},
  };
  // Each case also inside an outer trap, which hears none of the inner trap's errors.
  for (const bool nested : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (nested ? ", in an outer trap" : ""));
      errors_heard = 0;
      std::optional<XErrorTrap> outer;
      if (c.earlier_error) change(gone);
      if (nested) outer.emplace(display);
      {
        XErrorTrap trap(display);
        change(c.fails ? gone : window);
        if (c.then_read) PropertyItems(display, window, "ZEMBRIN_TRAP_TEST", XA_CARDINAL);
        EXPECT_EQ(trap.Failed(), c.fails);
        if (c.fails) {
          EXPECT_EQ(trap.Failure("the change"), "the change failed: BadWindow");
        }
      }
      if (nested) {
        EXPECT_FALSE(outer->Failed());
        outer.reset();
      }
      XSync(display, False);
      EXPECT_EQ(errors_heard, c.earlier_error ? 1 : 0);
    }
  }
  errors_heard = 0;  // the handler heard what it had to; TearDown checks it hears nothing else
}

// A request reaches whoever listens on the root window for its changes, as window managers do.
TEST_F(EwmhTest, ARequestGoesToTheRootWindowWithItsItems) {
  ::Display* listener = XOpenDisplay(session.Display().c_str());
  ASSERT_NE(listener, nullptr);
  XSelectInput(listener, DefaultRootWindow(listener), SubstructureNotifyMask);
  XSync(listener, False);
  SendToRoot(display, window, "_NET_WM_STATE", 1, 2, 3, 4);
  XFlush(display);
  XEvent event{};
  const bool heard = WaitFor([&] {
    while (XPending(listener) > 0) {
      XNextEvent(listener, &event);
      if (event.type == ClientMessage) return true;
    }
    return false;
  });
  ASSERT_TRUE(heard);
  EXPECT_EQ(event.xclient.window, window);
  EXPECT_EQ(event.xclient.message_type, Intern("_NET_WM_STATE"));
  EXPECT_EQ(event.xclient.format, 32);
  EXPECT_EQ(std::vector<long>(event.xclient.data.l, event.xclient.data.l + 5),
            (std::vector<long>{1, 2, 3, 4, 0}));
  XCloseDisplay(listener);
}

}  // namespace
}  // namespace zembrin
