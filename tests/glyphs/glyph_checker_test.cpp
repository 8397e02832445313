// The glyph checker: plays every table of the library as the stroke players do and holds it to
// the rules every table keeps and to the figures of the constraints file, table by table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "glyphs/glyph_library.h"
#include "glyphs/glyph_play.h"
#include "glyph_constraints_file.h"

namespace zembrin {
namespace {


// Searches the sources of the four fill steps in order and gives the first with this number, or
// null when no step stores it. Callers must test for null before reading the shift.
const GlyphSource* SourceOf(int number) {
  for (int step = 1; step <= 4; ++step) {
    for (std::span<const GlyphSource> family : FillStepSources(step)) {
      for (const GlyphSource& s : family) {
        if (s.number == number) return &s;
      }
    }
  }
  return nullptr;
}

// States the shifted tables separately from GlyphSource::shifted, so that the two can be held
// against each other. Between 76 and 112 the even numbers count: 78 is shifted, 77 is not. 114 has
// to be named because that range stops at 112.
bool IsShiftedNumber(int n) {
  const bool capital = n == 50 || n == 52 || n == 54 || n == 56 || (n >= 76 && n <= 112 && n % 2 == 0) ||
                       n == 113 || n == 114 || n == 115;
  return capital || n == 132;
}

// Values are in half pixels, so an odd one is a half: 9 is 4.5 pixels. The remainder is compared
// with 0, not 1, because -17 % 2 is -1 in C++.
bool HasHalves(const GlyphTable& t) {
  for (std::size_t i = 0; i < 21; ++i) {
    if (t.x[i] % 2 != 0 || t.y[i] % 2 != 0) return true;
  }
  return false;
}

// Collects failures by table instead of stopping at the first, so one run reports all that is
// wrong. CheckRow holds a table to one row of the constraints and CheckRules to the general rules.
// CheckRow also fills ends_, which the test reads afterwards, so the rows must be gone through
// first. The library is held by reference and must outlive the checker.
class GlyphChecker {
 public:
  explicit GlyphChecker(const GlyphLibrary& library) : library_(library) {}

  void Fail(int table, const std::string& what) { failures_[table].push_back(what); }

  // The rules every table keeps.
  void CheckRules(const GlyphTable& t) {
    const int n = t.number;
    const int steps = t.Steps();
    // Elements from Steps() up to 20 must be zero; a value left there would be stored but lie
    // beyond the table's steps.
    for (std::size_t i = static_cast<std::size_t>(steps); i < 21; ++i) {
      if (t.x[i] != 0 || t.y[i] != 0) Fail(n, "element " + std::to_string(i) + " after the last step");
    }
    for (std::size_t i = 0; i < 21; ++i) {
      // The limits are in half pixels: whole values run from -80 to 136, which is -40 to 68
      // pixels, and halves from -25 to 17. So 18 (9 pixels) passes while 19 (9.5 pixels) fails.
      for (HalfPixels v : {t.x[i], t.y[i]}) {
        if (v % 2 == 0 && (v < -80 || v > 136)) Fail(n, "value outside -40..68 at " + std::to_string(i));
        if (v % 2 != 0 && (v < -25 || v > 17)) Fail(n, "half outside -12.5..8.5 at " + std::to_string(i));
      }
    }
    // Two-stroke tables carry the mark except for five numbers, and one-stroke tables must not
    // carry it. A difference either way is a failure.
    const bool wants_mark = t.mode != GlyphStrokeMode::OneStroke && n != 3 && n != 4 && n != 7 &&
                            n != 162 && n != 163;
    if (t.TwoStrokeMark() != wants_mark) Fail(n, wants_mark ? "no two-stroke mark" : "a two-stroke mark");
    // Long two-stroke tables are stored with 21 elements, and so are four numbers whatever their
    // mode. The rest have 11.
    const bool wants_21 = t.mode == GlyphStrokeMode::LongTwoStroke || n == 91 || n == 92 || n == 107 ||
                          n == 109;
    if (t.length != (wants_21 ? 21 : 11)) Fail(n, "stored length " + std::to_string(t.length));
    const GlyphSource* source = SourceOf(n);
    // A number without a source fails here too, under the same message; the null test must come
    // first.
    if (source == nullptr || source->shifted != IsShiftedNumber(n)) Fail(n, "baseline shift");
    if (n == 3 || n == 4 || n == 162 || n == 163) {
      for (std::size_t i = 6; i <= 8; ++i) {
        if (t.x[i] != 0 || t.y[i] != 0) Fail(n, "the second stroke must be a press without movement");
      }
    }
    // From a pen at odd coordinates a table plays the same, but for the halves' rounding.
    const GlyphPlay even = PlayGlyph(t, {0, 0});
    // The pen starts one pixel right and down, so 1 is taken from each of its figures before
    // comparing. A table of whole pixels must then agree exactly, while halves may round to either
    // side and are allowed one pixel.
    const GlyphPlay odd = PlayGlyph(t, {1, 1});
    const int slack = HasHalves(t) ? 1 : 0;
    const std::pair<int, int> pairs[] = {{even.MinX(), odd.MinX() - 1}, {even.MaxX(), odd.MaxX() - 1},
                                         {even.MinY(), odd.MinY() - 1}, {even.MaxY(), odd.MaxY() - 1},
                                         {even.end.x, odd.end.x - 1},   {even.end.y, odd.end.y - 1}};
    for (const auto& [a, b] : pairs) {
      if (std::abs(a - b) > slack) Fail(n, "plays differently from an odd pen");
    }
  }

