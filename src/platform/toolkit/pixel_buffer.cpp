/*
 * Implements copy-on-write: a change goes to a buffer that no other holder shares, either detached
 * by Own or newly made by assign.
 */
#include "platform/toolkit/pixel_buffer.h"

#include <algorithm>
#include <utility>

namespace zembrin {

PixelBuffer::PixelBuffer(std::vector<std::uint32_t> values)
    : values_(std::make_shared<std::vector<std::uint32_t>>(std::move(values))) {}

std::vector<std::uint32_t>& PixelBuffer::Own() {
  if (!values_) {
    values_ = std::make_shared<std::vector<std::uint32_t>>();
  } else if (values_.use_count() > 1) {
    // Holders of Shared() count too, so a window showing the picture keeps the old pixels.
    values_ = std::make_shared<std::vector<std::uint32_t>>(*values_);
  }
  return *values_;
}

std::uint32_t* PixelBuffer::data() { return Own().data(); }

void PixelBuffer::assign(std::size_t count, std::uint32_t value) {
  // A new buffer: whoever holds the old one keeps it as it was.
  values_ = std::make_shared<std::vector<std::uint32_t>>(count, value);
}

// Pixels added by growing are zero.
void PixelBuffer::resize(std::size_t count) { Own().resize(count); }

bool PixelBuffer::operator==(const PixelBuffer& other) const {
  return std::equal(begin(), end(), other.begin(), other.end());
}

}  // namespace zembrin
