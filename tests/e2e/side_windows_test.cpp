// The program's own windows on the real desktop beside a board: the selection overlay shows only
// its dotted frame and puts the board's pixels on the clipboard, a limits dialog stays until
// "Submit" and writes its limits, its focused "Submit" takes Enter and a missing limit is reported
// on red, a message box is the active window above the board, the stopwatch hands writing back
// where it stopped and counts under a message box, and neither a message box of the program nor a
// moment without an active window is taken for another application. Keys typed into a message box
// never reach the board; with the main window in front they are written.
#include <gtest/gtest.h>

#include "shared/form1.h"
// The X headers after the test framework and the forms: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <variant>

#include "platform/toolkit/virtual_timer_host.h"
#include "platform/x11/ewmh.h"
#include "platform/x11/x11_desktop.h"
#include "program_actions.h"
#include "session_test.h"
#include "x_session.h"

namespace zembrin {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr ScreenPoint kStart{400, 300};

struct Rgb8 {
  int r, g, b;
  bool operator==(const Rgb8&) const = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgb8> pixels;
  Rgb8 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A binary PPM ("P6", maximum 255), as the clipboard serves a picture on request.
bool ParsePpm(const std::string& data, Bitmap* bitmap) {
  std::istringstream in(data);
  std::string magic;
  int max = 0;
  in >> magic >> bitmap->width >> bitmap->height >> max;
  if (magic != "P6" || max != 255 || bitmap->width <= 0 || bitmap->height <= 0) return false;
  in.get();
  const auto start = static_cast<std::size_t>(in.tellg());
  const auto count = static_cast<std::size_t>(bitmap->width * bitmap->height);
  if (data.size() < start + count * 3) return false;
  bitmap->pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + start + i * 3);
    bitmap->pixels[i] = {p[0], p[1], p[2]};
  }
  return true;
}

// Some window managers name no active window for a moment while the focus moves. This one is
// made so: whenever the active window changes, the root's _NET_ACTIVE_WINDOW reads None for
// 100 ms before it names the new window.
class NoActiveWindowForAMoment {
 public:
  explicit NoActiveWindowForAMoment(const std::string& display)
      : thread_([this, display] { Run(display); }) {}
  ~NoActiveWindowForAMoment() {
    stop_ = true;
    thread_.join();
  }
  int Moments() const { return moments_; }

 private:
  static Window Active(::Display* d, Atom active) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window window = None;
    if (XGetWindowProperty(d, DefaultRootWindow(d), active, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && count == 1) {
      window = static_cast<Window>(*reinterpret_cast<const unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    return window;
  }
  static void SetActive(::Display* d, Atom active, Window window) {
    const unsigned long value = window;
    XChangeProperty(d, DefaultRootWindow(d), active, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
    XFlush(d);
  }
  void Run(const std::string& name) {
    ::Display* d = XOpenDisplay(name.c_str());
    if (d == nullptr) return;
    const Atom active = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    XSelectInput(d, DefaultRootWindow(d), PropertyChangeMask);
    Window known = Active(d, active);
    while (!stop_) {
      pollfd fd{ConnectionNumber(d), POLLIN, 0};
      poll(&fd, 1, 10);
      while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
      }
      const Window now = Active(d, active);
      if (now == None || now == known) continue;
      SetActive(d, active, None);
      ++moments_;
      std::this_thread::sleep_for(milliseconds(100));
      if (Active(d, active) == None) SetActive(d, active, now);
      known = now;
    }
    XCloseDisplay(d);
  }
  std::atomic<bool> stop_{false};
  std::atomic<int> moments_{0};
  std::thread thread_;
};

class SideWindowsTest : public SessionTest {
 protected:
  SideWindowsTest() : SessionTest(1280, 800) {}

  void SetUp() override {
    SessionTest::SetUp();
    if (HasFatalFailure()) return;
    strokes = TestFile("side_windows_strokes.txt");
    std::filesystem::remove(strokes);
    ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, kStart), "");
    board = FindWindowTitled(*desktop, "Jam - Google");
    main = FindWindowTitled(*desktop, "Zembrin");
  }