  // Compares each field of the row with the table or with its play from 0,0, where positions are
  // also distances from the pen. A number field that doesn't start with a number makes std::stoi
  // throw, which ends the test instead of adding a failure.
  void CheckRow(const Row& row, const GlyphTable& t) {
    const int n = t.number;
    const GlyphPlay play = PlayGlyph(t, {0, 0});
    const std::string at = " (constraints line " + std::to_string(row.line) + ")";
    for (const auto& [key, value] : row.fields) {
      // This field chose the tables the row applies to, so there is nothing to compare.
      if (key == "tables") continue;
      if (key == "mode") {
        if (value != ModeName(t.mode)) Fail(n, std::string("mode ") + ModeName(t.mode) + at);
      } else if (key == "length") {
        if (std::stoi(value) != t.length) Fail(n, "length " + std::to_string(t.length) + at);
      } else if (key == "mark") {
        if ((value == "1") != t.TwoStrokeMark()) Fail(n, "mark" + at);
      } else if (key == "shift") {
        const GlyphSource* s = SourceOf(n);
        if (s == nullptr || (value == "1") != s->shifted) Fail(n, "shift" + at);
      } else if (key == "end") {
        const ScreenPoint e = ParsePoint(value);
        if (!(e == play.end)) Fail(n, "end " + Point(play.end) + ", wants " + value + at);
        // The stated end is kept even when the play misses it. insert leaves an earlier entry
        // alone, so the first end stated for a table counts.
        ends_.insert({n, e});
      } else if (key == "endfrom") {
        // The value is the pen, a colon and the wanted distance from it. With pen 101,50, an end
        // at 118,50 is compared as 17,0.
        const auto colon = value.find(':');
        const ScreenPoint pen = ParsePoint(value.substr(0, colon));
        const ScreenPoint want = ParsePoint(value.substr(colon + 1));
        const GlyphPlay from = PlayGlyph(t, pen);
        const ScreenPoint got{from.end.x - pen.x, from.end.y - pen.y};
        if (!(got == want)) Fail(n, "end from " + Point(pen) + " is " + Point(got) + at);
      } else if (key == "x" || key == "y" || key == "height" || key == "width" || key == "advance" ||
                 key == "top" || key == "bottom") {
        CheckExtent(n, key, value, play, at);
      } else if (key == "X" || key == "Y") {
        const std::vector<HalfPixels> want = ParseValues(value);
        const std::span<const HalfPixels> got = key == "X" ? t.X() : t.Y();
        // This form of std::equal compares lengths too, so a list that is short by one value fails
        // even if the values given are right.
        if (!std::equal(want.begin(), want.end(), got.begin(), got.end())) {
          Fail(n, key + " values differ from the given ones" + at);
        }
      } else {
        // A misspelt key counts as a failure; skipping it would drop its check unnoticed.
        Fail(n, "unknown key " + key + at);
      }
    }
  }

