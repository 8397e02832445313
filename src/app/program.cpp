/*
 * Ties the platform's services to the program's members, then gives the forms their window system
 * and the timers their handlers.
 */
#include "app/program.h"

namespace zembrin {

Program::Program(const Platform& platform, const GlyphLibrary& library_in, std::string folder)
    : desktop(platform.desktop),
      timers(platform.timers),
      dialogs(platform.dialogs),
      capture(platform.capture),
      windows(platform.windows),
      library(library_in),
      options(form1, palette_side, std::move(folder)) {
  // The casts give the list one element type, which the loop needs to deduce it.
  for (Form* form :
       {static_cast<Form*>(&form1), static_cast<Form*>(&form3), static_cast<Form*>(&form4),
        static_cast<Form*>(&form5), static_cast<Form*>(&form6), static_cast<Form*>(&form2)}) {
    form->AttachWindowSystem(&platform.windows);
  }
  BindMainWindowTimers();
}

}  // namespace zembrin