  Display* X() { return desktop->display(); }

  // What the screen shows in an area.
  Bitmap Screen(int left, int top, int width, int height) {
    Bitmap bitmap;
    XImage* image = XGetImage(X(), DefaultRootWindow(X()), left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return bitmap;
    bitmap.width = width;
    bitmap.height = height;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const unsigned long p = XGetPixel(image, x, y);
        bitmap.pixels.push_back({static_cast<int>((p >> 16) & 0xFF),
                                 static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
      }
    }
    XDestroyImage(image);
    return bitmap;
  }

  // The screen position of a window's point given in twips from its client area's corner.
  ScreenPoint OnWindow(WindowId window, int x_twips, int y_twips) {
    return zembrin::OnWindow(*desktop, window, x_twips, y_twips);
  }

  // The centre of a button of the main window on the screen, through the frames it lies on.
  ScreenPoint MainControl(const std::string& name) {
    return zembrin::MainControl(*desktop, main, name);
  }

  void MoveTo(ScreenPoint p) {
    desktop->SetCursorPos(p.x, p.y);
    ScreenPoint now;
    WaitFor([&] { return desktop->GetCursorPos(now) && now == p; });
  }

  void ClickAt(ScreenPoint p) {
    MoveTo(p);
    std::this_thread::sleep_for(milliseconds(100));
    XTestFakeButtonEvent(X(), 1, True, CurrentTime);
    XTestFakeButtonEvent(X(), 1, False, CurrentTime);
    XFlush(X());
  }

  void Tap(int vk) { zembrin::Tap(*desktop, vk); }

  // Types 1 into the definite integral dialog's upper limit and 0 into its lower one.
  void TypeLimits(WindowId dialog) {
    ClickAt(OnWindow(dialog, 120 + 855 / 2, 480 + 405 / 2));
    std::this_thread::sleep_for(milliseconds(200));
    Tap(49);
    ClickAt(OnWindow(dialog, 120 + 855 / 2, 1440 + 375 / 2));
    std::this_thread::sleep_for(milliseconds(200));
    Tap(48);
  }

  // Waits until the board has not changed for a second.
  std::size_t SettledStrokes() { return zembrin::SettledStrokes(strokes); }

  // Whether the window manager shows the window minimised.
  bool Minimised(WindowId window) {
    return PropertyValueIfThere(X(), static_cast<Window>(window), "WM_STATE",
                                XInternAtom(X(), "WM_STATE", False)) == IconicState;
  }

  // "Help" opens the lower panel, which holds "Timer"; "Timer" opens the stopwatch.
  WindowId OpenStopwatch() {
    ClickAt(MainControl("Command10"));
    WaitFor([&] {
      XWindowAttributes a;
      return XGetWindowAttributes(X(), static_cast<Window>(main), &a) != 0 &&
             a.height == 11070 / 15;
    });
    SettledStrokes();
    ClickAt(MainControl("Command62"));
    WindowId stopwatch = 0;
    WaitFor([&] { return (stopwatch = FindWindowTitled(*desktop, "Timer")) != 0; });
    return stopwatch;
  }

  // The pixels of the stopwatch's seconds.
  Bitmap Seconds(WindowId stopwatch) {
    const ScreenPoint corner = OnWindow(stopwatch, 1780, 120);
    return Screen(corner.x, corner.y, 615 / 15, 495 / 15);
  }

  std::string strokes;
  WindowId board = 0;
  WindowId main = 0;
};

int MinX(const std::vector<ScreenPoint>& s) {
  int v = s.front().x;
  for (const ScreenPoint& p : s) v = std::min(v, p.x);
  return v;
}
int MaxX(const std::vector<ScreenPoint>& s) {
  int v = s.front().x;
  for (const ScreenPoint& p : s) v = std::max(v, p.x);
  return v;
}

TEST_F(SideWindowsTest, TheOverlayShowsOnlyItsFrameAndTheClipboardGetsTheBoardBeneath) {
  if (std::system("command -v xclip > /dev/null") != 0) GTEST_SKIP() << "xclip is not installed";
  // Ink on the board: a hand-drawn diagonal.
  MoveTo({300, 200});
  desktop->LeftButtonDown();
  for (int i = 1; i <= 12; ++i) {
    MoveTo({300 + i * 5, 200 + i * 5});
    std::this_thread::sleep_for(milliseconds(20));
  }
  desktop->LeftButtonUp();
  std::this_thread::sleep_for(milliseconds(300));
  const Bitmap before = Screen(280, 180, 100, 100);

  // Frame it with the right button: the overlay's corner is where the button went down.
  MoveTo({290, 190});
  std::this_thread::sleep_for(milliseconds(200));
  XTestFakeButtonEvent(X(), 3, True, CurrentTime);
  XFlush(X());
  std::this_thread::sleep_for(milliseconds(300));
  for (int i = 1; i <= 8; ++i) {
    MoveTo({290 + i * 10, 190 + i * 10});
    std::this_thread::sleep_for(milliseconds(60));
  }
  // Looks at the screen until the whole frame shows (a loaded machine may take a while); no look
  // shows a red pixel.
  int grey = 0;
  std::string red;
  Bitmap during;
  WaitFor(
      [&] {
        during = Screen(280, 180, 100, 100);
        grey = 0;
        for (int y = 0; y < 100 && red.empty(); ++y) {
          for (int x = 0; x < 100 && red.empty(); ++x) {
            const Rgb8 p = during.At(x, y);
            if (p == (Rgb8{255, 0, 0})) red = std::to_string(280 + x) + "," + std::to_string(180 + y);
            if (p == (Rgb8{128, 128, 128})) ++grey;
          }
        }
        return !red.empty() || grey > 120;
      },
      seconds(10));
  ASSERT_EQ(red, "") << "a red pixel";
  // Inside the frame the board shows as it was.
  for (int y = 10; y < 90; ++y) {
    for (int x = 10; x < 90; ++x) {
      ASSERT_EQ(during.At(x, y), before.At(x, y)) << "at " << 280 + x << "," << 180 + y;
    }
  }
  // The dotted frame around the 80 x 80 area: every other pixel of its 4 x 81 border pixels.
  EXPECT_GT(grey, 120);
  EXPECT_LT(grey, 200);
  XTestFakeButtonEvent(X(), 3, False, CurrentTime);
  XFlush(X());

  // The clipboard holds the board's pixels inside the frame.
  const std::string display = "DISPLAY=" + session.Display() + " ";
  Bitmap clip;
  ASSERT_TRUE(WaitFor(
      [&] {
        return ParsePpm(
            CommandOutput(display + "xclip -selection clipboard -t image/ppm -o 2>/dev/null"),
            &clip);
      },
      seconds(10)));
  ASSERT_EQ(clip.width, 80);
  ASSERT_EQ(clip.height, 80);
  int ink = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) {
      ASSERT_EQ(clip.At(x, y), before.At(x + 10, y + 10)) << "at " << x << "," << y;
      if (clip.At(x, y) == (Rgb8{0, 0, 0})) ++ink;
    }
  }
  EXPECT_GT(ink, 60);
}

