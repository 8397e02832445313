// "Save" and "Open" of recording files through a scripted file dialog and message box, the file
// dialog class's properties, and the replay of an opened recording with F2.
#include "calculator/recording_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../engine/capture_fixture.h"
#include "../file_faults.h"
#include "calculator/file_dialog.h"
#include "../temp_folder.h"

namespace zembrin {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps each CR LF as two bytes on any platform, which the byte-for-byte comparisons
// need. A file that cannot be opened reads as an empty string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The stream closes on return, so the bytes are in the file
// before a test clicks "Open".
void Put(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// Gives each test a folder of its own and scripts the user's side of the dialogs. A test puts its
// choices in dialogs.answers, clicks Command15 to save or Command16 to open, then checks the
// requests, the messages and the form's state.
class RecordingFilesTest : public CaptureTest {
 protected:
  RecordingFilesTest() {
    dir = TestFolder("zembrin-recordings-");
    fs::create_directories(dir);
  }
  // remove_all deletes a symbolic link itself, not what it points to, so the link to /dev/zero
  // made by one test is cleaned up like any other entry.
  ~RecordingFilesTest() override { fs::remove_all(dir); }

  // Three history records, all selected: the recording text of the selection.
  void SelectThreeRecords() {
    // The fields stand here as key, x, y, case, mode, the order of a recording line: the second
    // row becomes "187|627|388|1|0".
    const struct {
      const char* key;
      int x, y;
      const char* case_flag;
      int mode;
    } recs[] = {{"52", 612, 388, "0", 0}, {"187", 627, 388, "1", 0}, {"50", 642, 375, "0", 1}};
    for (int i = 0; i < 3; ++i) {
      p.g.History.Store(i, {.key = recs[i].key,
                            .case_flag = recs[i].case_flag,
                            .x = static_cast<std::int16_t>(recs[i].x),
                            .y = static_cast<std::int16_t>(recs[i].y),
                            .mode = recs[i].mode});
    }
    p.g.History.SetHistIndex(3);
    // The frame runs from (600, 300) to the cursor at (700, 400). Bounds are strict, and the
    // records at x 612 to 642 and y 375 to 388 lie well inside, so all three are selected.
    p.form1.SelectionLeft = 600;
    p.form1.SelectionTop = 300;
    desk.SetCursorPos(700, 400);
    p.calculator.SelectionToExpression();
  }

  // What "Start" leaves: every polling timer on, the start panel hidden, ManualStop 0.
  void ExpectStarted() {
    const Form1& f = p.form1;
    for (const Timer* t : {&f.Timer00, &f.Timer0, &f.Timer10, &f.Timer13, &f.Timer14, &f.TimerM1,
                           &f.Timer8, &f.Timer1}) {
      EXPECT_TRUE(t->Enabled()) << t->Name();
    }
    EXPECT_EQ(f.ManualStop, 0);
    EXPECT_FALSE(f.Frame1.Visible);
    EXPECT_TRUE(f.Command3.Visible);
    EXPECT_TRUE(f.Command16.Visible);
  }

  // The loaded entries, written back as recording lines.
  std::string StoredLines() const {
    // Joins the fields in the order of the file. The coordinates go through numbers, so the result
    // equals the file's bytes only when they were written in plain decimal form, without leading
    // zeros.
    std::string out;
    for (int i = 0; i < p.form1.StoredCount; ++i) {
      const auto k = static_cast<std::size_t>(i);
      out += p.g.StoredKey[k] + "|" + std::to_string(p.g.StoredX[k]) + "|" +
             std::to_string(p.g.StoredY[k]) + "|" + p.g.StoredCase[k] + "|" + p.g.StoredMode[k] +
             "\r\n";
    }
    return out;
  }

  // Refers to the desktop's own dialogs, so answers set here are the ones the form receives.
  // Requests and messages pile up over a test, which is why some tests clear the messages between
  // clicks.
  SimDialogs& dialogs = desk.dialogs;
  fs::path dir;
};

TEST_F(RecordingFilesTest, SaveThenOpenRoundTripsByteForByte) {
  StartWriting();
  SelectThreeRecords();
  const std::string recording = "52|612|388|0|0\r\n187|627|388|1|0\r\n50|642|375|0|1\r\n";
  ASSERT_EQ(p.form1.Text2.Text(), recording);
  ASSERT_TRUE(p.form1.Command15.Visible);
  const fs::path file = dir / "lesson one.txt";
  dialogs.answers = {file.string()};
  p.form1.Command15.Click();
  EXPECT_EQ(Bytes(file), recording);  // CR LF kept, no byte-order mark
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_TRUE(dialogs.requests[0].save);
  EXPECT_EQ(dialogs.requests[0].filters,
            (std::vector<std::pair<std::string, std::string>>{{"Text Files(*.txt)", "*.txt"}}));
  EXPECT_EQ(dialogs.messages,
            std::vector<std::string>{"rozerizi: Вашето име за запис е: " + file.string()});
  EXPECT_FALSE(p.form1.Command15.Visible);
  ExpectStarted();

  dialogs.answers = {file.string()};
  p.form1.Command16.Click();
  // Index 1 is the second dialog of the test, since the save made the first request. The label has
  // a blank before the bracket here and none in the save dialog.
  EXPECT_EQ(dialogs.requests[1].filters[0].first, "Text Files (*.txt)");
  EXPECT_EQ(dialogs.messages.back(), "Rozerizi: Вие избрахте файл: : " + file.string());
  EXPECT_EQ(p.form1.StoredCount, 3);
  EXPECT_EQ(StoredLines(), Bytes(file));
  EXPECT_EQ(p.form1.Text2.Text(), "");  // the parser read every line
  EXPECT_EQ(p.g.History.HistIndex(), 0);  // memory cleared
  // The pen is left at the place of the last loaded line, while StoredIndex below is back at the
  // first entry, ready for the replay.
  EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), (ScreenPoint{642, 375}));
  EXPECT_EQ(p.form1.StoredIndex, 0);
  ExpectStarted();
}

