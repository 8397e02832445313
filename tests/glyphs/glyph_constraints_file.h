// Reading the glyph constraints file: one row per table or group of tables, key=value fields.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/toolkit/numbers.h"

namespace zembrin {

// Both ends belong to the range, so equal ends hold exactly one value.
struct Range {
  int lo;
  int hi;
  bool Holds(int v) const { return v >= lo && v <= hi; }
};

// One row that has fields. The line number is there for messages, and fields keeps the text of
// tables= beside the parsed numbers.
struct Row {
  int line = 0;
  std::vector<int> tables;
  std::map<std::string, std::string> fields;
};

// Empty text gives no parts, and a separator at the end adds none. An empty part in the middle is
// kept, and std::stoi throws on it.
inline std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

// "13", "21-35:odd", "76-112:even", "137-151".
inline std::vector<int> ParseTables(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& item : Split(text, ',')) {
    std::string span = item;
    std::string parity;
    if (auto colon = item.find(':'); colon != std::string::npos) {
      span = item.substr(0, colon);
      parity = item.substr(colon + 1);
    }
    // The search starts at 1 so that a leading minus is not taken for the dash of a span.
    const auto dash = span.find('-', 1);
    const int first = std::stoi(span.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(span.substr(dash + 1));
    for (int n = first; n <= last; ++n) {
      // These numbers have no table, so a span may run across them: "10-14" gives 10, 11, 13 and
      // 14.
      if (n == 12 || n == 152 || n == 154) continue;
      if (parity == "odd" && n % 2 == 0) continue;
      if (parity == "even" && n % 2 != 0) continue;
      numbers.push_back(n);
    }
  }
  return numbers;
}

// "-5..12" gives -5 and 12, and "7" gives 7 for both ends.
inline Range ParseRange(const std::string& text) {
  const auto dots = text.find("..");
  if (dots == std::string::npos) return {std::stoi(text), std::stoi(text)};
  return {std::stoi(text.substr(0, dots)), std::stoi(text.substr(dots + 2))};
}

// at() throws when the second coordinate is missing, where [] would read past the end.
inline ScreenPoint ParsePoint(const std::string& text) {
  const std::vector<std::string> xy = Split(text, ',');
  return {std::stoi(xy.at(0)), std::stoi(xy.at(1))};
}

inline std::vector<HalfPixels> ParseValues(const std::string& text) {
  std::vector<HalfPixels> values;
  for (const std::string& v : Split(text, ',')) {
    // Pixels are doubled into half pixels: "4.5" becomes 9 and "-6.5" becomes -13.
    values.push_back(static_cast<HalfPixels>(std::lround(std::stod(v) * 2)));
  }
  return values;
}

inline std::vector<Row> ReadConstraints(const std::string& path) {
  std::ifstream in(path);
  std::vector<Row> rows;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number matches the line in the file.
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::stringstream words(line);
    std::string word;
    Row row;
    row.line = number;
    while (words >> word) {
      const auto eq = word.find('=');
      if (eq == std::string::npos) {
        // A bad word is reported and the rest of the row is still read, so one run shows all such
        // words.
        ADD_FAILURE() << path << ":" << number << ": not a key=value field: " << word;
        continue;
      }
      // Split at the first equals sign. A key repeated in a row keeps its last value.
      row.fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    if (row.fields.empty()) continue;
    if (!row.fields.count("tables")) {
      ADD_FAILURE() << path << ":" << number << ": a row without tables=";
      continue;
    }
    row.tables = ParseTables(row.fields["tables"]);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The constraints file of the library, or the one GLYPH_CONSTRAINTS names for trying the checker.
inline std::vector<Row> LibraryConstraints() {
  const char* other = std::getenv("GLYPH_CONSTRAINTS");
  return ReadConstraints(other != nullptr ? other : ZEMBRIN_GLYPH_CONSTRAINTS);
}

}  // namespace zembrin