TEST_F(SideWindowsTest, ALimitsDialogStaysTakesTypedLimitsAndWritesTheIntegral) {
  ClickAt(MainControl("Command58"));
  std::this_thread::sleep_for(seconds(3));
  const WindowId dialog = FindWindowTitled(*desktop, "Definite integral");
  ASSERT_NE(dialog, 0u);
  EXPECT_EQ(desktop->ForegroundWindow(), dialog);
  const std::size_t drawn = ReadStrokes(strokes).size();

  // 1 above, 0 below, then "Submit".
  TypeLimits(dialog);
  ClickAt(OnWindow(dialog, 1080 + 975 / 2, 960 + 375 / 2));

  // The sign with one limit above it and one below.
  EXPECT_TRUE(WaitFor([&] { return ReadStrokes(strokes).size() >= drawn + 3; }, seconds(15)));
  SettledStrokes();
  const auto all = ReadStrokes(strokes);
  ASSERT_GE(all.size(), drawn + 3);
  int top = 10000, bottom = -10000;
  for (std::size_t i = drawn; i < all.size(); ++i) {
    for (const ScreenPoint& p : all[i]) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  EXPECT_LT(top, kStart.y - 10);
  EXPECT_GT(bottom, kStart.y + 30);
}

// The definite integral dialog and the stopwatch have no minimise button: one that another program
// has the window manager minimise comes back at once, and the dialog still takes its limits.
TEST_F(SideWindowsTest, ASideWindowWithoutAMinimiseButtonComesBackWhenMinimised) {
  ClickAt(MainControl("Command58"));
  WindowId dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = FindWindowTitled(*desktop, "Definite integral")); }));
  ASSERT_TRUE(session.WaitUntilShown(dialog));
  const std::size_t drawn = SettledStrokes();
  XIconifyWindow(X(), static_cast<Window>(dialog), DefaultScreen(X()));
  XFlush(X());
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_TRUE(session.WaitForWindows([&] { return !Minimised(dialog); }, seconds(5)));
  TypeLimits(dialog);
  ClickAt(OnWindow(dialog, 1080 + 975 / 2, 960 + 375 / 2));
  EXPECT_TRUE(WaitFor([&] { return ReadStrokes(strokes).size() >= drawn + 3; }, seconds(15)));
  SettledStrokes();

  const WindowId stopwatch = OpenStopwatch();
  ASSERT_NE(stopwatch, 0u);
  ASSERT_TRUE(session.WaitUntilShown(stopwatch));
  XIconifyWindow(X(), static_cast<Window>(stopwatch), DefaultScreen(X()));
  XFlush(X());
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_TRUE(session.WaitForWindows([&] { return !Minimised(stopwatch); }, seconds(5)));
}

