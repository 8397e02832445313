// Writing again what was written before. The selection copier (Timer9, one tick after F4) queues
// the records of the last right-button selection once more, each tagged with the record it
// repeats, so that the copy starts at the cursor with the selection's layout. StapkaNapred parses
// an opened recording into the stored entries that F2 replays one by one.
#pragma once

#include <string>

namespace zembrin {

class CursorReaders;
class Form1;
class Form3;
struct Globals;

class CopyAndReplay {
 public:
  CopyAndReplay(Globals& g, Form1& form1, Form3& form3, CursorReaders& cursor);

  // The copy of the last selection is queued at the next tick, its first record at the cursor.
  void StartCopy();
  void Timer9_Timer();
  // Consumes Text2 line by line (at most 1001 lines) into the stored entries. A line it cannot
  // take ends the parse with a TickFailure; the lines before it stay parsed.
  void StapkaNapred();

 private:
  // The lines of `text` from `at` on; `at` follows every line taken, also the one that fails.
  void ParseLines(const std::string& text, std::size_t& at);
  Globals& g_;
  Form1& form1_;
  Form3& form3_;
  CursorReaders& cursor_;
};

// The case character of a tag: an empty case flag is written as "0", so that the tag still
// names its record.
std::string TagCase(const std::string& case_flag);

}  // namespace zembrin
