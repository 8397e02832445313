#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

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

// A folder in which no lock file can be made is locked in the runtime folder, by a file named
// after the folder; without a runtime folder there is no lock.
TEST(FolderLock, AFolderWithoutRoomForTheLockIsLockedInTheRuntimeFolder) {
  const fs::path base = fs::path(::testing::TempDir()) / ("folder_lock_runtime_" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "runtime");
  fs::create_directories(base / "writable");
  // No lock file can be made where a folder is missing, as in a read-only one.
  const std::string unwritable = (base / "read-only").string();
  const std::string runtime = (base / "runtime").string();
  FolderLock::Outcome outcome{};
  std::unique_ptr<FolderLock> first = FolderLock::Take(unwritable, &outcome, runtime);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(outcome, FolderLock::Outcome::kTaken);
  EXPECT_TRUE(fs::exists(FolderLock::RuntimeLockPath(unwritable, runtime)));
  EXPECT_EQ(FolderLock::Take(unwritable, &outcome, runtime), nullptr);
  EXPECT_EQ(outcome, FolderLock::Outcome::kHeldByOther);
  // A folder that can hold its lock keeps it there.
  std::unique_ptr<FolderLock> writable =
      FolderLock::Take((base / "writable").string(), &outcome, runtime);
  EXPECT_NE(writable, nullptr);
  EXPECT_TRUE(fs::exists(base / "writable" / ".zembrin.lock"));
  EXPECT_EQ(std::distance(fs::directory_iterator(base / "runtime"), fs::directory_iterator()), 1);

  EXPECT_EQ(FolderLock::Take(unwritable, &outcome, ""), nullptr);
  EXPECT_EQ(outcome, FolderLock::Outcome::kUnavailable);
  first.reset();
  EXPECT_NE(FolderLock::Take(unwritable, &outcome, runtime), nullptr);
  fs::remove_all(base);
}

// Each folder has a lock name of its own, also where a plain replacement of "/" would meet.
TEST(FolderLock, RuntimeLockNamesNeverMeet) {
  const std::string long_one(300, 'a');
  const struct {
    std::string folder;
    std::string name;
  } cases[] = {
      {"/home/me/zembrin/build", "/run/zembrin-%2Fhome%2Fme%2Fzembrin%2Fbuild.lock"},
      {"/a-b", "/run/zembrin-%2Fa-b.lock"},
      {"/a%2Fb", "/run/zembrin-%2Fa%252Fb.lock"},
      {"/a/b", "/run/zembrin-%2Fa%2Fb.lock"},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderLock::RuntimeLockPath(c.folder, "/run"), c.name);
  const std::string hashed = FolderLock::RuntimeLockPath("/" + long_one, "/run");
  EXPECT_LE(fs::path(hashed).filename().string().size(), 200u);
  EXPECT_NE(hashed, FolderLock::RuntimeLockPath("/" + long_one + "b", "/run"));
}

}  // namespace
}  // namespace zembrin