// The window manager offers a minimise and a maximise only to the side window that has those
// buttons (the sum dialog, with its sizable border), and a close to each: the definite integral
// dialog and the stopwatch, with a fixed border and neither button, show only the close button.
TEST_F(SideWindowsTest, OnlyASideWindowWithMinimiseAndMaximiseButtonsCanBeMinimisedOrMaximised) {
  struct Case {
    const char* title;
    bool min_and_max;
  };
  const std::array<Case, 3> cases = {{
      {"Definite integral", false},
      {"Sum", true},
      {"Timer", false},
  }};
  const std::array<const char*, 3> min_and_max = {
      "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"};
  const Atom close = XInternAtom(X(), "_NET_WM_ACTION_CLOSE", False);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    WindowId window = 0;
    if (std::string(c.title) == "Timer") {
      window = OpenStopwatch();
    } else {
      ClickAt(MainControl(std::string(c.title) == "Sum" ? "Command59" : "Command58"));
      WaitFor([&] { return (window = FindWindowTitled(*desktop, c.title)) != 0; }, seconds(15));
    }
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(session.WaitUntilShown(window));
    std::vector<unsigned long> actions;
    ASSERT_TRUE(WaitFor([&] {
      actions = PropertyItemsIfThere(X(), static_cast<Window>(window), "_NET_WM_ALLOWED_ACTIONS",
                                     XA_ATOM);
      return !actions.empty();
    }));
    // The window manager may settle the actions a moment after it maps the window.
    std::this_thread::sleep_for(milliseconds(500));
    actions = PropertyItemsIfThere(X(), static_cast<Window>(window), "_NET_WM_ALLOWED_ACTIONS",
                                   XA_ATOM);
    for (const char* action : min_and_max) {
      EXPECT_EQ(std::ranges::count(actions, XInternAtom(X(), action, False)) > 0, c.min_and_max)
          << action;
    }
    EXPECT_GT(std::ranges::count(actions, close), 0);
    SendToRoot(X(), static_cast<Window>(window), "_NET_CLOSE_WINDOW", CurrentTime, 2);
    XFlush(X());
    EXPECT_TRUE(WaitFor([&] { return FindWindowTitled(*desktop, c.title) == 0; }, seconds(5)));
    SettledStrokes();
  }
}

