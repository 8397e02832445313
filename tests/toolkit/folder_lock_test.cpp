#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zembrin {
namespace {

namespace fs = std::filesystem;

// A second copy in the same folder finds the lock held until the first lets it go; copies in
// other folders do not meet.
TEST(FolderLock, OneHolderPerFolder) {
  const fs::path base = fs::path(::testing::TempDir()) / "folder_lock";
  fs::remove_all(base);
  fs::create_directories(base / "one");
  fs::create_directories(base / "two");
  FolderLock::Outcome outcome{};
  std::unique_ptr<FolderLock> first = FolderLock::Take((base / "one").string(), &outcome);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(outcome, FolderLock::Outcome::kTaken);

  EXPECT_EQ(FolderLock::Take((base / "one").string(), &outcome), nullptr);
  EXPECT_EQ(outcome, FolderLock::Outcome::kHeldByOther);

  std::unique_ptr<FolderLock> other = FolderLock::Take((base / "two").string(), &outcome);
  EXPECT_NE(other, nullptr);
  EXPECT_EQ(outcome, FolderLock::Outcome::kTaken);

  first.reset();
  std::unique_ptr<FolderLock> again = FolderLock::Take((base / "one").string(), &outcome);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(outcome, FolderLock::Outcome::kTaken);

  EXPECT_EQ(FolderLock::Take((base / "missing").string(), &outcome), nullptr);
  EXPECT_EQ(outcome, FolderLock::Outcome::kUnavailable);
  fs::remove_all(base);
}

}  // namespace
}  // namespace zembrin
