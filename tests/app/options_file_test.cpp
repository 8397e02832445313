#include "app/options_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../engine/engine_fixture.h"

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
  OptionsFile options{p, folder.string()};

 private:
  std::filesystem::path MakeFolder() {
    auto path = std::filesystem::path(::testing::TempDir()) /
                ("options_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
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
      {"||||||1|", "", "", "", "", 1, 1},       // an empty eighth field: degrees
      {"||||||1", "", "", "", "", 1, 0},        // no eighth field: radians
      {"65|1", "65", "1", "", "", 1, 0},
      {"||||||0|1|junk|more", "", "", "", "", 0, 1},
      {"||||||x|y", "", "", "", "", 1, 1},      // texts that are no numbers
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
  for (const char* line : {"65|1|1013|0|||1|1", "||||||1|0", "||||||0|0", "120|1|1057|0|53|1|0|1"}) {
    WriteFile(line);
    options.Read();
    options.Write();
    EXPECT_EQ(ReadFile(), line);
  }
}

TEST_F(OptionsFileTest, AFolderThatCannotBeWrittenLosesTheSettingsQuietly) {
  OptionsFile nowhere(p, (folder / "missing" / "deeper").string());
  nowhere.Write();
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  nowhere.Read();
  EXPECT_EQ(p.form1.Check1.Value(), 1);
}

}  // namespace
}  // namespace zembrin