TEST_F(RecordingFilesTest, MalformedFilesLoadTheLinesBeforeTheFault) {
  // A faulty line is taken out of the text and ends the loading: "short line" loads one entry,
  // drops "52|1" and leaves the third line unread. A last line without CR LF stays in the text
  // instead. An x of 40000 exceeds the 16-bit maximum of 32767, and a sixth field is ignored.
  const struct {
    const char* name;
    std::string bytes;
    int loaded;
    std::string left;  // what stays in the recording text
  } cases[] = {
      {"empty", "", 0, ""},
      {"last line without CR LF", "52|612|388|0|0\r\n53|1|2|0|0", 1, "53|1|2|0|0"},
      {"short line", "52|612|388|0|0\r\n52|1\r\n53|1|2|0|0\r\n", 1, "53|1|2|0|0\r\n"},
      {"x beyond 16 bits", "52|40000|2|0|0\r\n", 0, ""},
      {"y not a number", "52|1|y|0|0\r\n", 0, ""},
      {"LF line ends", "52|612|388|0|0\n53|1|2|0|0\n", 0, "52|612|388|0|0\n53|1|2|0|0\n"},
      {"too short to read", "1|2\r\n", 0, "1|2\r\n"},
      {"negative and extra fields", "52|-5|-7|1|2|9\r\n", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir / "case.txt";
    Put(file, c.bytes);
    // A history that is not empty before each click lets the zero below show that memory is
    // cleared even when no line loads.
    p.g.History.SetHistIndex(2);
    dialogs.answers = {file.string()};
    p.form1.Command16.Click();
    EXPECT_EQ(p.form1.StoredCount, c.loaded);
    EXPECT_EQ(p.form1.Text2.Text(), c.left);
    EXPECT_EQ(p.g.History.HistIndex(), 0);
    ExpectStarted();
  }
  // These values come from the last case of the table, "52|-5|-7|1|2|9", so that case must stay
  // last.
  EXPECT_EQ(p.g.StoredX[0], -5);
  EXPECT_EQ(p.g.StoredMode[0], "2");
  // At most 1001 lines are read.
  std::string many;
  // Line i carries x = i + 1, so entry 1000, the last one loaded, must hold 1001.
  for (int i = 0; i < 1005; ++i) many += "52|" + std::to_string(i + 1) + "|9|0|0\r\n";
  Put(dir / "many.txt", many);
  dialogs.answers = {(dir / "many.txt").string()};
  p.form1.Command16.Click();
  EXPECT_EQ(p.form1.StoredCount, 1001);
  EXPECT_EQ(p.g.StoredX[1000], 1001);
}

TEST_F(RecordingFilesTest, AFileThatCannotBeReadLeavesMemoryUntouched) {
  StartWriting();
  SelectThreeRecords();
  // The queue, the stored key and the stored index get values other than their cleared ones, so
  // the checks can tell what a failed open resets from what it leaves alone.
  p.form1.Queue.Append("49", "0");
  p.g.StoredKey[0] = "52";
  p.form1.StoredIndex = 3;
  const std::string recording = p.form1.Text2.Text();
  // Opening a pipe that has no writer normally blocks, and /dev/zero never ends, so a plain read
  // of either would hang the test. The huge file is one byte over the limit.
  ASSERT_TRUE(MakePipe((dir / "pipe.txt").string()));
  fs::create_symlink("/dev/zero", dir / "zero.txt");
  Put(dir / "huge.txt", std::string(kMaxRecordingFileBytes + 1, '1'));
  const struct {
    fs::path path;
    const char* why;
  } cases[] = {
      {dir / "missing.txt", "No such file or directory"}, {dir, "not a regular file"},
      {dir / "pipe.txt", "not a regular file"},           {dir / "zero.txt", "not a regular file"},
      {dir / "huge.txt", "larger than 64 MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    dialogs.messages.clear();
    dialogs.answers = {c.path.string()};
    p.form1.Command16.Click();
    EXPECT_EQ(p.g.History.HistIndex(), 3);
    EXPECT_EQ(p.form1.Text2.Text(), recording);
    EXPECT_EQ(p.form1.Queue.List1().ListCount(), 1);
    // The user is told which file could not be read, and why.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Rozerizi: The file " + c.path.string() +
                                                         " could not be read (" + c.why + ")."});
    // The stored recording is let go before the dialog, as a cancelled one does.
    EXPECT_EQ(p.g.StoredKey[0], "0");
    EXPECT_EQ(p.form1.StoredIndex, 0);
    ExpectStarted();
  }
}

