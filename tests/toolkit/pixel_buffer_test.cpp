// A picture's pixels are shared by its copies and by the window that shows them, and a change to
// one copy never shows in another or in what a window holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/pixel_buffer.h"

namespace zembrin {
namespace {

TEST(PixelBufferTest, CopiesShareOneBufferUntilOneChanges) {
  const PixelBuffer drawn(std::vector<std::uint32_t>{1, 2, 3});
  PixelBuffer copy = drawn;
  EXPECT_EQ(std::as_const(copy).data(), drawn.data());
  copy[1] = 20;
  EXPECT_NE(std::as_const(copy).data(), drawn.data());
  EXPECT_EQ(drawn, PixelBuffer(std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(copy, PixelBuffer(std::vector<std::uint32_t>{1, 20, 3}));
}

TEST(PixelBufferTest, WhatAWindowHoldsStaysAsItWasWhateverThePictureBecomes) {
  Picture picture{"drawn", 2, 1, std::vector<std::uint32_t>{0xFF000000u, 0xFFFFFFFFu}};
  const auto held = picture.pixels.Shared();
  // Drawn over in place, cleared and refilled, grown, replaced: the held pixels never move.
  picture.pixels[0] = 0xFF00FF00u;
  picture.pixels.assign(2, 0xFFFFFFFFu);
  picture.pixels.resize(4);
  picture.pixels = std::vector<std::uint32_t>{7};
  EXPECT_EQ(*held, (std::vector<std::uint32_t>{0xFF000000u, 0xFFFFFFFFu}));
  EXPECT_EQ(picture.pixels, PixelBuffer(std::vector<std::uint32_t>{7}));
}

TEST(PixelBufferTest, AnEmptyBufferReadsAsNoPixelsAndCanBeFilled) {
  PixelBuffer none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.begin(), none.end());
  EXPECT_EQ(none, PixelBuffer(std::vector<std::uint32_t>{}));
  none.resize(3);
  none[2] = 9;
  EXPECT_EQ(none, PixelBuffer(std::vector<std::uint32_t>{0, 0, 9}));
}

}  // namespace
}  // namespace zembrin
