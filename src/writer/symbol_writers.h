// The Latin and the Cyrillic symbol writer: one queue item becomes a glyph drawn by a stroke
// player, or a pen command. Both run the same steps over a row table of their own.
#pragma once

#include <span>
#include <string>

#include "engine/symbol_writer.h"
#include "writer/glyph_rows.h"
#include "writer/pen_commands.h"

namespace zembrin {

class Program;

class SymbolWriters : public SymbolWriter {
 public:
  explicit SymbolWriters(Program& program);

  void WriteSymbolLatin() override;
  void WriteSymbolCyrillic() override;

  PenCommands commands;

 private:
  void Write(bool latin);
  // The command rows before the glyph rows; false when the item ends there.
  bool LeadingCommands(bool latin);
  // The glyph rows of one table; true when one of them acted.
  void GlyphRows(std::span<const GlyphRow> rows);
  bool RowApplies(const GlyphRow& row) const;
  void DrawRow(const GlyphRow& row);
  // The command rows among and after the glyph rows.
  void TrailingCommands();
  bool Key(int code) const;
  bool CaseIs(int flag) const;
  bool Small() const;
  bool CtrlUp() const;

  Program& p_;
};

}  // namespace zembrin
