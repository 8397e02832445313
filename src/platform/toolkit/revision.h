// Revisions of what the windows show. Every write that changes a shown property takes a new
// number from one counter and stamps the property with it; a view remembers the highest number it
// has applied and applies again only what carries a higher one.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace zembrin {

using Revision = std::uint64_t;

// A new revision, higher than every one handed out before.
Revision NextRevision();
// The highest revision handed out so far: while it stays the same, nothing shown has changed.
Revision LatestRevision();

// A shown property: reads as its value; a write of a different value stamps it with a new
// revision, a write of the value it holds changes nothing. Assigning a whole control (to put it
// back into its design state) writes each property, so the reset is seen as a change.
template <class T>
class Shown {
 public:
  Shown() = default;
  Shown(T value) : value_(std::move(value)) {}  // NOLINT: reads and writes as its value
  Shown(const Shown&) = default;
  Shown& operator=(const Shown& other) { return *this = other.value_; }
  Shown& operator=(T value) {
    if (!(value == value_)) {
      value_ = std::move(value);
      revision_ = NextRevision();
    }
    return *this;
  }
  template <class U>
  Shown& operator+=(const U& more) {
    return *this = value_ + more;
  }
  template <class U>
  Shown& operator-=(const U& less) {
    return *this = value_ - less;
  }

  operator const T&() const { return value_; }  // NOLINT: reads as its value
  const T& get() const { return value_; }
  const T* operator->() const { return &value_; }
  Revision revision() const { return revision_; }

  template <class U>
  friend bool operator==(const Shown& a, const U& b) {
    return a.value_ == b;
  }
  friend bool operator==(const Shown& a, const Shown& b) { return a.value_ == b.value_; }
  // Texts join as texts.
  friend T operator+(const Shown& a, const char* b)
    requires std::is_same_v<T, std::string>
  {
    return a.value_ + b;
  }
  friend T operator+(const char* a, const Shown& b)
    requires std::is_same_v<T, std::string>
  {
    return a + b.value_;
  }
  friend T operator+(const Shown& a, const T& b)
    requires std::is_same_v<T, std::string>
  {
    return a.value_ + b;
  }
  friend T operator+(const T& a, const Shown& b)
    requires std::is_same_v<T, std::string>
  {
    return a + b.value_;
  }

 private:
  T value_{};
  Revision revision_ = 0;
};

}  // namespace zembrin