  // For x and y the two ends of the range are exact: 20..22 means a minimum of 20 and a maximum of
  // 22. For the other keys it is a tolerance, so a height of 21 meets 20..22, and a single number
  // allows just that value.
  void CheckExtent(int n, const std::string& key, const std::string& value, const GlyphPlay& play,
                   const std::string& at) {
    if (key == "x" || key == "y") {
      const Range want = ParseRange(value);
      const int lo = key == "x" ? play.MinX() : play.MinY();
      const int hi = key == "x" ? play.MaxX() : play.MaxY();
      if (lo != want.lo || hi != want.hi) {
        Fail(n, key + " range " + std::to_string(lo) + ".." + std::to_string(hi) + ", wants " + value + at);
      }
      return;
    }
    int got = 0;
    if (key == "height") got = play.MaxY() - play.MinY();
    if (key == "width") got = play.MaxX() - play.MinX();
    if (key == "advance") got = play.end.x;
    // Y grows downwards on the screen, so the top is the smallest y and the bottom the largest.
    if (key == "top") got = play.MinY();
    if (key == "bottom") got = play.MaxY();
    if (!ParseRange(value).Holds(got)) Fail(n, key + " " + std::to_string(got) + ", wants " + value + at);
  }

  static std::string Point(ScreenPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

  std::map<int, std::vector<std::string>> failures_;
  std::map<int, ScreenPoint> ends_;  // the ends the constraints state

 private:
  const GlyphLibrary& library_;
};

// Gives one line per failure in order of table number, and an empty string when there is none.
// Comparing it with "" therefore prints the whole list when the test fails.
std::string Report(const std::map<int, std::vector<std::string>>& failures) {
  std::string out;
  for (const auto& [table, what] : failures) {
    for (const std::string& w : what) out += "T" + std::to_string(table) + ": " + w + "\n";
  }
  return out;
}

class TableCheckerTest : public ::testing::Test {
 protected:
  GlyphLibrary library = BuildGlyphLibrary();
  std::vector<Row> rows = LibraryConstraints();
};

TEST_F(TableCheckerTest, EveryTableKeepsTheRulesAndItsFigures) {
  // ReadConstraints gives no rows when the file can't be opened, and going on would report each
  // table as undescribed.
  ASSERT_FALSE(rows.empty());
  GlyphChecker checker(library);
  std::set<int> described;
  for (const Row& row : rows) {
    for (int n : row.tables) {
      // The number is noted before the lookup, because it is described whether or not the library
      // has its table.
      described.insert(n);
      if (const GlyphTable* t = library.Table(n)) checker.CheckRow(row, *t);
    }
  }
  for (int n = 1; n <= kLastGlyphNumber; ++n) {
    const GlyphTable* t = library.Table(n);
    if (t == nullptr) continue;
    checker.CheckRules(*t);
    if (!described.count(n)) checker.Fail(n, "no constraints describe this table");
    // A table ends on the line it started on unless an end off the line is stated for it.
    const auto stated = checker.ends_.find(n);
    const GlyphPlay play = PlayGlyph(*t, {0, 0});
    // An end off the line passes when the stated end is off the line as well, as with 29,-12. If
    // the stated figures themselves are wrong, CheckRow has already reported it.
    if (play.end.y != 0 && (stated == checker.ends_.end() || stated->second.y == 0)) {
      checker.Fail(n, "ends off its line at y " + std::to_string(play.end.y));
    }
  }
  // Both are looked up with Table first, since At throws for a number without a table.
  if (library.Table(123) != nullptr && library.Table(124) != nullptr &&
      (library.At(123).x != library.At(124).x || library.At(123).y != library.At(124).y)) {
    checker.Fail(123, "the two apostrophe tables differ");
  }
  EXPECT_EQ(Report(checker.failures_), "");
}

TEST_F(TableCheckerTest, TheConstraintsDescribeEveryNumberOnce) {
  std::map<int, int> modes;
  for (const Row& row : rows) {
    // Rows without a mode may add figures to a table described elsewhere, so they don't count as a
    // second description.
    if (!row.fields.count("mode")) continue;
    for (int n : row.tables) modes[n] += 1;
  }
  std::string wrong;
  for (int n = 1; n <= kLastGlyphNumber; ++n) {
    if (n == 12 || n == 152 || n == 154) continue;
    // modes[n] is 0 for a number not met in the rows, so an undescribed table shows as "n(0)" and
    // one described twice as "n(2)".
    if (modes[n] != 1) wrong += " " + std::to_string(n) + "(" + std::to_string(modes[n]) + ")";
  }
  EXPECT_EQ(wrong, "") << "each table needs exactly one row with its mode";
}

TEST_F(TableCheckerTest, ExactlySixteenTablesEndOffTheirLine) {
  std::set<int> off;
  for (const Row& row : rows) {
    if (!row.fields.count("end")) continue;
    // An end on the line may be stated too, so having the field is not enough to be in the set.
    if (ParsePoint(row.fields.at("end")).y == 0) continue;
    for (int n : row.tables) off.insert(n);
  }
  EXPECT_EQ(off, (std::set<int>{24, 26, 58, 65, 116, 122, 131, 142, 147, 151, 153, 199, 208, 216,
                                222, 304}));
}

TEST_F(TableCheckerTest, TheLibraryIsCompleteWithItsModes) {
  // Indexed by the value of the stroke mode, which must therefore stay within 0 to 2. The expected
  // counts add up to 315 tables, and the three empty numbers bring that to 318.
  int counts[3] = {0, 0, 0};
  for (int n = 1; n <= kLastGlyphNumber; ++n) {
    const GlyphTable* t = library.Table(n);
    const bool none = n == 12 || n == 152 || n == 154;
    EXPECT_EQ(t == nullptr, none) << n;
    if (t != nullptr) counts[static_cast<int>(t->mode)] += 1;
  }
  EXPECT_EQ(counts[static_cast<int>(GlyphStrokeMode::OneStroke)], 122);
  EXPECT_EQ(counts[static_cast<int>(GlyphStrokeMode::TwoStroke)], 35);
  EXPECT_EQ(counts[static_cast<int>(GlyphStrokeMode::LongTwoStroke)], 158);
}

// Facts the tables keep beyond their figures.
TEST_F(TableCheckerTest, TablesKeepTheValuesStatedForThem) {
  // The Cyrillic О has the X steps of the Latin capital O.
  EXPECT_EQ(library.At(305).x, library.At(96).x);
  // The minus sign starts its bar 4 pixels right of the pen.
  EXPECT_EQ(library.At(3).x[1], 2 * 4);
  // The small W's step 11 stands before a zero step and is never played.
  EXPECT_EQ(library.At(254).x[11], 2 * 2);
  EXPECT_EQ(library.At(254).y[11], 2 * -2);
  // Both coordinates of step 12 must be zero, as one that is not would make it a movement.
  EXPECT_EQ(library.At(254).x[12], 0);
  EXPECT_EQ(library.At(254).y[12], 0);
  // Halves stand only where they are stated among the small letters and the Cyrillic letters.
  const std::set<std::pair<int, int>> halves = {
      {220, 9}, {222, 100 + 4}, {222, 100 + 6}, {224, 9}, {267, 2}, {267, 4}, {268, 100 + 3}};
  for (int n = 220; n <= kLastGlyphNumber; ++n) {
    const GlyphTable* t = library.Table(n);
    if (t == nullptr) continue;
    for (int i = 0; i < 21; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // In the set above, a plain index stands for X and 100 plus the index for Y: {222, 104} is
      // Y(4) of table 222. The comparison works both ways, so a missing half fails as much as an
      // unexpected one.
      EXPECT_EQ(t->x[k] % 2 != 0, halves.count({n, i}) == 1) << "T" << n << " X(" << i << ")";
      EXPECT_EQ(t->y[k] % 2 != 0, halves.count({n, 100 + i}) == 1) << "T" << n << " Y(" << i << ")";
    }
  }
  // The loop shows just that this value is odd; this line pins the value itself.
  EXPECT_EQ(library.At(268).y[3], -13);  // -6.5
}

}  // namespace
}  // namespace zembrin
