// The time the program's requests to the window manager carry: the server's time now, on the
// desktop's own connection and on the toolkit's, never 0 (CurrentTime), which a window manager
// that keeps windows from stealing the focus takes for a client's fault.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/qt_stacking.h"
#include "qt_session_test.h"
// After Qt and GoogleTest, whose names the X headers would otherwise hide.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/x11/server_time.h"
#include "platform/x11/x11_desktop.h"

namespace zembrin {
namespace {

class ServerTimeTest : public QtSessionTest {
 protected:
  ServerTimeTest() : QtSessionTest("server-time-test") {}

  void SetUp() override {
    QtSessionTest::SetUp();
    if (HasFatalFailure()) return;
    std::string why;
    desktop_ = X11Desktop::Open(&why);
    ASSERT_NE(desktop_, nullptr) << why;
    listener_ = XOpenDisplay(session_.Display().c_str());
    ASSERT_NE(listener_, nullptr);
    // A window of the listener's own whose property changes it hears, and the root window's
    // requests to the window manager, which whoever listens for its changes hears too.
    stamp_window_ =
        XCreateSimpleWindow(listener_, DefaultRootWindow(listener_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(listener_, stamp_window_, PropertyChangeMask);
    XSelectInput(listener_, DefaultRootWindow(listener_), SubstructureNotifyMask);
    XSync(listener_, False);
  }
  void TearDown() override {
    if (listener_ != nullptr) XCloseDisplay(listener_);
    desktop_.reset();
    QtSessionTest::TearDown();
  }

  // The time the server stamps an event with now: that of the change a zero-length append to a
  // property of the listener's window makes.
  Time Stamp() {
    const Atom name = XInternAtom(listener_, "ZEMBRIN_SERVER_TIME_TEST", False);
    XChangeProperty(listener_, stamp_window_, name, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event{};
    XIfEvent(
        listener_, &event,
        [](::Display*, XEvent* e, XPointer window) {
          return e->type == PropertyNotify &&
                         e->xproperty.window == *reinterpret_cast<Window*>(window)
                     ? True
                     : False;
        },
        reinterpret_cast<XPointer>(&stamp_window_));
    return event.xproperty.time;
  }

  // The request to activate `window` heard on the root window, when one came.
  bool HearActivation(Window window, XClientMessageEvent& heard) {
    const Atom active = XInternAtom(listener_, "_NET_ACTIVE_WINDOW", False);
    return WaitFor([&] {
      XEvent event{};
      while (XCheckTypedEvent(listener_, ClientMessage, &event)) {
        if (event.xclient.message_type == active && event.xclient.window == window) {
          heard = event.xclient;
          return true;
        }
      }
      return false;
    });
  }

  std::unique_ptr<X11Desktop> desktop_;
  ::Display* listener_ = nullptr;
  Window stamp_window_ = 0;
};

// The time read lies between the times of events stamped just before and just after, apart from
// both by the pauses between them: the server's clock now, not a time kept from earlier.
TEST_F(ServerTimeTest, TheServerTimeIsTheClockItsEventsAreStampedWithNow) {
  constexpr auto kPause = std::chrono::milliseconds(30);
  struct Case {
    const char* name;
    ::Display* display;
  } cases[] = {
      {"a connection that reads its own events", desktop_->display()},
      {"the toolkit's connection", OwnWindowsDisplay()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.display, nullptr);
    const Time before = Stamp();
    std::this_thread::sleep_for(kPause);
    const Time now = ServerTime(c.display);
    std::this_thread::sleep_for(kPause);
    const Time after = Stamp();
    EXPECT_NE(now, static_cast<Time>(CurrentTime));
    EXPECT_GE(now, before + 20) << "before " << before << ", after " << after;
    EXPECT_LE(now + 20, after) << "before " << before << ", after " << after;
  }
}

// Each way the program asks the window manager to activate a window, on either connection, asks
// as a pager with the server's time of the request.
TEST_F(ServerTimeTest, AnActivationCarriesTheServerTimeOfTheRequest) {
  QWidget widget;
  widget.resize(200, 100);
  widget.show();
  const auto window = static_cast<Window>(widget.winId());
  ASSERT_TRUE(session_.WaitForWindows([&] {
    QApplication::processEvents();
    XWindowAttributes attributes;
    return XGetWindowAttributes(listener_, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
  }));
  struct Case {
    const char* name;
    std::function<void()> activate;
  } cases[] = {
      {"the desktop activates a window", [&] { desktop_->ActivateWindow(window); }},
      {"a window of the program comes to the front", [&] { BringToFront(widget); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Time before = Stamp();
    c.activate();
    XClientMessageEvent heard{};
    ASSERT_TRUE(HearActivation(window, heard)) << "no activation heard";
    const Time after = Stamp();
    EXPECT_EQ(heard.format, 32);
    EXPECT_EQ(heard.data.l[0], 2) << "not asked as a pager";
    const auto sent = static_cast<Time>(heard.data.l[1]);
    EXPECT_NE(sent, static_cast<Time>(CurrentTime));
    EXPECT_GE(sent, before);
    EXPECT_LE(sent, after);
  }
}

}  // namespace
}  // namespace zembrin
