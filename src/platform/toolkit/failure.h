// The one failure type of the program.
//
// Checked helpers (16-bit narrowing, index checks, tag parsing) throw it. A timer tick ends
// quietly when it escapes the tick's handler: what was done before stays done, nothing is
// reported. Where a handler skips a single failing statement and goes on, guard that statement
// with SkipFailure.
#pragma once

#include <stdexcept>
#include <string>

namespace zembrin {

class TickFailure : public std::runtime_error {
 public:
  explicit TickFailure(const std::string& what) : std::runtime_error(what) {}
};

// Runs fn; a TickFailure inside it is swallowed. Returns false when fn failed.
template <class Fn>
bool SkipFailure(Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const TickFailure&) {
    return false;
  }
}

}  // namespace zembrin
