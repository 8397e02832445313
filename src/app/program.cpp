#include "app/program.h"

namespace zembrin {

Program::Program(Desktop& desktop_in, TimerHost& timers_in, const GlyphLibrary& library_in)
    : desktop(desktop_in),
      timers(timers_in),
      library(library_in),
      form1(timers_in),
      form4(*this),
      form5(*this),
      keyboard(*this),
      cursor(*this),
      history(*this),
      copy_position(*this),
      starters(*this),
      players(*this),
      finisher(*this),
      dispatcher(*this),
      back(*this),
      writers(*this) {}

void Program::LoadGlyph11(int number) {
  const GlyphTable& table = library.At(number);
  zembrin::LoadGlyph11(table.X(), table.Y(), g.GlyphX, g.GlyphY);
  LoadedTable = number;
}

void Program::LoadGlyph21(int number) {
  const GlyphTable& table = library.At(number);
  zembrin::LoadGlyph21(table.X(), table.Y(), g.GlyphX, g.GlyphY);
  LoadedTable = number;
}

}  // namespace zembrin
