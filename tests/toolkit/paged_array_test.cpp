/*
 * Checks a fixed-size array that takes memory for its entries page by page: what unwritten entries
 * read as, how many pages are in use, and how copies and iteration behave.
 */
#include "platform/toolkit/paged_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembrin {
namespace {

TEST(PagedArrayTest, EntriesStartEmptyAndKeepWhatIsWritten) {
  PagedArray<std::string, 10001> texts;
  PagedArray<int, 10001> numbers;
  EXPECT_EQ(texts.size(), 10001u);
  // 0 and 10000 are the first and last valid index of the 10001 entries.
  for (std::size_t i : {0u, 255u, 256u, 5000u, 10000u}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i], "");
    EXPECT_EQ(numbers[i], 0);
    texts[i] = "k" + std::to_string(i);
    numbers[i] = static_cast<int>(i) + 1;
  }
  for (std::size_t i : {0u, 255u, 256u, 5000u, 10000u}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i], "k" + std::to_string(i));
    EXPECT_EQ(numbers[i], static_cast<int>(i) + 1);
  }
  // Neighbours of written entries, in the same page and in pages never written, stay empty.
  EXPECT_EQ(texts[1], "");
  EXPECT_EQ(texts[257], "");
  EXPECT_EQ(numbers[9999], 0);
  EXPECT_EQ(numbers[700], 0);
}

TEST(PagedArrayTest, MemoryIsTakenOnlyForThePagesInUse) {
  PagedArray<std::string, 10001> texts;
  EXPECT_EQ(texts.PagesInUse(), 0u);
  // Through a const reference the read can only use a const operator[], so it cannot be taken for
  // a write.
  const auto& read_only = texts;
  EXPECT_EQ(read_only[9000], "");  // a read of an empty entry makes no page
  EXPECT_EQ(texts.PagesInUse(), 0u);
  for (std::size_t i = 0; i < 300; ++i) texts[i] = "x";
  // Holds as long as a page has at least 150 and fewer than 300 entries.
  EXPECT_EQ(texts.PagesInUse(), 2u);
}

TEST(PagedArrayTest, CopiesAndReadsInOrder) {
  PagedArray<int, 600> numbers;
  numbers[0] = 1;
  numbers[1] = 2;
  numbers[599] = 3;
  PagedArray<int, 600> copy = numbers;
  // Written after the copy was made; the copy must still read 1.
  numbers[0] = 9;
  EXPECT_EQ(copy[0], 1);
  EXPECT_EQ(copy[599], 3);
  const std::vector<int> first(copy.begin(), copy.begin() + 3);
  EXPECT_EQ(first, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(copy.end() - copy.begin(), 600);
  int sum = 0;
  for (int n : copy) sum += n;
  // 1 + 2 + 3, with the other 597 entries adding 0.
  EXPECT_EQ(sum, 6);
}

}  // namespace
}  // namespace zembrin