TEST_F(RecordingFilesTest, CancelledOrFailedSavesWriteNothingAndResumeWriting) {
  StartWriting();
  SelectThreeRecords();
  const std::string nowhere = (dir / "no such folder" / "x.txt").string();
  // The first click gets a cancelled dialog, the second a path whose parent folder does not exist.
  // Cancelling shows no message; the failed write does.
  dialogs.answers = {std::nullopt, nowhere};
  p.form1.Command15.Click();
  EXPECT_TRUE(dialogs.messages.empty());
  p.form1.Command15.Click();
  EXPECT_EQ(dialogs.messages,
            std::vector<std::string>{"rozerizi: The recording could not be saved to " + nowhere +
                                     " (No such file or directory). A file of that name is left "
                                     "as it was."});
  dialogs.messages.clear();
  EXPECT_TRUE(p.form1.Command15.Visible);
  // A save does not create the folders missing from its path.
  EXPECT_FALSE(fs::exists(dir / "no such folder"));
  ExpectStarted();
  // A save replaces an existing file without asking; an empty recording writes an empty file.
  Put(dir / "old.txt", "old content");
  p.form1.Text2.SetText("");
  dialogs.answers = {(dir / "old.txt").string()};
  p.form1.Command15.Click();
  EXPECT_EQ(Bytes(dir / "old.txt"), "");
  // Keys typed after a save are drawn on the board, and the board watch acts again.
  EXPECT_EQ(p.form1.ManualStop, 0);
}

// Saving onto an existing recording when the disk fills up part of the way through: the old
// recording stays whole, the user is told, and "Save" stays offered.
TEST_F(RecordingFilesTest, AFailedSaveKeepsTheOldFile) {
  StartWriting();
  SelectThreeRecords();
  const fs::path file = dir / "lesson.txt";
  Put(file, "52|1|2|0|0\r\n");
  dialogs.answers = {file.string()};
  {
    // The recording is 49 bytes, 16 + 17 + 16, so a limit of 10 stops the write part of the way.
    // The inner block confines the limit to this click; the second save below needs it gone.
    FileSizeLimit limit(10);
    p.form1.Command15.Click();
  }
  EXPECT_EQ(Bytes(file), "52|1|2|0|0\r\n");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // rfind with position 0 tests only the start of the message, because the reason in brackets is
  // the system's wording.
  EXPECT_EQ(dialogs.messages[0].rfind("rozerizi: The recording could not be saved to " +
                                          file.string() + " (",
                                      0),
            0u)
      << dialogs.messages[0];
  EXPECT_TRUE(p.form1.Command15.Visible);
  // The old recording is the only entry left in the folder, so the failed save leaves no partial
  // file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  ExpectStarted();
  dialogs.answers = {file.string()};
  p.form1.Command15.Click();
  EXPECT_EQ(Bytes(file), p.form1.Text2.Text());
}

