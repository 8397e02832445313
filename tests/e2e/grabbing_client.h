// Another program that grabs the pointer or the keyboard now and then, from a thread and an X
// connection of its own, as an open menu or a password prompt does: it shows a small
// override-redirect window where it is told (away from the pen), counts the presses of the left
// button and the keys that reach that window, and hears every press and release of the left
// button on the root, whoever makes them.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/desktop.h"

using Display = struct _XDisplay;

namespace zembrin {

class GrabbingClient {
 public:
  // A length of time drawn at random, evenly, from `least` to `most`.
  struct Span {
    std::chrono::milliseconds least;
    std::chrono::milliseconds most;
  };

  explicit GrabbingClient(ScreenRect place);
  ~GrabbingClient();
  GrabbingClient(const GrabbingClient&) = delete;
  GrabbingClient& operator=(const GrabbingClient&) = delete;

  bool Ok() const { return display_ != nullptr; }

  // One grab of the pointer, taken `delay` after the `release`-th release of the left button heard
  // from now on (at once for 0), tried again every millisecond while another client holds the
  // pointer, and held for `hold`.
  void GrabPointerOnce(int release, std::chrono::milliseconds delay,
                       std::chrono::milliseconds hold);
  // A grab of the pointer `delay` after every release of the left button, held `hold`; tried
  // again every millisecond while another client holds the pointer, given up 30 ms after its time
  // or at the next release.
  void GrabPointerAfterEachRelease(Span delay, Span hold);
  // A grab of the keyboard every `gap`, held `hold`. Each is taken and let go while `typing` is
  // locked: a typist who locks it around every key event types no key into the grab, and a key
  // may still be held down while a grab comes and goes.
  void GrabKeyboardNowAndThen(Span gap, Span hold, std::mutex& typing);
  // Lets go of any grab and ends the grabbing; the counts stay.
  void Stop();

  // The presses of the left button that went into its window.
  int Presses() const { return presses_; }
  // The keys typed into its window.
  int Keys() const { return keys_; }
  // The grabs it took.
  int Grabs() const { return grabs_; }
  // The presses and releases of the left button on the screen, whoever made them.
  int ButtonPressesHeard() const { return heard_presses_; }
  int ButtonReleasesHeard() const { return heard_releases_; }
  // Whether it holds a grab now.
  bool Grabbing() const { return grabbing_; }
  // Whether a grab it was told to take once has come and gone.
  bool GrabOver() const { return grab_over_; }

 private:
  enum class Plan { kPointerOnce, kPointerAfterEachRelease, kKeyboardNowAndThen };
  void Begin(Plan plan);
  void Run();

  Display* display_ = nullptr;
  unsigned long window_ = 0;
  int xi_opcode_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};

  Plan plan_ = Plan::kPointerOnce;
  int release_ = 0;
  Span delay_{};
  Span hold_{};
  std::mutex* typing_ = nullptr;

  std::atomic<int> presses_{0};
  std::atomic<int> keys_{0};
  std::atomic<int> grabs_{0};
  std::atomic<int> heard_presses_{0};
  std::atomic<int> heard_releases_{0};
  std::atomic<bool> grabbing_{false};
  std::atomic<bool> grab_over_{false};
};

}  // namespace zembrin
