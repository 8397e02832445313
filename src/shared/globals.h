// The process-wide values of the program, in one place. They live for the whole run and start
// empty: an empty value is 0 and the empty text. The main window's own fields and controls are in
// Form1. The long tables take memory only as they fill.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/desktop.h"
#include "platform/toolkit/numbers.h"
#include "platform/toolkit/paged_array.h"
#include "shared/symbol_history.h"

namespace zembrin {

struct Globals {
  // The pen: where the next glyph or pen move starts.
  std::int16_t CurX = 0;
  std::int16_t CurY = 0;
  // Cursor snapshots that leave the pen alone.
  std::int16_t CheckX = 0;
  std::int16_t CheckY = 0;
  std::int16_t HoverX = 0;
  std::int16_t HoverY = 0;
  // The point record the cursor query fills, shared by the three readers.
  ScreenPoint CursorPoint;

  // The working glyph, in half pixels: what the stroke players play.
  std::array<HalfPixels, 21> GlyphX{};
  std::array<HalfPixels, 21> GlyphY{};

  // The symbol history.
  SymbolHistory History;
  int BackWasMove = 0;

  // Where copies are moved to (the tags by queue position are the symbol queue's).
  int CopyOffsetX = 0;
  int CopyOffsetY = 0;
  // The entries of an opened recording.
  PagedArray<std::string, kHistorySize> StoredKey;
  PagedArray<std::string, kHistorySize> StoredCase;
  PagedArray<std::string, kHistorySize> StoredMode;
  PagedArray<std::int16_t, kHistorySize> StoredX;
  PagedArray<std::int16_t, kHistorySize> StoredY;
  int StoredStepping = 0;

  // The board's window, found by its title every second; 0 while none is known.
  WindowId TargetWindow = 0;
  std::string TitlePattern;
  // The code that waits for the palette confirmer.
  int PaletteCode = 0;

  // A big operator with limits: the pen at its sign, the shifts of its two limits, limits of an
  // integral (1) or a sum (2) waiting for the glyph finisher, its stage and the kind last ended.
  int AnchorX = 0;
  int AnchorY = 0;
  double UpperLimitShiftX = 0;
  double LowerLimitShiftX = 0;
  int PendingLimits = 0;
  int BigOperatorStage = 0;
  int BigOperatorKind = 0;

  // The last right-button selection: the history indices of the records inside it, in
  // ascending order, and their number.
  PagedArray<int, kHistorySize> SelectedRecords;
  int SelectedCount = 0;
  // The queue positions the pressed-key display describes as one action (strictly between the
  // two), and whether that action is an F4 copy.
  long long ActionRangeFirst = 0;
  long long ActionRangeEnd = 0;
  int ActionIsF4 = 0;
  // 1 while the cursor is over the main window or a shown limits dialog.
  int MouseOverOwnForm = 0;
  // 1 while the board watch or the exit closes the side windows: their close steps then keep
  // their state changes but leave the cursor, the board and the keyboard alone.
  int ClosingSideWindows = 0;
};

}  // namespace zembrin
