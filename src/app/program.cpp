#include "app/program.h"

namespace zembrin {

Program::Program(const Platform& platform, const GlyphLibrary& library_in, std::string folder)
    : desktop(platform.desktop),
      timers(platform.timers),
      dialogs(platform.dialogs),
      capture(platform.capture),
      library(library_in),
      form1(platform.timers, main_window),
      form4(*this),
      form5(*this),
      form2(*this),
      keyboard(*this),
      cursor(*this),
      history(*this),
      copy_position(*this),
      starters(*this),
      players(*this),
      finisher(*this),
      dispatcher(*this),
      back(*this),
      writers(*this),
      board_return(*this),
      palette_confirmer(*this),
      options(*this, std::move(folder)),
      start_stop(*this),
      board_watch(*this),
      main_window(*this),
      scanner(*this),
      queuer(*this),
      watchers(*this),
      arrows(*this),
      replay(*this),
      clear_memory(*this),
      clicks(*this),
      freehand(*this),
      selection(*this),
      calculator(*this),
      recordings(*this) {
  for (Form* form : {static_cast<Form*>(&form1), static_cast<Form*>(&form3),
                     static_cast<Form*>(&form4), static_cast<Form*>(&form5),
                     static_cast<Form*>(&form6), static_cast<Form*>(&form2)}) {
    form->AttachWindowSystem(&platform.windows);
  }
  palette = &palette_side;
  BindMainWindowTimers();
}

std::vector<Form*> Program::AllSideWindows() {
  return {&form2, &form3, &form4, &form5, &form6};
}

std::vector<Form*> Program::OwnSideWindows() { return {&form2, &form4, &form5, &form6}; }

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

void Program::DrawGlyph(int number, GlyphStrokeMode mode) {
  if (library.At(number).length == 21) {
    LoadGlyph21(number);
  } else {
    LoadGlyph11(number);
  }
  switch (mode) {
    case GlyphStrokeMode::OneStroke:
      starters.PusniTimerPisane();
      break;
    case GlyphStrokeMode::TwoStroke:
      starters.PusniTimerRavno();
      break;
    case GlyphStrokeMode::LongTwoStroke:
      starters.PusniTimerRavno2();
      break;
  }
}

}  // namespace zembrin
