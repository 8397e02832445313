// The window manager's properties and messages on a real X server: what a read finds, and what a
// read on a window gone meanwhile reports, or keeps quiet, as its caller wants.
#include <gtest/gtest.h>
// After GoogleTest, whose names the X headers would otherwise hide.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/toolkit/failure.h"
#include "platform/x11/ewmh.h"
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
