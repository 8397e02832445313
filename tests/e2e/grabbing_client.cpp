/*
 * Runs one grab plan at a time on a worker thread, with timed grabs driven by the X events it
 * hears. The constructor opens the connection and maps the window. Each Grab method stores its
 * timings and calls Begin, which joins any earlier thread and starts Run. From then on Run uses
 * the connection, and callers follow it through the atomic counts and flags.
 */
#include "grabbing_client.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>

#include <algorithm>
#include <random>

namespace zembrin {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

GrabbingClient::GrabbingClient(ScreenRect place) {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) return;
  int event = 0, error = 0;
  int major = 2, minor = 2;
  // The opcode stored here is how Run tells XInput events from others. On failure display_ goes
  // back to null, so Begin starts nothing.
  if (!XQueryExtension(display_, "XInputExtension", &xi_opcode_, &event, &error) ||
      XIQueryVersion(display_, &major, &minor) != Success) {
    XCloseDisplay(display_);
    display_ = nullptr;
    return;
  }
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.event_mask = ButtonPressMask | KeyPressMask;
  attributes.background_pixel = 0x808080;
  window_ = XCreateWindow(display_, DefaultRootWindow(display_), place.left, place.top,
                          static_cast<unsigned>(place.width), static_cast<unsigned>(place.height),
                          0, CopyFromParent, InputOutput, CopyFromParent,
                          CWOverrideRedirect | CWEventMask | CWBackPixel, &attributes);
  XMapRaised(display_, window_);
  // Every press and release of the left button on the screen, through grabs too.
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawButtonPress);
  XISetMask(bits, XI_RawButtonRelease);
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
  XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
  // Once this returns the server has handled the selection, so later clicks from other connections
  // are heard.
  XSync(display_, False);
}

GrabbingClient::~GrabbingClient() {
  // The thread uses display_ until it is joined, so closing comes second.
  Stop();
  if (display_ != nullptr) XCloseDisplay(display_);
}

void GrabbingClient::GrabPointerOnce(int release, milliseconds delay, milliseconds hold) {
  release_ = release;
  delay_ = {delay, delay};
  hold_ = {hold, hold};
  Begin(Plan::kPointerOnce);
}

void GrabbingClient::GrabPointerAfterEachRelease(Span delay, Span hold) {
  delay_ = delay;
  hold_ = hold;
  Begin(Plan::kPointerAfterEachRelease);
}

void GrabbingClient::GrabKeyboardNowAndThen(Span gap, Span hold, std::mutex& typing) {
  delay_ = gap;
  hold_ = hold;
  typing_ = &typing;
  Begin(Plan::kKeyboardNowAndThen);
}

void GrabbingClient::Begin(Plan plan) {
  Stop();
  if (display_ == nullptr) return;
  plan_ = plan;
  grab_over_ = false;
  thread_ = std::thread([this] { Run(); });
}

void GrabbingClient::Stop() {
  if (!thread_.joinable()) return;
  // The caller must not hold the typing mutex: Run may be waiting for it, and the join would never
  // return.
  stop_ = true;
  thread_.join();
  stop_ = false;
}

void GrabbingClient::Run() {
  std::mt19937 random(20240611 + static_cast<unsigned>(plan_));
  const auto pick = [&](Span span) {
    return milliseconds(
        std::uniform_int_distribution<long>(span.least.count(), span.most.count())(random));
  };
  const bool keyboard = plan_ == Plan::kKeyboardNowAndThen;
  const auto let_go = [&] {
    if (keyboard) {
      XUngrabKeyboard(display_, CurrentTime);
    } else {
      XUngrabPointer(display_, CurrentTime);
    }
    // The server has dropped the grab before the mutex is unlocked, so the typist's next key does
    // not fall into it.
    XSync(display_, False);
    grabbing_ = false;
    if (keyboard) typing_->unlock();
  };

  constexpr Clock::time_point kNever = Clock::time_point::max();
  Clock::time_point due = kNever;  // when the next grab is to be taken
  Clock::time_point give_up{};     // when a grab that keeps failing is given up
  Clock::time_point end{};         // when the grab held now ends
  int releases = 0;
  if (plan_ == Plan::kPointerOnce && release_ == 0) due = Clock::now() + delay_.least;
  if (keyboard) due = Clock::now() + pick(delay_);

  while (!stop_) {
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
      // During a grab with owner_events False, presses and keys meant for other windows are
      // reported to this one, so they count too.
      if (e.type == ButtonPress && e.xbutton.button == Button1) ++presses_;
      if (e.type == KeyPress) ++keys_;
      XGenericEventCookie* cookie = &e.xcookie;
      if (cookie->type != GenericEvent || cookie->extension != xi_opcode_) continue;
      if (!XGetEventData(display_, cookie)) continue;
      const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
      if (raw->detail == 1 && cookie->evtype == XI_RawButtonPress) ++heard_presses_;
      if (raw->detail == 1 && cookie->evtype == XI_RawButtonRelease) {
        ++heard_releases_;
        const auto now = Clock::now();
        // With release_ 2, the first release makes releases 1 and the second sets due. The
        // increment stands last, so releases during or after the grab are not counted.
        if (plan_ == Plan::kPointerOnce && !grab_over_ && !grabbing_ && due == kNever &&
            ++releases == release_) {
          due = now + delay_.least;
        }
        if (plan_ == Plan::kPointerAfterEachRelease && !grabbing_) {
          due = now + pick(delay_);
          give_up = due + milliseconds(30);
        }
      }
      XFreeEventData(display_, cookie);
    }

    const auto now = Clock::now();
    if (grabbing_ && now >= end) {
      let_go();
      if (plan_ == Plan::kPointerOnce) grab_over_ = true;
      if (keyboard) due = Clock::now() + pick(delay_);
    }
    if (!grabbing_ && now >= due) {
      // Held for the whole grab; let_go or the failure branch below unlocks it, on this same
      // thread.
      if (keyboard) typing_->lock();
      const int status =
          keyboard
              ? XGrabKeyboard(display_, window_, False, GrabModeAsync, GrabModeAsync, CurrentTime)
              : XGrabPointer(display_, window_, False, ButtonPressMask | ButtonReleaseMask,
                             GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
      if (status == GrabSuccess) {
        grabbing_ = true;
        ++grabs_;
        // Counted from the moment the grab succeeds, so retries do not shorten the hold.
        end = Clock::now() + pick(hold_);
        due = kNever;
      } else {
        if (keyboard) typing_->unlock();
        // A release at 0 ms with a drawn delay of 10 gives due 10 and give_up 40; the first
        // failure from 40 on ends the tries. Other plans retry without limit.
        if (plan_ == Plan::kPointerAfterEachRelease && now >= give_up) {
          due = kNever;
        } else {
          due = now + milliseconds(1);
        }
      }
    }

    // Until the next event, or the next moment to act.
    Clock::time_point next = Clock::now() + milliseconds(50);
    next = std::min(next, due);
    if (grabbing_) next = std::min(next, end);
    // Waiting for a grab's reply may already have moved events into Xlib's queue, where poll on
    // the socket would not see them.
    if (XQLength(display_) == 0) {
      // Rounded up, as 0.4 ms cut to 0 would spin; clamped at 0, as a negative timeout makes poll
      // wait forever.
      const auto wait = std::chrono::ceil<milliseconds>(next - Clock::now());
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(std::max<long>(0, wait.count())));
    }
  }
  // Stopping in mid-grab must still free the device and the typist's mutex; grab_over_ stays false
  // then.
  if (grabbing_) let_go();
}

}  // namespace zembrin
