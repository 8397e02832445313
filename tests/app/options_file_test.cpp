#include "app/options_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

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
  options.Write();
  EXPECT_EQ(ReadFile(), "||||||1|1");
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

}  // namespace
}  // namespace zembrin
