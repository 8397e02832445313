#include "calculator/notation_patterns.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace zembrin {

namespace {

using Chars = std::bitset<256>;

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// Case is ignored: a letter stands for both of its cases.
void AddIgnoringCase(Chars& set, unsigned char c) {
  set.set(c);
  if (c >= 'a' && c <= 'z') set.set(static_cast<std::size_t>(c - 'a' + 'A'));
  if (c >= 'A' && c <= 'Z') set.set(static_cast<std::size_t>(c - 'A' + 'a'));
}

[[noreturn]] void Unreadable(std::string_view source) {
  throw std::invalid_argument("unreadable pattern: " + std::string(source));
}

}  // namespace

struct TextPattern::Table {
  // One block per alternative, written in full before it is read (no clearing needed):
  // run(k)[p]: how many characters from p on belong to element k's class;
  // last(k)[x]: the last position q <= x from which elements k and after can match, or -1.
  struct Alternative {
    std::unique_ptr<std::int32_t[]> block;
    std::size_t stride = 0;
    std::size_t elements = 0;
    std::int32_t* run(std::size_t k) const { return block.get() + k * stride; }
    std::int32_t* last(std::size_t k) const { return block.get() + (elements + k) * stride; }
  };
  std::vector<Alternative> alternatives;
  std::size_t size = 0;
};

TextPattern::TextPattern(std::string_view source) {
  if (source.size() < 2 || source.front() != '(' || source.back() != ')') Unreadable(source);
  const std::string_view body = source.substr(1, source.size() - 2);
  alternatives_.emplace_back();
  for (std::size_t i = 0; i < body.size();) {
    const char c = body[i];
    if (c == '|') {
      alternatives_.emplace_back();
      ++i;
      continue;
    }
    if (c == '+') {
      if (alternatives_.back().empty()) Unreadable(source);
      alternatives_.back().back().repeated = true;
      ++i;
      continue;
    }
    Element e;
    if (c == '\\') {
      if (i + 1 >= body.size()) Unreadable(source);
      AddIgnoringCase(e.chars, Byte(body[i + 1]));
      i += 2;
    } else if (c == '.') {
      e.chars.set();
      e.chars.reset('\n');
      e.chars.reset('\r');
      ++i;
    } else if (c == '[') {
      ++i;
      while (i < body.size() && body[i] != ']') {
        unsigned char from = Byte(body[i]);
        if (body[i] == '\\') {
          if (i + 1 >= body.size()) Unreadable(source);
          from = Byte(body[i + 1]);
          i += 2;
        } else {
          ++i;
        }
        if (i + 1 < body.size() && body[i] == '-' && body[i + 1] != ']') {
          const unsigned char to = Byte(body[i + 1]);
          if (to < from) Unreadable(source);
          for (unsigned v = from; v <= to; ++v) AddIgnoringCase(e.chars, static_cast<unsigned char>(v));
          i += 2;
        } else {
          AddIgnoringCase(e.chars, from);
        }
      }
      if (i >= body.size()) Unreadable(source);
      ++i;  // the "]"
    } else if (c == '(' || c == ')' || c == '*' || c == '?' || c == '{' || c == '^' || c == '$') {
      Unreadable(source);
    } else {
      AddIgnoringCase(e.chars, Byte(c));
      ++i;
    }
    alternatives_.back().push_back(e);
  }
  for (const Sequence& s : alternatives_) {
    if (s.empty()) Unreadable(source);
  }
}

// A greedy backtracking matcher gives element k, starting at p, the longest run of its class
// after which the remaining elements can still match. The table holds, from the last element back
// to the first, where each tail can match, so every such choice is one look-up.
TextPattern::Table TextPattern::Build(std::string_view text) const {
  Table table;
  const std::size_t n = text.size();
  table.size = n;
  Chars present;
  for (const char c : text) present.set(Byte(c));
  for (const Sequence& seq : alternatives_) {
    Table::Alternative alt;
    // An alternative with an element that no character of the text meets matches nowhere.
    const bool possible = std::all_of(seq.begin(), seq.end(), [&](const Element& e) {
      return (e.chars & present).any();
    });
    if (!possible) {
      table.alternatives.push_back(std::move(alt));
      continue;
    }
    const std::size_t k_count = seq.size();
    alt.stride = n + 1;
    alt.elements = k_count;
    alt.block.reset(new std::int32_t[(2 * k_count + 1) * alt.stride]);
    std::int32_t* end_last = alt.last(k_count);
    for (std::size_t x = 0; x <= n; ++x) end_last[x] = static_cast<std::int32_t>(x);
    for (std::size_t k = k_count; k-- > 0;) {
      std::int32_t* run = alt.run(k);
      const std::int32_t* after = alt.last(k + 1);
      std::int32_t* last = alt.last(k);
      run[n] = 0;
      for (std::size_t p = n; p-- > 0;) run[p] = seq[k].chars.test(Byte(text[p])) ? run[p + 1] + 1 : 0;
      for (std::size_t p = 0; p <= n; ++p) {
        const auto here = static_cast<std::int32_t>(p);
        bool can = false;
        if (run[p] > 0) {
          can = seq[k].repeated ? after[p + static_cast<std::size_t>(run[p])] > here
                                : after[p + 1] == here + 1;
        }
        last[p] = can ? here : (p > 0 ? last[p - 1] : -1);
      }
    }
    table.alternatives.push_back(std::move(alt));
  }
  return table;
}

std::size_t TextPattern::MatchAt(const Table& table, std::size_t start) const {
  for (std::size_t a = 0; a < alternatives_.size(); ++a) {
    const Table::Alternative& alt = table.alternatives[a];
    if (!alt.block || alt.last(0)[start] != static_cast<std::int32_t>(start)) continue;
    std::size_t p = start;
    for (std::size_t k = 0; k < alternatives_[a].size(); ++k) {
      if (alternatives_[a][k].repeated) {
        p = static_cast<std::size_t>(alt.last(k + 1)[p + static_cast<std::size_t>(alt.run(k)[p])]);
      } else {
        p += 1;
      }
    }
    return p;
  }
  return std::string_view::npos;
}

std::vector<std::string> TextPattern::Matches(std::string_view text) const {
  std::vector<std::string> out;
  const Table table = Build(text);
  for (std::size_t s = 0; s < text.size();) {
    const std::size_t end = MatchAt(table, s);
    if (end == std::string_view::npos) {
      ++s;
    } else {
      out.emplace_back(text.substr(s, end - s));
      s = end;
    }
  }
  return out;
}

bool TextPattern::Found(std::string_view text) const {
  const Table table = Build(text);
  for (const Table::Alternative& alt : table.alternatives) {
    if (alt.block && alt.last(0)[table.size] >= 0) return true;
  }
  return false;
}

}  // namespace zembrin