TEST_F(SideWindowsTest, TheFocusedSubmitTakesEnterAndAMissingLimitIsReportedOnRed) {
  ClickAt(MainControl("Command58"));
  WindowId dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = FindWindowTitled(*desktop, "Definite integral")) != 0; },
                      seconds(15)));
  ASSERT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == dialog; }, seconds(5)));
  std::this_thread::sleep_for(milliseconds(500));

  // "Submit" has the focus: Enter presses it, and with no limits typed the message shows on its
  // red background, the lower limit's box now with the focus.
  Tap(vk::kReturn);
  const ScreenPoint label = OnWindow(dialog, 120, 1920);
  auto red_share = [&] {
    const Bitmap area = Screen(label.x, label.y, 2175 / 15, 255 / 15);
    int red = 0;
    for (const Rgb8& p : area.pixels) red += p == (Rgb8{255, 0, 0}) ? 1 : 0;
    return area.pixels.empty() ? 0.0 : static_cast<double>(red) / static_cast<double>(area.pixels.size());
  };
  double share = 0;
  EXPECT_TRUE(WaitFor([&] { return (share = red_share()) > 0.5; }, seconds(5)))
      << share << " of the message's place is red";

  // Limits typed and sent with Enter in a box: the integral is written.
  const std::size_t drawn = ReadStrokes(strokes).size();
  TypeLimits(dialog);
  Tap(vk::kReturn);
  ASSERT_TRUE(WaitFor([&] { return ReadStrokes(strokes).size() >= drawn + 3; }, seconds(15)));
  const std::size_t first = SettledStrokes();

  // F8 now holds the integral with limits: the dialog comes back with its limits and "Submit"
  // focused, and Enter writes the integral again.
  Tap(119);
  ASSERT_TRUE(WaitFor([&] { return (dialog = FindWindowTitled(*desktop, "Definite integral")) != 0; },
                      seconds(15)));
  ASSERT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == dialog; }, seconds(5)));
  std::this_thread::sleep_for(milliseconds(500));
  Tap(vk::kReturn);
  EXPECT_TRUE(WaitFor([&] { return FindWindowTitled(*desktop, "Definite integral") == 0; },
                      seconds(5)))
      << "Enter left the dialog open";
  EXPECT_TRUE(WaitFor([&] { return ReadStrokes(strokes).size() >= first + 3; }, seconds(15)));
}

TEST_F(SideWindowsTest, AMessageBoxIsTheActiveWindowAboveTheBoardUntilAnswered) {
  // ->F9 with nothing written yet asks for a symbol first.
  ClickAt(MainControl("Command33"));
  WindowId box = 0;
  ASSERT_TRUE(WaitFor([&] {
    const WindowId active = desktop->ForegroundWindow();
    if (active != 0 && active != board && active != main) box = active;
    return box != 0;
  }));
  // Still in front after the program's return to the board would have clicked it.
  std::this_thread::sleep_for(seconds(2));
  EXPECT_EQ(desktop->ForegroundWindow(), box);
  const std::vector<WindowId> windows = desktop->TopLevelWindows();
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows.front(), box);
  Tap(vk::kReturn);
  EXPECT_TRUE(WaitFor([&] { return !desktop->WindowExists(box); }));
  // Answered, the board has the keyboard again.
  EXPECT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == board; }, seconds(3)));
}