// A recording of a million lines opens at once: the first 1001 are loaded and the rest stays
// unread in the recording text.
TEST_F(RecordingFilesTest, AVeryLongRecordingOpensAtOnce) {
  std::string lines;
  const std::string line = "52|612|388|0|0\r\n";
  lines.reserve(line.size() * 1000000);
  for (int i = 0; i < 1000000; ++i) lines += line;
  Put(dir / "long.txt", lines);
  dialogs.answers = {(dir / "long.txt").string()};
  p.form1.Command16.Click();
  EXPECT_EQ(p.form1.StoredCount, 1001);
  // Each line is 16 bytes, so the file is 16,000,000 bytes and 998,999 lines, or 15,983,984 bytes,
  // stay unread.
  EXPECT_EQ(p.form1.Text2.Text().size(), line.size() * (1000000 - 1001));
  ExpectStarted();
}

TEST_F(RecordingFilesTest, F2ReplaysTheOpenedRecordingAtItsPlaces) {
  Put(dir / "four.txt", "52|612|388|0|0\r\n53|700|300|0|0\r\n");
  dialogs.answers = {(dir / "four.txt").string()};
  p.form1.Command16.Click();
  // Two presses for two entries. The second place, (700, 300), is far from the end of the first
  // glyph, so the check shows that the positions come from the file and not from the pen's
  // advance.
  Tap(113, 100);  // F2
  Tap(113, 800);
  host.AdvanceTo(2000);
  ASSERT_EQ(p.g.History.HistIndex(), 2);
  EXPECT_EQ(History(), (std::vector<std::string>{"52@612,388", "53@700,300"}));
  EXPECT_FALSE(BoardStrokes().empty());
}

TEST(clsOpenSave, FilterHeldInTheDialogsForm) {
  SimDialogs dialogs;
  clsOpenSave d(dialogs);
  EXPECT_EQ(d.Filter(), "All Files (*.*)|*.*");
  // Each bar is held as a NUL, with two NULs at the end. The lengths are given because a string
  // built from a plain literal would stop at the first NUL. "A" and "A|" are held alike, so the
  // trailing bar does not come back.
  const struct {
    const char* given;
    std::string held;
    const char* back;
  } cases[] = {
      {"A|B", std::string("A\0B\0\0", 5), "A|B"},
      {"A", std::string("A\0\0", 3), "A"},
      {"A|", std::string("A\0\0", 3), "A"},
      {"Text Files(*.txt)|*.txt", std::string("Text Files(*.txt)\0*.txt\0\0", 25),
       "Text Files(*.txt)|*.txt"},
  };
  for (const auto& c : cases) {
    d.SetFilter(c.given);
    EXPECT_EQ(d.HeldFilter(), c.held) << c.given;
    EXPECT_EQ(d.Filter(), c.back) << c.given;
  }
}

TEST(clsOpenSave, ChoiceTakenExactlyAndKeptForTheNextUse) {
  SimDialogs dialogs;
  clsOpenSave d(dialogs);
  const std::string long_path = "/tmp/" + std::string(600, 'd') + "/ name with blanks .txt ";
  dialogs.answers = {long_path, std::nullopt};
  d.SetFilter("Text Files (*.txt)|*.txt|All|*.*");
  d.ShowOpen();
  EXPECT_EQ(d.FileName, long_path);
  EXPECT_EQ(d.FileTitle, " name with blanks .txt ");
  // The path has 629 characters and ends in ".txt " with a blank. Its dot is at offset 624 counted
  // from zero, so 625 is the offset of the first letter after the dot.
  EXPECT_EQ(d.FileExt, static_cast<int>(long_path.size()) - 4);
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_FALSE(dialogs.requests[0].save);
  // Four parts between bars make two pairs of label and pattern.
  EXPECT_EQ(dialogs.requests[0].filters.size(), 2u);
  EXPECT_EQ(dialogs.requests[0].initial_dir, "C:\\");
  // A cancelled dialog changes nothing.
  d.FileName = "";
  // The name had to be emptied first: the 629 characters chosen before would be too long as a
  // starting name, and no second dialog would be asked for.
  d.ShowSave();
  EXPECT_EQ(d.FileName, "");
  EXPECT_EQ(d.FileTitle, " name with blanks .txt ");
  EXPECT_TRUE(dialogs.requests[1].save);
  // A starting name longer than the buffer fails before any dialog.
  d.FileName = std::string(300, 'x');
  d.ShowSave();
  EXPECT_EQ(dialogs.requests.size(), 2u);
}

}  // namespace
}  // namespace zembrin
