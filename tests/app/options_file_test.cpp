#include "app/options_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "../engine/engine_fixture.h"
#include "../file_faults.h"
#include "../temp_folder.h"

namespace zembrin {
namespace {

class OptionsFileTest : public EngineTest {
 protected:
  OptionsFileTest() {
    // As the start-up leaves them before the file is read.
    p.form1.Gradusi.SetListIndex(1);
  }
  ~OptionsFileTest() override { std::filesystem::remove_all(folder); }

  void WriteFile(const std::string& text) {
    std::ofstream(folder / "Options.txt", std::ios::binary) << text;
  }
  std::string ReadFile() {
    std::ifstream in(folder / "Options.txt", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  std::filesystem::path folder = MakeFolder();
  OptionsFile options{p.form1, p.palette_side, folder.string()};

 private:
  std::filesystem::path MakeFolder() {
    auto path = TestFolder("options_");
    std::filesystem::create_directories(path);
    std::filesystem::remove(path / "Options.txt");
    return path;
  }
};

TEST_F(OptionsFileTest, ReadsAssignmentsRoundAndAngleUnit) {
  struct Case {
    const char* file;  // nullptr: no file
    const char* f8;
    const char* f8_case;
    const char* f9;
    const char* f10;
    int round;
    int degrees;
  } cases[] = {
      {nullptr, "", "", "", "", 1, 0},
      {"", "", "", "", "", 1, 0},
      {"65|1|1013|0|||1|1", "65", "1", "1013", "", 1, 1},
      {"||||||1|", "", "", "", "", 1, 1},  // an empty eighth field: degrees
      {"||||||1", "", "", "", "", 1, 0},   // no eighth field: radians
      {"65|1", "65", "1", "", "", 1, 0},
      {"||||||0|1|junk|more", "", "", "", "", 0, 1},
      {"||||||x|y", "", "", "", "", 1, 1},  // texts that are no numbers
      {"||||||2|-1", "", "", "", "", 0, 0},
      {"|||||| 1 | 1 ", "", "", "", "", 1, 1},
      {"1057|0||||5000|1|1", "1057", "0", "", "", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    p.form1.F8Key = p.form1.F8Case = p.form1.F9Key = p.form1.F10Key = "";
    std::filesystem::remove(folder / "Options.txt");
    if (c.file) WriteFile(c.file);
    options.Read();
    EXPECT_EQ(p.form1.F8Key, c.f8);
    EXPECT_EQ(p.form1.F8Case, c.f8_case);
    EXPECT_EQ(p.form1.F9Key, c.f9);
    EXPECT_EQ(p.form1.F10Key, c.f10);
    EXPECT_EQ(p.form1.Check1.Value(), c.round);
    EXPECT_EQ(p.form1.Gradusi.ListIndex(), c.degrees);
  }
}

TEST_F(OptionsFileTest, WritesOneLineAndReadsItBackUnchanged) {
  // The first start finds no file, and ends in radians.
  options.Read();
  options.Write();
  EXPECT_EQ(ReadFile(), "||||||1|0");
  for (const char* line :
       {"65|1|1013|0|||1|1", "||||||1|0", "||||||0|0", "120|1|1057|0|53|1|0|1"}) {
    WriteFile(line);
    options.Read();
    options.Write();
    EXPECT_EQ(ReadFile(), line);
  }
}

TEST_F(OptionsFileTest, AFolderThatCannotBeWrittenLosesTheSettingsQuietly) {
  OptionsFile nowhere(p.form1, p.palette_side, (folder / "missing" / "deeper").string());
  nowhere.Write();
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  nowhere.Read();
  EXPECT_EQ(p.form1.Check1.Value(), 1);
}

// A write that fails part of the way through (a full disk) leaves the old file as it was, and
// says so on standard error.
TEST_F(OptionsFileTest, AFailedWriteKeepsTheOldFile) {
  WriteFile("65|1|1013|0|||1|1");
  options.Read();
  p.form1.F8Key = "120";
  StderrCapture err;
  bool written = true;
  {
    FileSizeLimit limit(4);
    written = options.Write();
  }
  const std::string said = err.Stop();
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(), "65|1|1013|0|||1|1");
  EXPECT_NE(said.find(options.Path()), std::string::npos) << said;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_TRUE(options.Write());
  EXPECT_EQ(ReadFile(), options.Line());
}

// An options file that is a pipe, a device or too large is not read: the program starts with the
// defaults at once and names the file on standard error. A missing file is the usual first start.
TEST_F(OptionsFileTest, OnlyARegularFileOfReasonableSizeIsRead) {
  const std::filesystem::path file = folder / "Options.txt";
  const struct {
    const char* name;
    std::function<void()> make;
    bool named;
  } cases[] = {
      {"pipe", [&] { ASSERT_TRUE(MakePipe(file.string())); }, true},
      {"endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, true},
      {"folder", [&] { std::filesystem::create_directory(file); }, true},
      {"too large",
       [&] { WriteFile("65|1|1013|0|||0|0" + std::string(kMaxOptionsFileBytes, ' ')); }, true},
      {"missing", [] {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file);
    c.make();
    p.form1.F8Key = "";
    p.form1.Check1.SetValue(0);
    StderrCapture err;
    options.Read();
    const std::string said = err.Stop();
    EXPECT_EQ(p.form1.F8Key, "");
    EXPECT_EQ(p.form1.Check1.Value(), 1);
    EXPECT_EQ(said.find(options.Path()) != std::string::npos, c.named) << said;
  }
}

// A file that is there but was not read holds what the user put there: the exit leaves it as it
// was, whatever the run changed.
TEST_F(OptionsFileTest, AFileThatWasNotReadIsNeverReplaced) {
  namespace fs = std::filesystem;
  const fs::path file = folder / "Options.txt";
  const std::string large = "65|1|66|0|67|1|0|0" + std::string(kMaxOptionsFileBytes, ' ');
  const struct {
    const char* name;
    std::function<void()> make;
    std::function<bool()> as_it_was;
  } cases[] = {
      {"pipe", [&] { ASSERT_TRUE(MakePipe(file.string())); },
       [&] { return fs::is_fifo(fs::symlink_status(file)); }},
      {"link to an endless device", [&] { fs::create_symlink("/dev/zero", file); },
       [&] { return fs::is_symlink(file) && fs::read_symlink(file) == "/dev/zero"; }},
      {"link to itself", [&] { fs::create_symlink("Options.txt", file); },
       [&] { return fs::is_symlink(file) && fs::read_symlink(file) == "Options.txt"; }},
      {"too large", [&] { WriteFile(large); }, [&] { return ReadFile() == large; }},
      {"no permission to read",
       [&] {
         WriteFile("65|1|66|0|67|1|0|0");
         fs::permissions(file, fs::perms::none);
       },
       [&] {
         fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
         return ReadFile() == "65|1|66|0|67|1|0|0";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    c.make();
    if (std::string(c.name) == "no permission to read" && ::access(file.c_str(), R_OK) == 0) {
      // Running as root, the file can be read all the same; the link to itself stands in.
      std::printf("\"%s\" not tried: this process may read any file\n", c.name);
      continue;
    }
    StderrCapture err;
    options.Read();
    p.form1.F8Key = "120";
    const bool written = options.Write();
    err.Stop();
    EXPECT_FALSE(written);
    EXPECT_TRUE(c.as_it_was());
  }
}

// A symbolic link stays a link and the file it leads to gets the line, also when that file does
// not exist yet.
TEST_F(OptionsFileTest, ALinkIsWrittenThroughToItsFile) {
  namespace fs = std::filesystem;
  const fs::path file = folder / "Options.txt";
  fs::create_directories(folder / "kept");
  const struct {
    const char* name;
    fs::path target;  // where the file lies
    std::vector<std::pair<fs::path, fs::path>> links;  // link, what it names
    bool exists;
  } cases[] = {
      {"relative", folder / "kept" / "mine.txt", {{file, "kept/mine.txt"}}, true},
      {"absolute", folder / "kept" / "mine.txt", {{file, folder / "kept" / "mine.txt"}}, true},
      {"two links", folder / "kept" / "mine.txt",
       {{file, "kept/link.txt"}, {folder / "kept" / "link.txt", "mine.txt"}}, true},
      {"to a file not made yet", folder / "kept" / "new.txt", {{file, "kept/new.txt"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    fs::remove_all(folder / "kept");
    fs::create_directories(folder / "kept");
    if (c.exists) std::ofstream(c.target, std::ios::binary) << "65|1|||||0|0";
    for (const auto& [link, names] : c.links) fs::create_symlink(names, link);
    p.form1.F8Key = "";
    options.Read();
    EXPECT_EQ(p.form1.F8Key, c.exists ? "65" : "");
    p.form1.F9Key = "1013";
    EXPECT_TRUE(options.Write());
    for (const auto& [link, names] : c.links) {
      EXPECT_TRUE(fs::is_symlink(link));
      EXPECT_EQ(fs::read_symlink(link), names);
    }
    std::ifstream in(c.target, std::ios::binary);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, options.Line());
    // Nothing else is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "kept"), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(c.links.size()));
  }
}

// A file of exactly the size the start-up reads is read, and the exit never leaves one that the
// next start would refuse: a line that would grow past the limit is not written.
TEST_F(OptionsFileTest, AFileAtTheLimitSurvivesAStartAndAnExit) {
  const struct {
    const char* name;
    std::string tail;  // after a long F8 code; the whole file is exactly at the limit
    bool written;
  } cases[] = {
      {"written back as long as it was", "|1|||||1|1", true},
      {"one byte longer when written", "|1|||||1|", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string code(kMaxOptionsFileBytes - c.tail.size(), '7');
    const std::string text = code + c.tail;
    WriteFile(text);
    p.form1.F8Key = "";
    options.Read();
    ASSERT_EQ(p.form1.F8Key, code);
    StderrCapture err;
    EXPECT_EQ(options.Write(), c.written);
    const std::string said = err.Stop();
    EXPECT_EQ(said.find(options.Path()) != std::string::npos, !c.written) << said;
    EXPECT_LE(ReadFile().size(), kMaxOptionsFileBytes);
    if (!c.written) {
      EXPECT_EQ(ReadFile(), text);
    }
    p.form1.F8Key = "";
    options.Read();
    EXPECT_EQ(p.form1.F8Key, code);
  }
}

}  // namespace
}  // namespace zembrin
