// Which glyph the writers draw for an item: every (code, case, size, Ctrl, alphabet) against the
// selection tables below, written out once more from the tables of the writers' design.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../engine/engine_fixture.h"
#include "../glyphs/glyph_constraints_file.h"
#include "writer/glyph_rows.h"

namespace zembrin {
namespace {

// Decides which writer a line holds for. Expected() turns kBoth into a state for each alphabet and
// the other two into one. Code 192 with case 1 needs the split: it draws table 168 in Latin and
// 308 in Cyrillic.
enum Alphabets { kBoth, kLatinOnly, kCyrillicOnly };
// kCtrlAny makes a line hold with Ctrl up and with Ctrl down. Under kCtrlUp the states with Ctrl
// down get no entry, so the test then demands that nothing is drawn there.
enum CtrlSel { kCtrlAny, kCtrlUp };
// A size marked so gets no entry in the expected map, which makes drawing anything in it a failure
// rather than a case left untested.
constexpr int kNone = -1;

// One line of a selection table: item code and case ("0", "1" or "*"), the normal and the small
// table (kNone: nothing), the mode of each, the Ctrl rule and where the line holds.
struct Line {
  int code;
  // "*" stands for both cases; otherwise the text is compared with "0" and "1", so another
  // spelling would match neither and the line would yield no states.
  const char* case_flag;
  int normal;
  int small;
  char normal_mode;  // 'O' one stroke, 'T' two strokes, 'L' twenty steps
  char small_mode;
  CtrlSel ctrl;
  Alphabets where;
};

// Digits, keypad and signs.
const Line kSigns[] = {
    {48, "0", 27, 28, 'O', 'O', kCtrlAny, kBoth},    {96, "*", 27, 28, 'O', 'O', kCtrlAny, kBoth},
    {49, "0", 13, 14, 'O', 'O', kCtrlAny, kBoth},    {97, "*", 13, 14, 'O', 'O', kCtrlAny, kBoth},
    {50, "0", 15, 16, 'O', 'O', kCtrlAny, kBoth},    {98, "*", 15, 16, 'O', 'O', kCtrlAny, kBoth},
    {51, "0", 21, 22, 'O', 'O', kCtrlAny, kBoth},    {99, "*", 21, 22, 'O', 'O', kCtrlAny, kBoth},
    {52, "0", 23, 24, 'O', 'O', kCtrlAny, kBoth},    {100, "*", 23, 24, 'O', 'O', kCtrlAny, kBoth},
    {53, "0", 25, 26, 'O', 'O', kCtrlAny, kBoth},    {101, "*", 25, 26, 'O', 'O', kCtrlAny, kBoth},
    {54, "0", 29, 30, 'O', 'O', kCtrlAny, kBoth},    {102, "*", 29, 30, 'O', 'O', kCtrlAny, kBoth},
    {55, "0", 31, 32, 'O', 'O', kCtrlAny, kBoth},    {103, "*", 31, 32, 'O', 'O', kCtrlAny, kBoth},
    {56, "0", 33, 34, 'O', 'O', kCtrlAny, kBoth},    {104, "*", 33, 34, 'O', 'O', kCtrlAny, kBoth},
    {57, "0", 35, 36, 'O', 'O', kCtrlAny, kBoth},    {105, "*", 35, 36, 'O', 'O', kCtrlAny, kBoth},
    {48, "1", 19, 20, 'O', 'O', kCtrlAny, kBoth},    {49, "1", 120, 121, 'L', 'L', kCtrlAny, kBoth},
    {50, "1", 155, 245, 'L', 'L', kCtrlAny, kBoth},  {51, "1", 172, 173, 'L', 'L', kCtrlAny, kBoth},
    {55, "1", 170, 171, 'L', 'L', kCtrlAny, kBoth},  {57, "1", 17, 18, 'O', 'O', kCtrlAny, kBoth},
    {56, "1", 8, 9, 'O', 'O', kCtrlAny, kBoth},      {106, "*", 8, 9, 'O', 'O', kCtrlAny, kBoth},
    {190, "0", 8, 9, 'O', 'O', kCtrlAny, kBoth},     {107, "*", 1, 2, 'T', 'T', kCtrlAny, kBoth},
    {187, "1", 1, 2, 'T', 'T', kCtrlAny, kBoth},     {109, "*", 3, 4, 'T', 'T', kCtrlAny, kBoth},
    {189, "0", 3, 4, 'T', 'T', kCtrlAny, kBoth},     {110, "0", 37, 38, 'O', 'O', kCtrlAny, kBoth},
    {188, "0", 37, 38, 'O', 'O', kCtrlAny, kBoth},   {110, "1", 39, 40, 'T', 'T', kCtrlAny, kBoth},
    {188, "1", 39, 40, 'T', 'T', kCtrlAny, kBoth},   {111, "*", 10, 11, 'L', 'T', kCtrlAny, kBoth},
    {186, "1", 10, 11, 'L', 'T', kCtrlAny, kBoth},   {186, "0", 117, 247, 'L', 'L', kCtrlUp, kBoth},
    {187, "0", 5, 6, 'T', 'T', kCtrlAny, kBoth},     {189, "1", 162, 163, 'T', 'T', kCtrlAny, kBoth},
    {190, "1", 41, 42, 'T', 'T', kCtrlAny, kBoth},   {191, "0", 127, 128, 'O', 'O', kCtrlUp, kBoth},
    {191, "1", 118, 119, 'L', 'L', kCtrlUp, kBoth},  {222, "0", 124, 124, 'O', 'O', kCtrlUp, kBoth},
    {222, "1", 125, 126, 'T', 'T', kCtrlUp, kBoth},  {120, "1", 122, kNone, 'L', 'L', kCtrlUp, kBoth},
    {192, "1", 168, 169, 'O', 'O', kCtrlAny, kLatinOnly},
    {219, "0", 69, 71, 'O', 'O', kCtrlAny, kLatinOnly},
    {219, "1", 164, 165, 'L', 'L', kCtrlAny, kLatinOnly},
    {220, "0", 129, 130, 'O', 'O', kCtrlUp, kLatinOnly},
    {220, "1", 59, 60, 'O', 'O', kCtrlUp, kLatinOnly},
    {221, "0", 70, 72, 'O', 'O', kCtrlAny, kLatinOnly},
    {221, "1", 166, 167, 'L', 'L', kCtrlAny, kLatinOnly},
};

// Symbol codes: all only with Ctrl up.
const Line kSymbolCodes[] = {
    {1001, "*", 65, 66, 'L', 'L', kCtrlUp, kBoth},    {1004, "*", 61, 62, 'L', 'L', kCtrlUp, kBoth},
    {1005, "*", 63, 64, 'L', 'L', kCtrlUp, kBoth},    {1006, "*", 57, 58, 'L', 'L', kCtrlUp, kBoth},
    {1007, "*", 67, 68, 'L', 'L', kCtrlUp, kBoth},    {1010, "*", 73, 74, 'L', 'L', kCtrlUp, kBoth},
    {1011, "*", 116, 116, 'O', 'O', kCtrlUp, kBoth},  {1012, "*", 122, 122, 'L', 'L', kCtrlUp, kBoth},
    {1013, "*", 132, 131, 'L', 'L', kCtrlUp, kBoth},  {1014, "*", 133, 134, 'L', 'L', kCtrlUp, kBoth},
    {1015, "*", 136, 136, 'L', 'L', kCtrlUp, kBoth},  {1016, "*", 135, 135, 'L', 'L', kCtrlUp, kBoth},
    {1017, "0", 137, 138, 'O', 'O', kCtrlUp, kBoth},  {1018, "0", 139, 140, 'L', 'L', kCtrlUp, kBoth},
    {1019, "0", 141, 142, 'L', 'L', kCtrlUp, kBoth},  {1020, "0", 143, 144, 'O', 'O', kCtrlUp, kBoth},
    {1021, "0", 145, 146, 'L', 'L', kCtrlUp, kBoth},  {1022, "0", 147, 148, 'T', 'T', kCtrlUp, kBoth},
    {1023, "*", 149, 150, 'L', 'L', kCtrlUp, kBoth},  {52, "1", 149, 150, 'L', 'L', kCtrlUp, kBoth},
    {1024, "*", 153, kNone, 'O', 'O', kCtrlUp, kBoth},
    {1025, "*", 151, kNone, 'L', 'L', kCtrlUp, kBoth}, {1026, "0", 156, 157, 'L', 'L', kCtrlUp, kBoth},
    {1027, "0", 158, 159, 'L', 'L', kCtrlUp, kBoth},  {1028, "0", 160, 161, 'L', 'L', kCtrlUp, kBoth},
    {1029, "0", 174, 175, 'O', 'O', kCtrlUp, kBoth},  {1030, "0", 176, 177, 'L', 'L', kCtrlUp, kBoth},
    {1031, "0", 178, 179, 'L', 'L', kCtrlUp, kBoth},  {1032, "0", 180, 181, 'L', 'L', kCtrlUp, kBoth},
    {1033, "0", 184, 185, 'L', 'L', kCtrlUp, kBoth},  {1034, "0", 186, 187, 'L', 'L', kCtrlUp, kBoth},
    {1035, "0", 188, 189, 'L', 'L', kCtrlUp, kBoth},  {1036, "0", 190, 191, 'L', 'L', kCtrlUp, kBoth},
    {1037, "0", 194, 195, 'L', 'L', kCtrlUp, kBoth},  {1038, "0", 196, 197, 'L', 'L', kCtrlUp, kBoth},
    {1039, "0", 192, 193, 'L', 'L', kCtrlUp, kBoth},  {1040, "0", 198, 199, 'L', 'L', kCtrlUp, kBoth},
    {1041, "0", 200, 201, 'L', 'L', kCtrlUp, kBoth},  {1042, "0", 202, 203, 'L', 'L', kCtrlUp, kBoth},
    {1043, "0", 204, 205, 'L', 'L', kCtrlUp, kBoth},  {1044, "0", 206, 207, 'L', 'L', kCtrlUp, kBoth},
    {1045, "0", 208, 209, 'L', 'L', kCtrlUp, kBoth},  {1046, "0", 182, 183, 'L', 'L', kCtrlUp, kBoth},
    {1047, "0", 210, 211, 'L', 'L', kCtrlUp, kBoth},  {1048, "0", 212, 213, 'L', 'L', kCtrlUp, kBoth},
    {1049, "0", 214, 215, 'O', 'O', kCtrlUp, kBoth},  {1050, "0", 216, 217, 'L', 'L', kCtrlUp, kBoth},
    {1051, "0", 218, 219, 'O', 'O', kCtrlUp, kBoth},  {1052, "0", 248, kNone, 'T', 'T', kCtrlUp, kBoth},
    {1053, "0", 249, kNone, 'T', 'T', kCtrlUp, kBoth},
};

// Latin letters: lower-case and capital, normal and small; Ctrl up but the normal y.
const struct {
  // Each entry becomes two lines in Expected(), case "0" from the lower fields and case "1" from
  // the upper ones. For key 65, case 0 draws table 49, or 220 when small, with mode 'O'; case 1
  // draws 50, or 255 when small, with mode 'L'.
  int key;
  int lower, lower_small;
  // One mode serves the normal and the small table of a letter, unlike Line, which keeps a mode
  // for each.
  char lower_mode;
  int upper, upper_small;
  char upper_mode;
} kLatin[] = {
    {65, 49, 220, 'O', 50, 255, 'L'},   {66, 51, 221, 'O', 52, 256, 'L'},
    {67, 53, 222, 'O', 54, 257, 'O'},   {68, 55, 223, 'O', 56, 258, 'O'},
    {69, 75, 224, 'O', 76, 259, 'L'},   {70, 77, 225, 'L', 78, 260, 'L'},
    {71, 79, 226, 'O', 80, 264, 'O'},   {72, 81, 227, 'O', 82, 265, 'L'},
    {73, 83, 229, 'T', 84, 266, 'O'},   {74, 85, 230, 'L', 86, 267, 'O'},
    {75, 87, 231, 'L', 88, 268, 'L'},   {76, 89, 232, 'O', 90, 269, 'O'},
    {77, 93, 234, 'L', 94, 270, 'L'},   {78, 91, 233, 'O', 92, 261, 'O'},
    {79, 95, 235, 'O', 96, 262, 'O'},   {80, 97, 236, 'O', 98, 271, 'O'},
    {81, 99, 238, 'O', 100, 263, 'L'},  {82, 101, 239, 'O', 102, 272, 'L'},
    {83, 103, 240, 'O', 104, 250, 'O'}, {84, 105, 241, 'L', 106, 251, 'T'},
    {85, 107, 242, 'O', 108, 252, 'O'}, {86, 109, 243, 'O', 110, 253, 'O'},
    {87, 111, 244, 'L', 112, 254, 'L'}, {88, 43, 44, 'T', 113, 228, 'T'},
    {89, 45, 46, 'T', 114, 237, 'L'},   {90, 47, 48, 'O', 115, 246, 'O'},
};

// Cyrillic letters: normal only but а, А, е, Е, р, Р.
const Line kCyrillic[] = {
    {65, "0", 318, 220, 'L', 'O', kCtrlUp, kCyrillicOnly},
    {65, "1", 50, 255, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {66, "0", 273, kNone, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {66, "1", 274, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {67, "0", 301, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {67, "1", 302, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {68, "0", 278, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {68, "1", 279, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {69, "0", 75, 224, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {69, "1", 76, 259, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {70, "0", 298, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {70, "1", 297, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {71, "0", 276, kNone, 'T', 'T', kCtrlUp, kCyrillicOnly},
    {71, "1", 277, kNone, 'T', 'T', kCtrlUp, kCyrillicOnly},
    {72, "0", 300, kNone, 'T', 'T', kCtrlUp, kCyrillicOnly},
    {72, "1", 299, kNone, 'T', 'T', kCtrlUp, kCyrillicOnly},
    {73, "0", 286, kNone, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {73, "1", 287, kNone, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {74, "0", 288, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {74, "1", 289, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {75, "0", 87, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {75, "1", 88, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {76, "0", 290, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {76, "1", 291, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {77, "0", 292, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {77, "1", 94, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {78, "0", 293, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {78, "1", 82, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {79, "0", 95, kNone, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {79, "1", 305, kNone, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {80, "0", 282, kNone, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {80, "1", 283, kNone, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {81, "0", 316, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {81, "1", 317, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {82, "0", 97, 236, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {82, "1", 98, 271, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {83, "0", 53, kNone, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {83, "1", 54, kNone, 'O', 'O', kCtrlUp, kCyrillicOnly},
    {84, "0", 294, kNone, 'T', 'T', kCtrlUp, kCyrillicOnly},
    {84, "1", 106, kNone, 'T', 'T', kCtrlUp, kCyrillicOnly},
    {85, "0", 295, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {85, "1", 296, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {86, "0", 280, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {86, "1", 281, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {87, "0", 275, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {87, "1", 52, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {88, "0", 312, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {88, "1", 313, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {89, "0", 310, kNone, 'L', 'L', kCtrlAny, kCyrillicOnly},
    {89, "1", 311, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {90, "0", 284, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {90, "1", 285, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {192, "0", 309, kNone, 'O', 'O', kCtrlAny, kCyrillicOnly},
    {192, "1", 308, kNone, 'O', 'O', kCtrlAny, kCyrillicOnly},
    {219, "0", 306, kNone, 'L', 'L', kCtrlAny, kCyrillicOnly},
    {219, "1", 307, kNone, 'L', 'L', kCtrlAny, kCyrillicOnly},
    {220, "0", 314, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {220, "1", 315, kNone, 'L', 'L', kCtrlUp, kCyrillicOnly},
    {221, "0", 303, kNone, 'L', 'L', kCtrlAny, kCyrillicOnly},
    {221, "1", 304, kNone, 'L', 'L', kCtrlAny, kCyrillicOnly},
};

// Exponent and Index draw from the same small column, yet stay separate states because the form
// holds a flag for each and the writers have to be right for both.
enum class Size { Normal, Exponent, Index };

// One complete input to a writer, and the key under which the expected glyph is looked up. A state
// that is not in the map means that nothing may be drawn.
struct State {
  int code;
  int case_flag;
  Size size;
  bool ctrl;
  bool latin;
  // The map treats two keys as one when neither is less than the other, so every field has to take
  // part here. A field left out would merge states that differ only in it.
  bool operator<(const State& o) const {
    return std::tie(code, case_flag, size, ctrl, latin) <
           std::tie(o.code, o.case_flag, o.size, o.ctrl, o.latin);
  }
};

// Holds an expectation when it comes from Expected() and an observation when it comes from
// Write(), so the two can be compared field by field.
struct Drawn {
  int table;
  char mode;
};

// Every state the tables above draw a glyph in, with what they draw.
std::map<State, Drawn> Expected() {
  std::vector<Line> lines(std::begin(kSigns), std::end(kSigns));
  lines.insert(lines.end(), std::begin(kSymbolCodes), std::end(kSymbolCodes));
  lines.insert(lines.end(), std::begin(kCyrillic), std::end(kCyrillic));
  // Latin letters are rewritten as ordinary lines so that the expansion below has one form to deal
  // with.
  for (const auto& l : kLatin) {
    // The lower-case y is the one Latin entry marked kCtrlAny. The mark covers the whole line, so
    // the loop below takes it back for the small sizes: y gives two normal states, Ctrl up and
    // down, but one each for exponent and index.
    lines.push_back({l.key, "0", l.lower, l.lower_small, l.lower_mode, l.lower_mode,
                     l.key == 89 ? kCtrlAny : kCtrlUp, kLatinOnly});
    lines.push_back({l.key, "1", l.upper, l.upper_small, l.upper_mode, l.upper_mode, kCtrlUp,
                     kLatinOnly});
  }
  std::map<State, Drawn> expected;
  // Multiplies each line out into single states. Code 48 with case "0" holds for one case, three
  // sizes, both Ctrl positions and both alphabets, which makes 12 states. Code 66 with case "0" in
  // Cyrillic has no small table and needs Ctrl up, which leaves one.
  for (const Line& l : lines) {
    for (int c : {0, 1}) {
      if (std::string(l.case_flag) != "*" && std::string(l.case_flag) != std::to_string(c)) {
        continue;
      }
      for (Size size : {Size::Normal, Size::Exponent, Size::Index}) {
        const int table = size == Size::Normal ? l.normal : l.small;
        // Code 1024, for instance, has table 153 in normal size and none in small, so only its
        // normal states get an entry.
        if (table == kNone) continue;
        for (bool ctrl : {false, true}) {
          // The small y of the Latin table tests Ctrl again.
          const bool ctrl_any = l.ctrl == kCtrlAny && !(l.code == 89 && size != Size::Normal &&
                                                        l.where == kLatinOnly);
          if (ctrl && !ctrl_any) continue;
          for (bool latin : {true, false}) {
            if (l.where == kLatinOnly && !latin) continue;
            if (l.where == kCyrillicOnly && latin) continue;
            // Lines are taken in order and assignment replaces, so if two lines gave the same
            // state the later would win without notice. Keep the tables free of such overlaps, or
            // the earlier line is no longer tested.
            expected[{l.code, c, size, ctrl, latin}] = {
                table, size == Size::Normal ? l.normal_mode : l.small_mode};
          }
        }
      }
    }
  }
  return expected;
}

// A library in which every table exists, in the mode the constraints give it, with its number in
// its first step, so that the writers can be run before every glyph is designed.
GlyphLibrary StandInLibrary() {
  GlyphLibrary library;
  for (const Row& row : LibraryConstraints()) {
    // Rows without a mode describe no table to be built, and at("mode") below would throw on them.
    if (!row.fields.count("mode")) continue;
    // A row may name several tables; each gets the row's mode and length.
    for (int n : row.tables) {
      GlyphTable t;
      t.number = n;
      const std::string& m = row.fields.at("mode");
      // Any name but the first two falls through to LongTwoStroke. A misspelt mode is not noticed
      // here but in the GlyphRows test below, which compares the names themselves.
      t.mode = m == "OneStroke" ? GlyphStrokeMode::OneStroke
               : m == "TwoStroke" ? GlyphStrokeMode::TwoStroke
                                  : GlyphStrokeMode::LongTwoStroke;
      // Write() later compares this length with the loader that was used, so it has to come from
      // the constraints and not from a fixed value. Text that is not a number makes std::stoi
      // throw.
      t.length = std::stoi(row.fields.at("length"));
      t.x[0] = 2 * n;
      library.Store(t);
    }
  }
  return library;
}

class GlyphSelectionTest : public ::testing::Test {
 protected:
  // With the dispatcher off, queued items are not picked up on their own; Write() calls the writer
  // directly for each.
  GlyphSelectionTest() { p.dispatcher.Run(false); }

  // Writes one item in a given state; returns the table drawn, or kNone.
  std::optional<Drawn> Write(const State& s) {
    // The queue is rebuilt with a single item at position 0, so nothing from the previous state
    // can be taken for the item to write.
    p.form1.Queue.Clear();
    p.form1.Queue.Append(std::to_string(s.code), std::to_string(s.case_flag));
    p.form1.Queue.SetPosition(0);
    // At most one of the two flags is set; normal size is both at 0.
    p.form1.ExponentMode = s.size == Size::Exponent ? 1 : 0;
    p.form1.IndexMode = s.size == Size::Index ? 1 : 0;
    p.form1.AlphabetMode = s.latin ? 1 : 0;
    // The test makes thousands of writes on one fixture. Starting each from an empty history keeps
    // the result independent of how many came before.
    p.g.History.SetHistIndex(0);
    p.LoadedTable = 0;
    // 99 marks elements that no loader has touched. Only index 20 is read back, the last of a
    // 21-element table, so a table with the value 99 there would look as if it had not been
    // loaded.
    p.g.GlyphX.fill(99);
    // The key's state carries over from the previous call, so an event is sent only when it has to
    // change.
    if (s.ctrl != desk.IsDown(vk::kLControl)) {
      if (s.ctrl) {
        desk.UserKeyDown(vk::kLControl);
      } else {
        desk.UserKeyUp(vk::kLControl);
      }
    }
    // A TickFailure is let pass, and the state is then judged by the timers left running. Any
    // other exception escapes and fails the test.
    try {
      if (s.latin) {
        p.writers.WriteSymbolLatin();
      } else {
        p.writers.WriteSymbolCyrillic();
      }
    } catch (const TickFailure&) {
    }
    std::optional<Drawn> drawn;
    // The host's time is not advanced in this method, so what is seen is the start of the drawing:
    // the writer has loaded a table and switched on the timer that would play it. No timer running
    // means nothing was drawn; more than one fails the check below and also returns nothing.
    const int started = (p.form1.Timer3.Enabled() ? 1 : 0) + (p.form1.Timer2.Enabled() ? 1 : 0) +
                        (p.form1.Timer5.Enabled() ? 1 : 0);
    EXPECT_LE(started, 1);
    if (started == 1) {
      // The running timer tells the mode: Timer3 for one stroke, Timer2 for two strokes and Timer5
      // for twenty steps, in the letters of the selection tables.
      const char mode = p.form1.Timer3.Enabled() ? 'O' : p.form1.Timer2.Enabled() ? 'T' : 'L';
      drawn = Drawn{p.LoadedTable, mode};
      // The twenty-element loader for every table of 21 elements, the other for the rest.
      const bool long_load = p.g.GlyphX[20] != 99;
      EXPECT_EQ(long_load, lib.At(p.LoadedTable).length == 21) << p.LoadedTable;
    }
    // Clears what the write set going. Nothing else here switches off Timer2, Timer3 or Timer5, so
    // the next call's count of running timers depends on this call.
    p.finisher.StopIzpalnenie();
    p.form1.Timer4.SetEnabled(false);
    p.form1.Timer9.SetEnabled(false);
    p.form1.WriterBusy = 0;
    p.form1.FractionOpen = 0;
    return drawn;
  }

  // The order of these members matters: the desktop is built on the host, and the program on the
  // desktop, the host and the library. They are constructed from top to bottom and destroyed in
  // reverse, so nothing outlives what it was built from.
  VirtualTimerHost host;
  SimDesktop desk{host};
  GlyphLibrary lib = StandInLibrary();
  Program p{desk.PlatformWith(host), lib};
};

TEST_F(GlyphSelectionTest, EveryStateDrawsTheGlyphItsTableGivesOrNothing) {
  const std::map<State, Drawn> expected = Expected();
  std::vector<int> codes;
  // The codes go beyond those in the tables on purpose: for a code without a line, such as 1054,
  // each state has to draw nothing.
  for (int c = 0; c <= 255; ++c) codes.push_back(c);
  for (int c = 1001; c <= 1062; ++c) codes.push_back(c);
  // Commands that draw a glyph of their own or hand over to another part are left out here.
  const std::set<int> commands = {8, 1008, 35, 115, 113};
  // Counts the expected states that were really visited, for the check at the end.
  int drawn_states = 0;
  for (int code : codes) {
    if (commands.count(code)) continue;
    for (int c : {0, 1}) {
      for (Size size : {Size::Normal, Size::Exponent, Size::Index}) {
        for (bool ctrl : {false, true}) {
          for (bool latin : {true, false}) {
            const State s{code, c, size, ctrl, latin};
            const std::optional<Drawn> got = Write(s);
            const auto want = expected.find(s);
            SCOPED_TRACE(testing::Message() << "code " << code << " case " << c << " size "
                                            << static_cast<int>(size) << " ctrl " << ctrl
                                            << (latin ? " Latin" : " Cyrillic"));
            if (want == expected.end()) {
              EXPECT_FALSE(got.has_value()) << "drew table " << (got ? got->table : 0);
              continue;
            }
            ++drawn_states;
            // Stops the whole test if the glyph is missing, because the lines below read through
            // the optional.
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->table, want->second.table);
            EXPECT_EQ(got->mode, want->second.mode);
          }
        }
      }
    }
  }
  // Without this, a line whose code the loops never reach, or one listed among the commands, would
  // sit in the tables untested. Its states would make the map larger than the count.
  EXPECT_EQ(drawn_states, static_cast<int>(expected.size()));
}

TEST(GlyphRows, NoTwoRowsActOnTheSameStateAndEachPlaysItsTableInTheLibrarysMode) {
  std::map<int, std::string> modes;
  for (const Row& row : LibraryConstraints()) {
    if (row.fields.count("mode")) {
      for (int n : row.tables) modes[n] = row.fields.at("mode");
    }
  }
  // Indexed by the numeric value of a row's mode, so the names must stand in the order of the
  // enumerators, and a new mode needs its name here.
  const char* names[] = {"OneStroke", "TwoStroke", "LongTwoStroke"};
  // The shared rows are joined with one alphabet at a time. A Latin and a Cyrillic row for the
  // same code may both exist, since they are never in force together.
  for (bool latin : {true, false}) {
    std::vector<GlyphRow> rows(SharedGlyphRows().begin(), SharedGlyphRows().end());
    const std::span<const GlyphRow> own = latin ? LatinGlyphRows() : CyrillicGlyphRows();
    rows.insert(rows.end(), own.begin(), own.end());
    for (const GlyphRow& row : rows) {
      // A table that has no mode in the constraints yields an empty string here, which equals none
      // of the names and so fails.
      EXPECT_EQ(modes[row.table], names[static_cast<int>(row.mode)]) << "table " << row.table;
    }
    // Two rows overlap when some state satisfies both.
    auto cases_meet = [](CaseRule a, CaseRule b) {
      return a == CaseRule::Any || b == CaseRule::Any || a == b;
    };
    auto sizes_meet = [](SizeRule a, SizeRule b) {
      // Equal rules always meet, and Normal meets only itself. Small covers every small size, so
      // it meets each narrower small rule, while two different narrower ones have no size in
      // common.
      if (a == b) return true;
      const bool small_a = a != SizeRule::Normal;
      const bool small_b = b != SizeRule::Normal;
      return small_a && small_b && (a == SizeRule::Small || b == SizeRule::Small);
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Starting at i + 1 compares each pair once and never a row with itself.
      for (std::size_t j = i + 1; j < rows.size(); ++j) {
        const GlyphRow& a = rows[i];
        const GlyphRow& b = rows[j];
        // Only code, case and size are compared. Two rows that agree in these fail even if some
        // other condition would keep them apart.
        EXPECT_FALSE(a.code == b.code && cases_meet(a.case_rule, b.case_rule) &&
                     sizes_meet(a.size, b.size))
            << "rows for " << a.code << " (tables " << a.table << ", " << b.table << ") overlap";
      }
    }
  }
}

}  // namespace
}  // namespace zembrin
