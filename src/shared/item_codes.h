// The item codes that carry a meaning of their own, beside the key codes and the symbol codes
// 1001 to 1062: what the queue, the history and the palette confirmer hold for them.
#pragma once

namespace zembrin {

// The user's own Ctrl+Z on the board: the writer takes the undone record off the history.
constexpr int UserUndoCode = 1008;
// The switch to the Latin and to the Cyrillic alphabet; always queued with the case flag "0".
constexpr int LatinModeCode = 5000;
constexpr int CyrillicModeCode = 6000;
// The history key of a stroke the user drew by hand on the board.
constexpr int HandStrokeCode = 1;

// PaletteCode values that are never queued: a click on the board at the pen, and nothing at all.
constexpr int BoardClickCode = 1000001;
constexpr int NoSymbolCode = 100000;

// In front of an item code: the item is written 7 pixels lower.
constexpr char LoweredPrefix = '`';

// The code of an alphabet mode (AlphabetMode 1 Latin, 0 Cyrillic).
constexpr int ModeCode(int alphabet_mode) {
  return alphabet_mode == 1 ? LatinModeCode : CyrillicModeCode;
}

}  // namespace zembrin
