#include "chromium_board.h"

#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

namespace zembrin {

namespace {

// The window's name as the window manager shows it: _NET_WM_NAME, read afresh.
std::string NameOf(::Display* display, WindowId window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(display, static_cast<Window>(window),
                         XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    if (format == 8) name.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  return name;
}

}  // namespace

ChromiumBoard::ChromiumBoard(XSession& session) : session_(session) {
  display_ = XOpenDisplay(session_.Display().c_str());
  profile_ = TestFile("chromium_profile");
  std::error_code ignored;
  std::filesystem::remove_all(profile_, ignored);
  std::filesystem::create_directories(profile_, ignored);
  // As root the browser runs only without its sandbox; --test-type leaves out the bar that
  // warns of it, which would push the page down. Nothing is fetched, synchronised or offered, and
  // only fatal errors are logged (without a D-Bus it complains at every start).
  pid_ = session_.Spawn({"chromium", "--no-sandbox", "--test-type", "--disable-gpu",
                         "--disable-dev-shm-usage", "--no-first-run", "--no-default-browser-check",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--disable-features=Translate", "--password-store=basic",
                         "--log-level=3", "--user-data-dir=" + profile_,
                         std::string("--app=file://") + ZEMBRIN_BOARD_PAGE});
}

ChromiumBoard::~ChromiumBoard() {
  if (pid_ > 0) session_.Kill(pid_);
  if (display_ != nullptr) XCloseDisplay(static_cast<::Display*>(display_));
  std::error_code ignored;
  std::filesystem::remove_all(profile_, ignored);
}

WindowId ChromiumBoard::WaitForWindow(Desktop& desktop) {
  if (pid_ <= 0) return 0;
  window_ = session_.WaitForWindowTitled(desktop, "Jam - Google");
  return window_;
}

int ChromiumBoard::Strokes() const {
  if (window_ == 0 || display_ == nullptr) return -1;
  const std::string name = NameOf(static_cast<::Display*>(display_), window_);
  // "Board 12 strokes - Jam - Google"
  constexpr char kPrefix[] = "Board ";
  if (name.rfind(kPrefix, 0) != 0) return -1;
  return std::atoi(name.c_str() + sizeof kPrefix - 1);
}

std::vector<ChromiumBoard::StrokeEnds> ChromiumBoard::Ends() const {
  std::vector<StrokeEnds> ends;
  if (window_ == 0 || display_ == nullptr) return ends;
  auto* display = static_cast<::Display*>(display_);
  // "Board 2 strokes 10,20>30,40 50,60>50,60 - Jam - Google", in the canvas's pixels: the canvas
  // fills the window's client area.
  std::istringstream name(NameOf(display, window_));
  std::string word;
  name >> word >> word >> word;
  int x = 0, y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display, static_cast<::Window>(window_), DefaultRootWindow(display), 0, 0,
                        &x, &y, &child);
  StrokeEnds stroke;
  char comma = 0, arrow = 0, comma2 = 0;
  while (name >> word) {
    std::istringstream pair(word);
    if (!(pair >> stroke.start.x >> comma >> stroke.start.y >> arrow >> stroke.end.x >> comma2 >>
          stroke.end.y)) {
      break;
    }
    stroke.start = {stroke.start.x + x, stroke.start.y + y};
    stroke.end = {stroke.end.x + x, stroke.end.y + y};
    ends.push_back(stroke);
  }
  return ends;
}

bool ChromiumBoard::WaitForStrokes(int count, std::chrono::milliseconds limit) {
  return WaitFor([&] { return Strokes() == count; }, limit);
}

int ChromiumBoard::SettledStrokes(int at_least, std::chrono::milliseconds quiet) {
  int count = -1;
  WaitFor(
      [&] {
        const int before = Strokes();
        std::this_thread::sleep_for(quiet);
        count = Strokes();
        return count >= at_least && count == before;
      },
      std::chrono::seconds(15));
  return count;
}

std::string StartWritingOnChromium(XSession& session, Desktop& desktop, ChromiumBoard& browser,
                                   ScreenPoint start, pid_t* program) {
  const WindowId board = browser.WaitForWindow(desktop);
  if (board == 0) return "no board window";
  // A window as large as the screen is maximised by some window managers as it is mapped;
  // restored first, the board's maximising tells when the board watch has started.
  if (!session.ShownAtNormalSize(board)) return "the board was not shown at its normal size";
  const pid_t pid = session.Spawn({ZEMBRIN_PROGRAM});
  if (program != nullptr) *program = pid;
  const WindowId main = session.WaitForWindowTitled(desktop, "Zembrin");
  if (main == 0) return "no program window";
  if (!session.WaitUntilShown(main)) return "the program window was not shown";
  // A window manager that focuses a new window does so as it shows it, maybe only when it is
  // next idle: the user turns to the board once the program's window has come up.
  session.WaitForWindows([&] { return desktop.ForegroundWindow() == main; },
                         std::chrono::milliseconds(1500));
  desktop.ActivateWindow(board);
  // The board watch starts writing within its second, and maximises the board as it does.
  if (!session.WaitForWindows(
          [&] { return desktop.ForegroundWindow() == board && session.Maximised(board); })) {
    return "writing did not start (in front: " + std::to_string(desktop.ForegroundWindow()) +
           ", board " + std::to_string(board) + ")";
  }
  desktop.SetCursorPos(start.x, start.y);
  ScreenPoint p;
  if (!WaitFor([&] { return desktop.GetCursorPos(p) && p == start; })) {
    return "the cursor did not reach the start";
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return "";
}

}  // namespace zembrin
