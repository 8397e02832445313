// The benchmark's hands and eyes on an X display (DISPLAY):
//   bench-xdrive launch PROGRAM [ARGS...]  starts the program and prints "PID MS": its process id
//                                         and the milliseconds until its first window was mapped;
//   bench-xdrive activate TITLE-PART       brings the window whose title contains the text to the
//                                         front and waits until it is the active window;
//   bench-xdrive typing EVENTS-FILE        types the benchmark's keys through XTest while recording
//                                         the XInput2 raw events of every device (to EVENTS-FILE),
//                                         runs the same keys on the simulated desktop and prints
//                                         the timing figures, one "name value nominal" a line.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "figures.h"

namespace {

using namespace zembrin::bench;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// ---- windows ----

std::vector<Window> ClientList(Display* d) {
  // The list stays empty when the root window has no such property. Xlib hands out 32-bit property
  // items as an array of unsigned long, whatever the size of a long, hence the cast below. The
  // length of 4096 counts 32-bit items, so at most 4096 windows are read.
  std::vector<Window> out;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_CLIENT_LIST", False), 0,
                         4096, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    const auto* ids = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i) out.push_back(static_cast<Window>(ids[i]));
  }
  if (data != nullptr) XFree(data);
  return out;
}

// Reads a single 32-bit item of any property type, so it serves for the process id of a window as
// well as for the active window named on the root. A missing or empty property gives no value.
std::optional<unsigned long> CardinalOf(Display* d, Window w, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<unsigned long> value;
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && count == 1) {
    value = *reinterpret_cast<const unsigned long*>(data);
  }
  if (data != nullptr) XFree(data);
  return value;
}

std::string TitleOf(Display* d, Window w) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // The length counts 32-bit units, so up to 4096 bytes of the title are read. A window without
  // this property, or with an empty one, falls back to the older WM_NAME through XFetchName.
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                         AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name != nullptr) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

