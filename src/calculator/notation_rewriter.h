// The notation rewriter: turns the notation of the board (raised characters marked "^", lowered
// ones "@", function names before bare arguments, products without a sign) into the expression
// language of the evaluator, in five passes of the same ten steps.
#pragma once

#include <functional>
#include <span>
#include <string>

namespace zembrin {

// Rewrites `text` in place; `after_pass` (when set) sees the text at the end of every pass.
// False when the text was longer than kMaxExpressionLength, or grew too long while it was being
// rewritten: the passes then stop, the text stays as the last whole pass left it, and the
// expression counts as unreadable.
bool RewriteNotation(std::string& text,
                     const std::function<void(const std::string&)>& after_pass = nullptr);

// Every occurrence of `from` in `text`, left to right and without overlap, matched case exactly,
// becomes `to`; an empty `from` changes nothing. True when the text held `from`.
bool ReplaceAll(std::string& text, const std::string& from, const std::string& to);

// One replacement of a list applied in order, each one to the text the ones before it left.
struct TextReplacement {
  const char* from;
  const char* to;
};
void ReplaceAll(std::string& text, std::span<const TextReplacement> in_order);

}  // namespace zembrin