// The main window in front, as after a click on one of its buttons: a digit typed is written.
TEST_F(SideWindowsTest, ADigitTypedWithTheMainWindowInFrontIsWritten) {
  desktop->ActivateWindow(main);
  ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == main; }));
  std::this_thread::sleep_for(milliseconds(300));
  Tap(55);  // 7
  EXPECT_TRUE(WaitFor([&] { return !ReadStrokes(strokes).empty(); }, seconds(15)));
}

// A digit typed into a message box, and the Enter that answers it, never reach the board.
TEST_F(SideWindowsTest, ADigitTypedIntoAMessageBoxIsNotWritten) {
  ClickAt(MainControl("Command33"));  // ->F9 with nothing written yet asks for a symbol first
  WindowId box = 0;
  ASSERT_TRUE(WaitFor([&] {
    const WindowId active = desktop->ForegroundWindow();
    if (active != 0 && active != board && active != main) box = active;
    return box != 0;
  }));
  std::this_thread::sleep_for(milliseconds(300));
  Tap(55);  // 7
  Tap(vk::kReturn);
  ASSERT_TRUE(WaitFor([&] { return !desktop->WindowExists(box); }));
  ASSERT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == board; }, seconds(3)));
  SettledStrokes();
  // The program gives the board the keyboard back with a click at the pen: a dot, no symbol.
  for (const std::vector<ScreenPoint>& stroke : ReadStrokes(strokes)) {
    EXPECT_EQ(stroke.size(), 1u) << "a stroke drawn from " << stroke.front().x << ","
                                 << stroke.front().y;
  }
}

TEST_F(SideWindowsTest, AfterTheStopwatchWritingGoesOnWhereItStopped) {
  Tap(49);  // 1
  EXPECT_TRUE(WaitFor([&] { return !ReadStrokes(strokes).empty(); }, seconds(15)));
  SettledStrokes();
  // "Help" opens the lower panel, which holds "Timer".
  ClickAt(MainControl("Command10"));
  ASSERT_TRUE(WaitFor([&] {
    XWindowAttributes a;
    return XGetWindowAttributes(desktop->display(), static_cast<Window>(main), &a) != 0 &&
           a.height == 11070 / 15;
  }));
  // "Help" gives the board back with a click at the pen.
  const std::size_t helped = SettledStrokes();
  ClickAt(MainControl("Command62"));  // "Timer": the stopwatch opens, the board comes back
  WindowId stopwatch = 0;
  ASSERT_TRUE(WaitFor([&] { return (stopwatch = FindWindowTitled(*desktop, "Timer")) != 0; }));
  // The board gets the keyboard back by the program's click at the pen, which leaves a dot.
  EXPECT_TRUE(WaitFor([&] { return ReadStrokes(strokes).size() > helped; }, seconds(15)));
  const std::size_t ones = SettledStrokes();
  EXPECT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == board; }, seconds(3)));
  Tap(50);  // 2
  EXPECT_TRUE(WaitFor([&] { return ReadStrokes(strokes).size() > ones; }, seconds(15)));
  const std::size_t before = SettledStrokes();
  const auto written = ReadStrokes(strokes);
  int right = 0;
  for (const auto& s : written) right = std::max(right, MaxX(s));

  // Straight onto "Start timer", never over the window's background.
  ClickAt(OnWindow(stopwatch, 480 + 1575 / 2, 840 + 495 / 2));
  EXPECT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == board; }, seconds(3)));
  std::this_thread::sleep_for(milliseconds(1500));  // the click at the pen
  Tap(51);                                          // 3
  EXPECT_TRUE(WaitFor([&] { return ReadStrokes(strokes).size() > before + 1; }, seconds(15)));
  SettledStrokes();
  const auto after = ReadStrokes(strokes);
  ASSERT_GT(after.size(), before + 1);  // the click's dot, then the 3
  for (std::size_t i = before; i < after.size(); ++i) {
    EXPECT_GE(MinX(after[i]), right) << "stroke " << i << " is drawn over the earlier symbols";
  }
}

