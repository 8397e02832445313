// The palette and the F-key row of the main window: the 46 symbol buttons on their grid, the
// F-key row with its three slots, the "Show" button of the lower panel and the "Timer" button.
#pragma once

#include <array>
#include <string>

#include "platform/toolkit/controls.h"

namespace zembrin {

struct PaletteEntry {
  const char* name;  // the button's name, "Command8"
  int left;          // twips in the main window
  int top;
  int code;   // the symbol code; 1057 and 1058 are picture keys only
  int width;  // the picture's size in pixels
  int height;
};

inline constexpr int kPaletteSize = 46;
extern const std::array<PaletteEntry, kPaletteSize> kPaletteEntries;

struct PaletteControls {
  PaletteControls();

  std::array<Button, kPaletteSize> buttons;  // in the order of kPaletteEntries
  // The button that carries a code, or nullptr.
  Button* ByCode(int code);

  // The F-key row: a description label, an image and an assignment button per slot.
  Frame Frame4;
  Label Label7, Label8, Label9;
  PictureBox Image4, Image6, Image7;
  Button Command32, Command33, Command34;
  // "Show" (the pressed-key display), in the lower panel; "Timer" (the stopwatch).
  Button Command38;
  Button Command62;
};

}  // namespace zembrin
