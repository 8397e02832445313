// Where copied (F4) and replayed (F2) items start: the tags the symbol queue keeps beside its
// items (TagAt and SetTagAt come with it), and the positioning step every glyph starter runs first.
#pragma once

#include <optional>
#include <string>

#include "shared/symbol_queue.h"

namespace zembrin {

class Desktop;
class Form1;
struct Globals;

// The tag of a record: "5", the record index in decimal, one character of case ("5120").
std::string MakeRecordRef(int index, const std::string& case_flag);

// The index a tag names, or nothing when the text is no tag (it does not begin with 5). A tag
// whose index is not a number from 0 to 10000 throws TickFailure.
std::optional<int> RecordRefIndex(const std::string& tag);

class CopyPosition {
 public:
  CopyPosition(Desktop& desktop, Globals& g, Form1& form1)
      : desktop_(desktop), g_(g), form1_(form1) {}

  // Puts the cursor where the current item must start when it was queued by a copy or a replay.
  void ObrabotkaList2();

 private:
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
};

}  // namespace zembrin
