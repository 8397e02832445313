#include "app/options_file.h"

#include <cstdio>
#include <vector>

#include "palette/palette_services.h"
#include "platform/files.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"

namespace zembrin {

namespace {

std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  if (text.empty()) return fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    fields.push_back(
        text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return fields;
}

}  // namespace

void OptionsFile::Read() {
  std::string text;
  const FileContent content = ReadRegularFile(Path(), kMaxOptionsFileBytes);
  may_replace_ = content.bytes || content.problem == ReadProblem::kMissing;
  if (content.bytes) {
    text = *content.bytes;
  } else if (content.problem != ReadProblem::kMissing) {
    // The defaults stay; the file is left for the user to look at.
    std::fprintf(stderr, "zembrin: %s not read, and it will not be replaced: %s\n",
                 Path().c_str(), content.why.c_str());
  }
  const std::vector<std::string> fields = Fields(text);
  auto field = [&](std::size_t n) -> const std::string* {
    return n <= fields.size() ? &fields[n - 1] : nullptr;
  };
  Form1& f = form1_;
  struct FKey {
    std::string& key;
    std::string& case_flag;
    const char* name;
  } fkeys[] = {{f.F8Key, f.F8Case, "F8"}, {f.F9Key, f.F9Case, "F9"}, {f.F10Key, f.F10Case, "F10"}};
  std::size_t n = 1;
  for (FKey& fkey : fkeys) {
    if (const std::string* code = field(n)) fkey.key = *code;
    if (const std::string* case_flag = field(n + 1)) fkey.case_flag = *case_flag;
    n += 2;
    if (fkey.key.empty()) continue;
    // Showing the assignment may fail; the assignment stays all the same.
    SkipFailure([&] { palette_.SmeniKartinka(fkey.key); });
    SkipFailure([&] { palette_.ZapisNaznachen(fkey.key, fkey.case_flag, fkey.name); });
  }
  // "Round": ticked unless field 7 is a number other than 1.
  const std::string* round = field(7);
  const std::optional<double> round_value = round ? DecimalValue(*round) : std::nullopt;
  const bool round_is_other_number = round && !round->empty() && round_value && *round_value != 1;
  f.Check1.SetValue(round_is_other_number ? 0 : 1);
  // Angle unit: degrees for 1, an empty field or a field that is no number; radians otherwise.
  const std::string* unit = field(8);
  bool degrees = false;
  if (unit != nullptr) {
    const std::optional<double> value = DecimalValue(*unit);
    degrees = unit->empty() || !value || *value == 1;
  }
  f.Gradusi.SetListIndex(degrees ? 1 : 0);
}

std::string OptionsFile::Line() const {
  const Form1& f = form1_;
  return f.F8Key + "|" + f.F8Case + "|" + f.F9Key + "|" + f.F9Case + "|" + f.F10Key + "|" +
         f.F10Case + "|" + DecimalText(f.Check1.Value()) + "|" + DecimalText(f.Gradusi.ListIndex());
}

bool OptionsFile::Write() {
  // A file that was not read holds what the user put there: it stays.
  if (!may_replace_) return false;
  const std::string line = Line();
  if (line.size() > kMaxOptionsFileBytes) {
    std::fprintf(stderr,
                 "zembrin: %s not saved, the file stays as it was: the line is longer than the "
                 "start-up reads\n",
                 Path().c_str());
    return false;
  }
  const std::optional<std::string> failure = ReplaceFile(Path(), line);
  if (failure) {
    std::fprintf(stderr, "zembrin: %s not saved, the file stays as it was: %s\n", Path().c_str(),
                 failure->c_str());
  }
  return !failure;
}

}  // namespace zembrin
