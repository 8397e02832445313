/*
 * Drives the running program through the X server and reads back what it did. Places on the main
 * window come from a freshly built form, in twips, and are turned into screen pixels at the live
 * window's current corner, so they hold only until that window moves. Input goes out as synthetic
 * events with pauses between them. Results come from the board's stroke file, the clipboard and
 * the window tree, polled where they may arrive late.
 */
#include "program_actions.h"

#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <variant>

#include "platform/toolkit/virtual_timer_host.h"
#include "platform/x11/ewmh.h"
#include "x_session.h"

namespace zembrin {

using std::chrono::milliseconds;

ScreenPoint OnWindow(X11Desktop& desktop, WindowId window, int x_twips, int y_twips) {
  Display* d = desktop.display();
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(d, static_cast<Window>(window), DefaultRootWindow(d), 0, 0, &x, &y, &child);
  return {x + x_twips / 15, y + y_twips / 15};
}

namespace {

// Where the control `name` lies on the main window, in twips from its client area's corner.
ScreenRect OnMainWindow(const std::string& name) {
  // The form is a model inside the test process, so a control the running program has moved since
  // its start is still reported at its initial place.
  NoSteps steps;
  VirtualTimerHost host;
  Form1 form(host, steps);
  for (const ControlEntry& entry : form.Controls()) {
    if (entry.name != name) continue;
    ScreenRect box;
    std::visit([&](const auto* c) { box = {c->Left, c->Top, c->Width, c->Height}; }, entry.control);
    // Each Left and Top counts from the enclosing frame, so the frames' offsets are added up to
    // the window itself. A control at 240 in a frame at 3000 ends at 3240 twips, which is pixel
    // 216.
    for (const Frame* parent = entry.parent; parent != nullptr;) {
      const Frame* next = nullptr;
      for (const ControlEntry& e : form.Controls()) {
        const auto* frame = std::get_if<Frame*>(&e.control);
        if (frame != nullptr && *frame == parent) next = e.parent;
      }
      box.left += parent->Left;
      box.top += parent->Top;
      parent = next;
    }
    return box;
  }
  // This marks the test failed but does not stop it: the caller goes on with an empty box.
  ADD_FAILURE() << "no control " << name << " on the main window";
  return {};
}

}  // namespace

ScreenRect MainControlBox(X11Desktop& desktop, WindowId main, const std::string& name) {
  const ScreenRect box = OnMainWindow(name);
  const ScreenPoint corner = OnWindow(desktop, main, box.left, box.top);
  return {corner.x, corner.y, box.width / 15, box.height / 15};
}

ScreenPoint MainControl(X11Desktop& desktop, WindowId main, const std::string& name) {
  const ScreenRect box = OnMainWindow(name);
  // Halved while still in twips, so rounding to pixels happens once: left 240 and width 495 give
  // 487, pixel 32.
  return OnWindow(desktop, main, box.left + box.width / 2, box.top + box.height / 2);
}

void Tap(Desktop& desktop, int vk) {
  desktop.KeyDown(vk);
  std::this_thread::sleep_for(milliseconds(80));
  desktop.KeyUp(vk);
  std::this_thread::sleep_for(milliseconds(420));
}

void FrameWithRightButton(X11Desktop& desktop, ScreenPoint from, ScreenPoint to) {
  Display* d = desktop.display();
  ScreenPoint p;
  desktop.SetCursorPos(from.x, from.y);
  ASSERT_TRUE(WaitFor([&] { return desktop.GetCursorPos(p) && p == from; }));
  std::this_thread::sleep_for(milliseconds(200));
  XTestFakeButtonEvent(d, 3, True, CurrentTime);
  // Without the flush the press could wait in Xlib's buffer during the sleep.
  XFlush(d);
  std::this_thread::sleep_for(milliseconds(300));
  constexpr int kSteps = 5;
  for (int i = 1; i <= kSteps; ++i) {
    // Multiplying before dividing makes the last step land exactly on `to`, which the wait below
    // relies on.
    desktop.SetCursorPos(from.x + (to.x - from.x) * i / kSteps,
                         from.y + (to.y - from.y) * i / kSteps);
    std::this_thread::sleep_for(milliseconds(100));
  }
  ASSERT_TRUE(WaitFor([&] { return desktop.GetCursorPos(p) && p == to; }));
  std::this_thread::sleep_for(milliseconds(300));
  XTestFakeButtonEvent(d, 3, False, CurrentTime);
  XFlush(d);
}

// One line is one stroke: "10,20 11,22" gives two points. A file that cannot be opened gives no
// strokes.
std::vector<std::vector<ScreenPoint>> ReadStrokes(const std::string& path) {
  std::vector<std::vector<ScreenPoint>> strokes;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::vector<ScreenPoint> stroke;
    std::istringstream points(line);
    for (std::string point; points >> point;) {
      const auto comma = point.find(',');
      stroke.push_back({std::stoi(point.substr(0, comma)), std::stoi(point.substr(comma + 1))});
    }
    strokes.push_back(stroke);
  }
  return strokes;
}

std::size_t SettledStrokes(const std::string& path, std::size_t at_least) {
  std::size_t count = 0;
  // Running out of time is not reported, so callers must check the returned count themselves.
  WaitFor(
      [&] {
        const std::size_t before = ReadStrokes(path).size();
        std::this_thread::sleep_for(milliseconds(1000));
        count = ReadStrokes(path).size();
        return count >= at_least && count == before;
      },
      std::chrono::seconds(15));
  return count;
}

std::string ClipboardPng(XSession& session) {
  const std::string display = "DISPLAY=" + session.Display() + " ";
  std::string png;
  WaitFor(
      [&] {
        png = CommandOutput(display + "xclip -selection clipboard -t image/png -o 2>/dev/null");
        // A PNG's width and height end at byte 24, so a longer result has both.
        return png.size() > 24;
      },
      std::chrono::seconds(10));
  return png.size() > 24 ? png : std::string();
}

std::uint32_t BigEndian32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  // The cast keeps bytes from 0x80 up from being sign-extended over the higher bits.
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

WindowId ClientAt(X11Desktop& desktop, ScreenPoint p) {
  Display* x = desktop.display();
  const Window root = DefaultRootWindow(x);
  const Atom wm_state = XInternAtom(x, "WM_STATE", False);
  Window under = root;
  for (int depth = 0; depth < 32; ++depth) {
    int wx = 0, wy = 0;
    Window child = 0;
    if (!XTranslateCoordinates(x, root, under, p.x, p.y, &wx, &wy, &child) || child == 0) {
      return 0;
    }
    // A window manager's frame lacks WM_STATE, so the search descends into it.
    if (!PropertyItemsIfThere(x, child, "WM_STATE", wm_state, 1).empty()) return child;
    under = child;
  }
  return 0;
}

ScreenPoint Centre(X11Desktop& desktop, WindowId window) {
  XWindowAttributes a{};
  XGetWindowAttributes(desktop.display(), static_cast<Window>(window), &a);
  // OnWindow divides by 15, hence the factor here.
  return OnWindow(desktop, window, a.width * 15 / 2, a.height * 15 / 2);
}

}  // namespace zembrin