// A message box of the program holds the program's timers but the stopwatch's, which goes on
// counting; and when the box is answered, the board watch, which comes due meanwhile, never takes
// the box for another application: the main window stays and the stopwatch stays open.
TEST_F(SideWindowsTest, TheStopwatchCountsUnderAMessageBoxAndAnsweringTheBoxClosesNothing) {
  const WindowId stopwatch = OpenStopwatch();
  ASSERT_NE(stopwatch, 0u);
  ASSERT_TRUE(session.WaitUntilShown(stopwatch));
  const Bitmap stopped = Seconds(stopwatch);
  ClickAt(OnWindow(stopwatch, 480 + 1575 / 2, 840 + 495 / 2));  // "Start timer"
  EXPECT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == board; }, seconds(3)));
  std::this_thread::sleep_for(milliseconds(1500));  // the click at the pen
  SettledStrokes();
  ASSERT_TRUE(WaitFor([&] { return !(Seconds(stopwatch).pixels == stopped.pixels); }, seconds(5)))
      << "the stopwatch did not start";
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("message box " + std::to_string(round + 1));
    ClickAt(MainControl("Command32"));  // ->F8 explains itself in a message box
    WindowId box = 0;
    ASSERT_TRUE(WaitFor([&] {
      const WindowId active = desktop->ForegroundWindow();
      if (active != 0 && active != board && active != main && active != stopwatch) box = active;
      return box != 0;
    }));
    if (round == 0) {
      // The seconds change while the box is open.
      std::this_thread::sleep_for(milliseconds(300));
      const Bitmap before = Seconds(stopwatch);
      std::this_thread::sleep_for(milliseconds(2500));
      EXPECT_FALSE(Seconds(stopwatch).pixels == before.pixels) << "the stopwatch stood still";
    } else {
      std::this_thread::sleep_for(milliseconds(1100));  // a board-watch tick comes due
    }
    Tap(vk::kReturn);
    ASSERT_TRUE(WaitFor([&] { return !desktop->WindowExists(box); }));
    std::this_thread::sleep_for(milliseconds(2200));
    EXPECT_FALSE(Minimised(main));
    EXPECT_TRUE(desktop->WindowExists(stopwatch)) << "the stopwatch was closed";
    if (Minimised(main) || !desktop->WindowExists(stopwatch)) break;
  }
}

// "Timer" moves the focus from the main window to the stopwatch and then to the board; a window
// manager that names no active window for a moment at each change never makes the program step
// aside.
TEST_F(SideWindowsTest, TimerLeavesEverythingOpenThoughNoWindowIsActiveForAMoment) {
  const WindowId stopwatch = OpenStopwatch();
  ASSERT_NE(stopwatch, 0u);
  NoActiveWindowForAMoment moments(session.Display());
  int normal = 0;
  for (int attempt = 0; attempt < 50; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt + 1));
    // The stopwatch closed by the window manager, so that "Timer" loads it again and queues the
    // alphabet's item, which the dispatcher takes while the focus moves.
    const WindowId open = FindWindowTitled(*desktop, "Timer");
    if (open != 0) {
      // From a pager.
      SendToRoot(X(), static_cast<Window>(open), "_NET_CLOSE_WINDOW", 0, 2);
      XFlush(X());
      ASSERT_TRUE(WaitFor([&] { return !desktop->WindowExists(open); }));
      std::this_thread::sleep_for(milliseconds(300));
    }
    ClickAt(MainControl("Command62"));
    WindowId shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = FindWindowTitled(*desktop, "Timer")) != 0; }));
    std::this_thread::sleep_for(milliseconds(1300));  // a board-watch tick comes due
    const bool ok = !Minimised(main) && desktop->WindowExists(shown);
    EXPECT_TRUE(ok) << "the main window was minimised or the stopwatch closed";
    if (!ok) break;
    ++normal;
  }
  EXPECT_EQ(normal, 50);
  EXPECT_GE(moments.Moments(), 100);  // the focus moved at least twice an attempt
}

}  // namespace
}  // namespace zembrin
