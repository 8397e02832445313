/*
 * Checks reading, replacing and tidying up files against a real folder on disk. The fixture gives
 * each test an empty folder and removes it afterwards; the tests set up files, links and pipes
 * there, make one call, then look at the bytes and at the names left. The names matter as much as
 * the bytes, since a failed replacement must leave no temporary file behind.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../file_faults.h"
#include "../temp_folder.h"

namespace zembrin {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    dir = TestFolder("files_");
    // A run that was killed never reached the destructor, and its process number can come round
    // again, so the folder may already hold old files.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~FilesTest() override { fs::remove_all(dir); }

  void Put(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // when this returns.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in the folder, to see that no temporary file is left behind.
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // A directory iterator gives names in no set order; sorting makes the lists comparable.
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir;
};

TEST_F(FilesTest, OnlyRegularFilesWithinTheLimitAreRead) {
  Put(dir / "ten", "0123456789");
  Put(dir / "eleven", "0123456789A");
  Put(dir / "empty", "");
  ASSERT_TRUE(MakePipe((dir / "pipe").string()));
  fs::create_directory(dir / "folder");
  // The device reports a size of 0, so a check of the size alone would let it through.
  fs::create_symlink("/dev/zero", dir / "zero");
  const struct {
    fs::path path;
    ReadProblem problem;
    // Null means that no content is expected; "" is the content of an empty file, which is a
    // success.
    const char* bytes;
  } cases[] = {
      {dir / "ten", ReadProblem::kNone, "0123456789"},
      {dir / "empty", ReadProblem::kNone, ""},
      {dir / "eleven", ReadProblem::kTooLarge, nullptr},
      {dir / "missing", ReadProblem::kMissing, nullptr},
      {dir / "pipe", ReadProblem::kNotRegular, nullptr},  // no writer: read, it would wait
      {dir / "folder", ReadProblem::kNotRegular, nullptr},
      {dir / "zero", ReadProblem::kNotRegular, nullptr},  // endless
      {"/dev/zero", ReadProblem::kNotRegular, nullptr},
      {dir / "ten" / "below a file", ReadProblem::kUnreadable, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    // The limit is inclusive: ten bytes pass with a limit of 10, eleven do not.
    const FileContent got = ReadRegularFile(c.path.string(), 10);
    EXPECT_EQ(got.problem, c.problem);
    // This has to stop the test on a mismatch, as the optional is dereferenced below.
    ASSERT_EQ(got.bytes.has_value(), c.bytes != nullptr);
    if (c.bytes) {
      EXPECT_EQ(*got.bytes, c.bytes);
    } else {
      EXPECT_FALSE(got.why.empty());
    }
  }
  EXPECT_EQ(ReadRegularFile((dir / "eleven").string(), 10).why, "larger than 10 bytes");
  // A limit of 0 is a real limit and does not mean unlimited.
  EXPECT_EQ(ReadRegularFile((dir / "eleven").string(), 0).why, "larger than 0 bytes");
}

TEST_F(FilesTest, AReplacedFileIsWholeOrAsItWas) {
  const fs::path file = dir / "kept.txt";
  Put(file, "old content");
  // Mode 0640 is neither the 0600 mkstemp gives nor the usual 0644 of a new file, so finding it
  // afterwards shows that it was carried over.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(ReplaceFile(file.string(), "new"), std::nullopt);
  EXPECT_EQ(Bytes(file), "new");
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"});

  // The disk fills up part of the way through the write.
  {
    // The 14 bytes to be written exceed the limit of 2. The object lives only in this block, so
    // the checks below run after it is gone.
    FileSizeLimit limit(2);
    const std::optional<std::string> failure = ReplaceFile(file.string(), "longer content");
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->empty());
  }
  EXPECT_EQ(Bytes(file), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"});

  // No folder to write in; a folder where the file should be.
  EXPECT_TRUE(ReplaceFile((dir / "missing" / "x.txt").string(), "x").has_value());
  fs::create_directory(dir / "sub");
  // With a file inside, the check below can tell that the folder was neither emptied nor swapped
  // for a new one.
  Put(dir / "sub" / "inside", "i");
  EXPECT_TRUE(ReplaceFile((dir / "sub").string(), "x").has_value());
  EXPECT_EQ(Bytes(dir / "sub" / "inside"), "i");
  EXPECT_EQ(Names(), (std::vector<std::string>{"kept.txt", "sub"}));

  // A new file in the current folder.
  const fs::path here = fs::current_path();
  fs::current_path(dir);
  // The name has no folder part. The current folder belongs to the whole process, so a failure
  // here must not leave the test before it is put back.
  EXPECT_EQ(ReplaceFile("plain name", "p"), std::nullopt);
  fs::current_path(here);
  EXPECT_EQ(Bytes(dir / "plain name"), "p");
}

// A link stays a link: the file at the end of its chain is replaced, beside itself. A chain that
// loops is a failure that changes nothing.
TEST_F(FilesTest, ALinkIsReplacedThroughToItsFile) {
  fs::create_directory(dir / "real");
  Put(dir / "real" / "file.txt", "old");
  // A relative target counts from the folder that holds the link, not from the current one; the
  // second link is absolute, so the chain covers both kinds.
  fs::create_symlink("real/file.txt", dir / "first");
  fs::create_symlink(dir / "first", dir / "second");
  ASSERT_EQ(ReplaceFile((dir / "second").string(), "new"), std::nullopt);
  EXPECT_EQ(Bytes(dir / "real" / "file.txt"), "new");
  EXPECT_EQ(fs::read_symlink(dir / "second"), dir / "first");
  EXPECT_EQ(fs::read_symlink(dir / "first"), "real/file.txt");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);

  // The link names itself, so following it never reaches a file.
  fs::create_symlink("loop", dir / "loop");
  EXPECT_TRUE(ReplaceFile((dir / "loop").string(), "x").has_value());
  EXPECT_EQ(fs::read_symlink(dir / "loop"), "loop");
  EXPECT_EQ(Names(), (std::vector<std::string>{"first", "loop", "real", "second"}));
}

// What a replacement killed part of the way through leaves is removed; any other name, and
// anything of that name that is not a plain file, stays.
TEST_F(FilesTest, LeftoversOfAReplacementAreRemovedAndNothingElse) {
  // Only the first two names fit: a dot, the file's name, a dot and exactly six letters or digits.
  // The rest each break one part, such as five characters in AbC12, seven in AbC1234 or the dash
  // in AbC-12.
  for (const char* name : {".kept.txt.AbC123", ".kept.txt.zz9ZZ0", "kept.txt", ".kept.txt.AbC12",
                           ".kept.txt.AbC1234", ".kept.txt.AbC-12", ".kept.txt.AbC123~",
                           ".other.txt.AbC123", "kept.txt.AbC123", ".kept.txt.XXXXXX.bak"}) {
    Put(dir / name, "x");
  }
  // These two fit by name and stay because of their type.
  fs::create_directory(dir / ".kept.txt.Dir123");
  fs::create_symlink("kept.txt", dir / ".kept.txt.Lnk123");
  EXPECT_EQ(RemoveLeftoverReplacements((dir / "kept.txt").string()), 2);
  // The expected names stand in the byte order that sorting gives, with '-' before the digits.
  EXPECT_EQ(Names(), (std::vector<std::string>{
                         ".kept.txt.AbC-12", ".kept.txt.AbC12", ".kept.txt.AbC1234",
                         ".kept.txt.AbC123~", ".kept.txt.Dir123", ".kept.txt.Lnk123",
                         ".kept.txt.XXXXXX.bak", ".other.txt.AbC123", "kept.txt",
                         "kept.txt.AbC123"}));
  EXPECT_EQ(RemoveLeftoverReplacements((dir / "missing" / "kept.txt").string()), 0);
}

}  // namespace
}  // namespace zembrin
