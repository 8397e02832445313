// The Latin and the Cyrillic symbol writer: one queue item becomes a glyph drawn by a stroke
// player, or a pen command. Both run the same steps over a row table of their own.
#pragma once

#include <span>
#include <string>

#include "engine/symbol_writer.h"
#include "writer/glyph_rows.h"
#include "writer/pen_commands.h"

namespace zembrin {

class BackAndUndo;
class CopyAndReplay;
class Desktop;
class Form1;
class CursorReaders;
class Form3;
class Form4;
class HistorySteps;
class Form5;
class F8AutoAssignment;
class GlyphFinisher;
class GlyphStarters;
class KeyScanner;
class KeyboardPrimitives;
struct Globals;

class SymbolWriters : public SymbolWriter {
 public:
  SymbolWriters(Desktop& desktop, Globals& g, Form1& form1, Form3& form3, Form4& form4,
                Form5& form5, KeyboardPrimitives& keyboard, CursorReaders& cursor,
                HistorySteps& history, GlyphStarters& starters, BackAndUndo& back,
                KeyScanner& scanner, CopyAndReplay& replay, GlyphFinisher& finisher,
                F8AutoAssignment& f8);

  void WriteSymbolLatin() override;
  void WriteSymbolCyrillic() override;
  bool SendsNothing(bool latin, const std::string& code, const std::string& queued_case,
                    const std::string& prev_key) const override;
  bool SendsKeys(bool latin, const std::string& code, const std::string& queued_case,
                    const std::string& prev_key) const override;

  PenCommands commands;

 private:
  void Write(bool latin);
  // The command rows before the glyph rows; false when the item ends there.
  bool LeadingCommands(bool latin);
  // The glyph rows of one table; true when one of them acted.
  void GlyphRows(std::span<const GlyphRow> rows);
  bool RowApplies(const GlyphRow& row) const;
  bool RowAppliesTo(const GlyphRow& row, const std::string& key,
                    const std::string& case_flag) const;
  // Whether an item 90 after `prev_key` is the Z of a Ctrl+Z, which is not written.
  static bool ZOfCtrlZ(const std::string& key, const std::string& prev_key);
  // F8, F9 and F10 stand for what they hold: the key and case become the assignment's, and the
  // answer says whether one was taken.
  bool FKeyAssignment(std::string& key, std::string& case_flag) const;
  void DrawRow(const GlyphRow& row);
  // The command rows among and after the glyph rows.
  void TrailingCommands();
  bool Key(int code) const;
  bool CaseIs(int flag) const;
  bool Small() const;
  bool CtrlUp() const;

  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  Form4& form4_;
  Form5& form5_;
  KeyboardPrimitives& keyboard_;
  GlyphStarters& starters_;
  BackAndUndo& back_;
  KeyScanner& scanner_;
  CopyAndReplay& replay_;
};

}  // namespace zembrin
