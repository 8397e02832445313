#include "engine/copy_and_replay.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/copy_position.h"
#include "engine/cursor_readers.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/pressed_key_display.h"
#include "shared/symbol_history.h"

namespace zembrin {

namespace {

constexpr int kMaxRecordingLines = 1001;

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = line.find('|', start);
    fields.emplace_back(line.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

const std::string& Field(const std::vector<std::string>& fields, std::size_t i) {
  if (i >= fields.size()) throw TickFailure("recording line with too few fields");
  return fields[i];
}

// A coordinate field as a 16-bit integer: a decimal number, halves going to the even neighbour.
// An empty field is no number.
std::int16_t CoordinateField(const std::string& text) {
  const std::optional<double> value = text.empty() ? std::nullopt : DecimalValue(text);
  if (!value || *value < -40000 || *value > 40000) {
    throw TickFailure("recording coordinate is not a 16-bit number: " + text);
  }
  return ToInt16(RoundHalfToEven(*value));
}

}  // namespace

std::string TagCase(const std::string& case_flag) { return case_flag.empty() ? "0" : case_flag; }

CopyAndReplay::CopyAndReplay(Globals& g, Form1& form1, Form3& form3, CursorReaders& cursor)
    : g_(g), form1_(form1), form3_(form3), cursor_(cursor) {}

void CopyAndReplay::StartCopy() {
  form1_.CopyFirst = 1;
  form1_.Timer9.SetEnabled(true);
}

void CopyAndReplay::Timer9_Timer() {
  Form1& f = form1_;
  Globals& g = g_;
  f.Timer9.SetEnabled(false);
  if (form3_.Visible()) {
    g.ActionRangeFirst = f.Queue.List1().ListIndex();
    g.ActionIsF4 = 1;
  }
  if (form3_.Visible()) g.ActionRangeEnd = f.Queue.List1().ListIndex() + g.SelectedCount + 1;
  for (int i = 0; i < g.SelectedCount; ++i) {
    f.CopyIndex = g.SelectedRecords[HistorySlot(i)];
    const HistoryRecord& record = g.History.Record(f.CopyIndex);
    if (f.CopyFirst == 1) {
      // The copy keeps the selection's layout, its first record moved to the cursor.
      f.CopyFirst = 2;
      cursor_.ReadPen();
      g.CopyOffsetY = g.CurY - record.y;
      g.CopyOffsetX = g.CurX - record.x;
    }
    f.Queue.AppendCopied(record.key, record.case_flag,
                         MakeRecordRef(f.CopyIndex, TagCase(record.case_flag)));
  }
  f.CopyIndex = 0;
  f.CopyFirst = 0;
}

void CopyAndReplay::StapkaNapred() {
  Form1& f = form1_;
  f.StoredCount = 0;
  // The lines are read in place, and the recording text keeps what is left unread, also after a
  // line that fails: the time is linear in the text however many lines it holds.
  const std::string text = f.Text2.Text();
  std::size_t at = 0;
  auto keep_unread = [&] {
    if (at > 0) f.Text2.SetText(text.substr(at));
  };
  try {
    ParseLines(text, at);
  } catch (const TickFailure&) {
    keep_unread();
    throw;
  }
  keep_unread();
}

void CopyAndReplay::ParseLines(const std::string& text, std::size_t& at) {
  Form1& f = form1_;
  Globals& g = g_;
  const std::string_view all(text);
  for (int n = 0; n < kMaxRecordingLines; ++n) {
    if (all.size() - at < 6) return;
    const std::size_t end = all.find("\r\n", at);
    if (end == std::string_view::npos) throw TickFailure("recording line without CR LF");
    const std::string_view line = all.substr(at, end - at);
    at = end + 2;
    const std::vector<std::string> fields = SplitFields(line);
    // Stored in this order: a short line leaves what came before its missing field.
    g.CurX = CoordinateField(Field(fields, 1));
    g.CurY = CoordinateField(Field(fields, 2));
    const std::size_t entry = HistorySlot(f.StoredCount);
    g.StoredX[entry] = g.CurX;
    g.StoredY[entry] = g.CurY;
    g.StoredKey[entry] = Field(fields, 0);
    g.StoredCase[entry] = Field(fields, 3);
    g.StoredMode[entry] = Field(fields, 4);
    f.StoredCount += 1;
  }
}

}  // namespace zembrin
