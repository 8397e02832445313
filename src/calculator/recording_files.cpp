#include "calculator/recording_files.h"

#include <array>
#include <cstdio>
#include <fstream>

#include "app/program.h"

namespace zembrin {

namespace {
constexpr int kClearedEntries = 1000;  // entries 0 to 1000
}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  std::string content;
  std::array<char, 65536> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), in)) > 0) content.append(buf.data(), n);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return content;
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return !out.fail();
}

RecordingFiles::RecordingFiles(Program& program) : p_(program) {
  p_.form1.Command15.OnClick = [this] { Command15_Click(); };
  p_.form1.Command16.OnClick = [this] { Command16_Click(); };
}

clsOpenSave* RecordingFiles::TheFileDialog() {
  if (dialogs == nullptr) return nullptr;
  if (!FileDialog) FileDialog = std::make_unique<clsOpenSave>(*dialogs);
  return FileDialog.get();
}

void RecordingFiles::Command15_Click() {
  Form1& f = p_.form1;
  p_.start_stop.Command2_Click();
  f.Command3.Visible = false;
  f.Command16.Visible = false;
  f.Changed();
  if (clsOpenSave* d = TheFileDialog()) {
    d->FileName = "";
    d->SetFilter("Text Files(*.txt)|*.txt");
    d->ShowSave();
    if (!d->FileName.empty() && WriteWholeFile(d->FileName, f.Text2.Text())) {
      f.Command15.Visible = false;
      f.Changed();
      dialogs->MessageBox("Вашето име за запис е: " + d->FileName, "rozerizi");
    }
  }
  // Writing resumes fully, as "Start" does: no keys are captured while the watchers are off.
  f.Command3.Visible = true;
  f.Command16.Visible = true;
  p_.start_stop.Command3_Click();
}

void RecordingFiles::Command16_Click() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  f.StoredIndex = 0;
  g.StoredStepping = 0;
  for (int i = 0; i <= kClearedEntries; ++i) {
    const std::size_t k = HistorySlot(i);
    g.StoredKey[k] = "0";
    g.StoredX[k] = 0;
    g.StoredY[k] = 0;
    g.StoredCase[k] = "0";
    g.StoredMode[k] = "0";
    if (k < g.StoredRef.size()) g.StoredRef[k] = "0";
  }
  p_.start_stop.Command2_Click();
  f.Command3.Visible = false;
  f.Command16.Visible = false;
  f.Changed();
  if (clsOpenSave* d = TheFileDialog()) {
    d->FileName = "";
    d->SetFilter("Text Files (*.txt)|*.txt");
    d->ShowOpen();
    // A file that cannot be opened or read leaves memory, history and the recording as they
    // are, and no message says that it was chosen.
    const std::optional<std::string> content =
        d->FileName.empty() ? std::nullopt : ReadWholeFile(d->FileName);
    if (content) {
      SkipFailure([&] { p_.clear_memory.Command14_Click(); });
      f.Text2.SetText(*content);
      dialogs->MessageBox("Вие избрахте файл: : " + d->FileName, "Rozerizi");
      SkipFailure([&] { p_.replay.StapkaNapred(); });
    }
  }
  f.Command3.Visible = true;
  f.Command16.Visible = true;
  p_.start_stop.Command3_Click();
}

}  // namespace zembrin