// IsViewable means that the window and all its ancestors are mapped. A window that has gone makes
// the call fail, which counts as not viewable.
bool Viewable(Display* d, Window w) {
  XWindowAttributes a;
  return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// A window can vanish between being listed and being asked about. Xlib's default handler would end
// the process on the resulting error; with this one the request just fails and the callers see no
// value.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// The clock starts before the fork, so the figure includes starting the process. The parent then
// polls the client list about every half millisecond, for up to 30 s, for a viewable window whose
// _NET_WM_PID is the child's own id; a window owned by a further child process does not match.
// After the time limit it prints -1 for the milliseconds and returns 1.
int Launch(Display* d, char** argv) {
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[0], argv);
    // _exit leaves without running the exit handlers or flushing the stdio buffers that the child
    // copied from its parent.
    _exit(127);
  }
  if (pid < 0) return 1;
  while (Clock::now() - start < std::chrono::seconds(30)) {
    for (Window w : ClientList(d)) {
      const auto owner = CardinalOf(d, w, "_NET_WM_PID");
      if (owner && static_cast<pid_t>(*owner) == pid && Viewable(d, w)) {
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::printf("%d %.1f\n", pid, ms);
        return 0;
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  std::printf("%d -1\n", pid);
  return 1;
}

int Activate(Display* d, const std::string& part) {
  Window target = 0;
  for (Window w : ClientList(d)) {
    // There is no break, so the last match wins; the window manager lists clients oldest first,
    // which makes it the newest matching window.
    if (TitleOf(d, w).find(part) != std::string::npos) target = w;
  }
  if (target == 0) {
    std::fprintf(stderr, "no window titled \"%s\"\n", part.c_str());
    return 1;
  }
  const Atom active = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The request is repeated at every 20th attempt, about once a second, while the active window
    // is checked every 50 ms. The 100 attempts give up after about 5 s.
    if (attempt % 20 == 0) {
      XEvent e{};
      e.xclient.type = ClientMessage;
      e.xclient.window = target;
      e.xclient.message_type = active;
      e.xclient.format = 32;
      e.xclient.data.l[0] = 2;  // from a pager: the window manager obeys
      e.xclient.data.l[1] = CurrentTime;
      XSendEvent(d, DefaultRootWindow(d), False,
                 SubstructureRedirectMask | SubstructureNotifyMask, &e);
      XFlush(d);
    }
    if (CardinalOf(d, DefaultRootWindow(d), "_NET_ACTIVE_WINDOW") == target) return 0;
    std::this_thread::sleep_for(milliseconds(50));
  }
  std::fprintf(stderr, "the window did not come to the front\n");
  return 1;
}

// Types the schedule and records raw events on one connection, so the waits between keys must also
// read events. Sending is paced by the steady clock, but the samples carry the X server's own
// millisecond times, so reading an event late does not distort them. Returns 1 if the input
// extension is missing or the first key was never seen.
int Typing(Display* d, const char* events_path) {
  int xi_opcode = 0, first_event = 0, first_error = 0;
  if (!XQueryExtension(d, "XInputExtension", &xi_opcode, &first_event, &first_error)) return 1;
  int major = 2, minor = 2;
  // A client has to announce its XInput2 version before it selects XInput2 events.
  if (XIQueryVersion(d, &major, &minor) != Success) return 1;
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XISetMask(bits, XI_RawButtonPress);
  XISetMask(bits, XI_RawButtonRelease);
  XISetMask(bits, XI_RawMotion);
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
  XISelectEvents(d, DefaultRootWindow(d), &mask, 1);
  XFlush(d);

  const Schedule schedule = BenchKeys();
  auto keycode = [d](int vk) {
    // XK_0 to XK_9 are consecutive: '3' gives XK_0 + 3, which is XK_3.
    const KeySym sym = vk == kVkShift ? XK_Shift_L : static_cast<KeySym>(XK_0 + (vk - '0'));
    return XKeysymToKeycode(d, sym);
  };
  // The reverse of `keycode`, by trying each key of the benchmark. Other keys give 0, which
  // Measure does not take for a digit.
  auto vk_of = [&](int code) {
    for (int vk = '0'; vk <= '9'; ++vk) {
      if (keycode(vk) == code) return vk;
    }
    return code == keycode(kVkShift) ? kVkShift : 0;
  };

  FILE* log = std::fopen(events_path, "w");
  std::vector<Seen> seen;
  auto drain = [&] {
    while (XPending(d) > 0) {
      XEvent event;
      XNextEvent(d, &event);
      XGenericEventCookie* cookie = &event.xcookie;
      if (cookie->type != GenericEvent || cookie->extension != xi_opcode) continue;
      // The raw event's data must be fetched separately, and each successful fetch is paired with
      // XFreeEventData at the end of the loop.
      if (!XGetEventData(d, cookie)) continue;
      const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
      const double at = static_cast<double>(raw->time);
      const char* name = "";
      switch (cookie->evtype) {
        case XI_RawKeyPress:
          seen.push_back({Kind::KeyDown, vk_of(raw->detail), at});
          name = "key-down";
          break;
        case XI_RawKeyRelease:
          seen.push_back({Kind::KeyUp, vk_of(raw->detail), at});
          name = "key-up";
          break;
        case XI_RawButtonPress:
          // Only the left button counts as a stroke; other buttons still go to the log.
          if (raw->detail == 1) seen.push_back({Kind::ButtonDown, 0, at});
          name = "button-down";
          break;
        case XI_RawButtonRelease:
          if (raw->detail == 1) seen.push_back({Kind::ButtonUp, 0, at});
          name = "button-up";
          break;
        case XI_RawMotion:
          seen.push_back({Kind::Move, 0, at});
          name = "move";
          break;
        default:
          break;
      }
      if (log != nullptr) std::fprintf(log, "%lu %s %d\n", raw->time, name, raw->detail);
      XFreeEventData(d, cookie);
    }
  };
  auto pump_until = [&](Clock::time_point until) {
    for (;;) {
      drain();
      const auto now = Clock::now();
      if (now >= until) return;
      pollfd p{ConnectionNumber(d), POLLIN, 0};
      const auto wait = std::chrono::duration_cast<milliseconds>(until - now).count();
      // Sleeps until an event arrives or the time is up. The wait is cut to whole milliseconds, so
      // 0.4 ms left would become 0 and spin; at least 1 ms is waited instead, which can overshoot
      // the deadline slightly.
      poll(&p, 1, static_cast<int>(std::max<long long>(1, wait)));
    }
  };

  // The pen where the simulated run has it.
  XTestFakeMotionEvent(d, -1, kPenX, kPenY, CurrentTime);
  XFlush(d);
  const auto start = Clock::now() + milliseconds(300);
  std::size_t next_move = 0;
  for (const KeyEvent& k : schedule.keys) {
    // Pen moves due by this key's time go first: the move at 17000 ms is sent before the digit at
    // 17500. A move later than the last key would not be sent.
    for (; next_move < schedule.pen.size() && schedule.pen[next_move].at <= k.at; ++next_move) {
      const PenMove& m = schedule.pen[next_move];
      pump_until(start + milliseconds(m.at));
      XTestFakeMotionEvent(d, -1, m.x, m.y, CurrentTime);
      XFlush(d);
    }
    pump_until(start + milliseconds(k.at));
    XTestFakeKeyEvent(d, keycode(k.vk), k.down ? True : False, CurrentTime);
    XFlush(d);
  }
  // Until the program has been quiet for three seconds.
  std::size_t count = seen.size();
  auto quiet_since = Clock::now();
  // Any recorded event restarts the three seconds, and the schedule's end, 55 s after the start,
  // caps the wait.
  while (Clock::now() - quiet_since < std::chrono::seconds(3) &&
         Clock::now() < start + milliseconds(schedule.end)) {
    pump_until(Clock::now() + milliseconds(100));
    if (seen.size() != count) {
      count = seen.size();
      quiet_since = Clock::now();
    }
  }
  if (log != nullptr) std::fclose(log);

  // The first key of the schedule is a '1' at time 0, so its server time ties the schedule to the
  // recorded events. If it was seen at 900000, the "twenty" phase begins at 907500.
  double origin = -1;
  for (const Seen& s : seen) {
    if (s.kind == Kind::KeyDown && s.key == '1') {
      origin = s.at;
      break;
    }
  }
  if (origin < 0) {
    std::fprintf(stderr, "the keys were not seen\n");
    return 1;
  }
  const Figures real = Measure(seen, schedule, origin);
  const Figures nominal = Nominal(schedule);
  // The columns are the measured value, the nominal one and the number of real samples; -1.0 means
  // there were none. The last two lines end in a fixed number instead.
  std::printf("ten-step %.1f %.1f %zu\n", Median(real.ten), Median(nominal.ten), real.ten.size());
  std::printf("twenty-step %.1f %.1f %zu\n", Median(real.twenty), Median(nominal.twenty),
              real.twenty.size());
  std::printf("gap-median %.1f %.1f %zu\n", Median(real.gaps), Median(nominal.gaps),
              real.gaps.size());
  std::printf("gap-p95 %.1f %.1f %zu\n", Percentile95(real.gaps), Percentile95(nominal.gaps),
              real.gaps.size());
  std::printf("gap-max %.1f %.1f %zu\n", Max(real.gaps), Max(nominal.gaps), real.gaps.size());
  std::printf("fifty %.1f %.1f 50\n", real.fifty, nominal.fifty);
  std::printf("strokes %d %d 60\n", real.strokes, nominal.strokes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: bench-xdrive launch PROGRAM [ARGS...] | activate TITLE-PART | typing "
                 "EVENTS-FILE\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const std::string command = argv[1];
  // An unknown command leaves this at 2, the same status as wrong usage.
  int result = 2;
  if (command == "launch") result = Launch(d, argv + 2);
  if (command == "activate") result = Activate(d, argv[2]);
  if (command == "typing") result = Typing(d, argv[2]);
  std::fflush(stdout);
  XCloseDisplay(d);
  return result;
}
