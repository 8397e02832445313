// The pixels of a picture, 0xAARRGGBB row by row. Copies share one buffer until one of them is
// changed, and the real windows can hold the buffer for as long as they show it, so a picture
// shown on a window is held once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zembrin {

class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(std::vector<std::uint32_t> values);  // NOLINT: a picture's pixels are its values

  std::size_t size() const { return values_ ? values_->size() : 0; }
  bool empty() const { return size() == 0; }
  const std::uint32_t* data() const { return values_ ? values_->data() : nullptr; }
  const std::uint32_t* begin() const { return data(); }
  const std::uint32_t* end() const { return data() + size(); }
  std::uint32_t operator[](std::size_t i) const { return (*values_)[i]; }

  // Changing the pixels changes this copy alone: these make the buffer its own first.
  std::uint32_t* data();
  std::uint32_t& operator[](std::size_t i) { return data()[i]; }
  void assign(std::size_t count, std::uint32_t value);
  void resize(std::size_t count);

  // The buffer itself, for a window that shows it; it stays as it is while anyone holds it.
  std::shared_ptr<const std::vector<std::uint32_t>> Shared() const { return values_; }

  bool operator==(const PixelBuffer& other) const;

 private:
  // Makes the buffer this copy's own before a change.
  std::vector<std::uint32_t>& Own();
  std::shared_ptr<std::vector<std::uint32_t>> values_;
};

}  // namespace zembrin
