// The whole program: its state, its windows and the parts that act on them, put together. Each
// part is given only what it uses when it is made; this is the one place that knows them all, and
// nothing in it knows which desktop or timer host it runs on.
#pragma once

#include "app/board_watch.h"
#include "app/main_window_steps.h"
#include "app/options_file.h"
#include "calculator/calculator_side.h"
#include "calculator/recording_files.h"
#include "engine/arrow_keys.h"
#include "engine/back_and_undo.h"
#include "engine/clear_memory.h"
#include "engine/click_recognition.h"
#include "engine/copy_and_replay.h"
#include "engine/copy_position.h"
#include "engine/cursor_readers.h"
#include "engine/freehand.h"
#include "engine/glyph_finisher.h"
#include "engine/glyph_starters.h"
#include "engine/history_steps.h"
#include "engine/key_release_queuer.h"
#include "engine/key_scanner.h"
#include "engine/modifier_watchers.h"
#include "engine/queue_dispatcher.h"
#include "engine/return_to_board.h"
#include "engine/selection_seam.h"
#include "engine/start_stop.h"
#include "engine/stroke_players.h"
#include "engine/symbol_writer.h"
#include "glyphs/glyph_library.h"
#include "glyphs/glyph_loaders.h"
#include "palette/palette.h"
#include "palette/palette_confirmer.h"
#include "palette/palette_services.h"
#include "palette/stopwatch.h"
#include "platform/desktop.h"
#include "platform/platform.h"
#include "platform/toolkit/failure.h"
#include "platform/toolkit/timer.h"
#include "platform/toolkit/window_system.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/keyboard_primitives.h"
#include "shared/limits_dialog.h"
#include "shared/pressed_key_display.h"
#include "shared/selection_overlay.h"
#include "writer/symbol_writers.h"

namespace zembrin {

class Program {
 public:
  // The windows get their real windows from the platform; the options file lives in `folder`.
  Program(const Platform& platform, const GlyphLibrary& library, std::string folder = ".");
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Desktop& desktop;
  TimerHost& timers;
  Dialogs& dialogs;
  ScreenCapture& capture;
  WindowSystem& windows;
  const GlyphLibrary& library;

  Globals g;
  Form1 form1{timers, main_window};
  Form3 form3{desktop, capture, g, form1, keyboard};
  // The limits dialogs, like the return to the board, ask the palette confirmer for a code
  // through the CodeConfirmer it implements, and the writer asks the palette for the F8
  // auto-assignment through F8AutoAssignment: neither sees the palette's own headers.
  Form4 form4{desktop, library, g, form1, palette_confirmer};
  Form5 form5{desktop, library, g, form1, palette_confirmer};
  Form6 form6{timers, desktop, g, form1, board_return};
  Form2 form2{capture};
  // The side windows, in the order the exit closes them; and those that count as the program's
  // own windows for the board watch.
  const std::vector<Form*> side_windows{&form2, &form3, &form4, &form5, &form6};
  const std::vector<Form*> own_side_windows{&form2, &form4, &form5, &form6};

  KeyboardPrimitives keyboard{desktop};
  CursorReaders cursor{desktop, g};
  HistorySteps history{desktop, g, form1};
  CopyPosition copy_position{desktop, g, form1};
  GlyphStarters starters{library, g, form1, cursor, history, copy_position, players};
  StrokePlayers players{desktop, g, form1, keyboard, cursor, board_watch, history, finisher};
  GlyphFinisher finisher{desktop, g, form1, form4, form5, cursor, history, players};
  // Where the dispatcher hands each item: the symbol writers.
  SymbolWriter* writer = &writers;
  QueueDispatcher dispatcher{g, form1, form3, board_watch, writer, players, finisher};
  BackAndUndo back{desktop, g, form1, keyboard, history, scanner, finisher};
  SymbolWriters writers{desktop, g,        form1, form3,   form4,  form5,    keyboard,    cursor,
                        history, starters, back,  scanner, replay, finisher, palette_side};
  ReturnToBoardSteps board_return{desktop, g, form1, keyboard, cursor, palette_confirmer};
  PaletteConfirmer palette_confirmer{desktop, g, form1, cursor, palette_side, board_return};
  OptionsFile options;
  StartStop start_stop{form1, finisher, {queuer, scanner, freehand, watchers, clicks, dispatcher}};
  BoardWatch board_watch{desktop,      windows,    g,        form1,
                         board_return, start_stop, finisher, own_side_windows};
  MainWindowSteps main_window{desktop,      g,          form1,   form3,       keyboard, finisher,
                              board_return, start_stop, options, side_windows};
  ModifierWatchers watchers{form1, keyboard, board_return};
  ArrowKeys arrows{desktop, g, form1, form3, cursor, finisher};
  KeyScanner scanner{desktop,  g,      form1,   form2,    keyboard, cursor,
                     watchers, arrows, players, finisher, selection};
  CopyAndReplay replay{g, form1, form3, cursor};
  ClearMemory clear_memory{g, form1, history, board_return};
  ClickRecognition clicks{g, form1, form3, keyboard, cursor};
  Freehand freehand{g, form1, form4, form5, cursor, history, scanner};
  SelectionSeam selection{g, form1, form2, cursor};

  // The palette, the F-key row and the buttons of the side windows.
  Palette palette_side{desktop, dialogs,      library,          g, form1, form3, form4, form5,
                       form6,   board_return, palette_confirmer};
  // The palette's pictures and F-key row.
  PaletteServices* const palette = &palette_side;

  // The selection reader, the evaluator, the result bar and the result writer; "=" waits for the
  // palette confirmer's click at the pen through the CodeConfirmer too.
  CalculatorSide calculator{timers, desktop, capture, g, form1, form2, form3, cursor, selection,
                            board_return, palette_confirmer};
  // What the key release queuer runs when the right button is released: the calculator's reader.
  KeyReleaseQueuer queuer{g, form1, form2, keyboard, watchers, scanner, selection, calculator};
  // "Save" and "Open" of recording files.
  RecordingFiles recordings{dialogs, g, form1, start_stop, replay, clear_memory};

  // The glyph loaders and the drawing of one glyph, as the writers use them.
  void LoadGlyph11(int number) { starters.LoadGlyph11(number); }
  void LoadGlyph21(int number) { starters.LoadGlyph21(number); }
  int& LoadedTable = starters.LoadedTable;
  void DrawGlyph(int number, GlyphStrokeMode mode) { starters.DrawGlyph(number, mode); }

 private:
  // Gives every timer of the main window its tick handler, from one table.
  void BindMainWindowTimers();
};

}  // namespace zembrin
