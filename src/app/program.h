// The whole program: its state, its windows and the parts that act on them. Every part reaches
// the others through this object; nothing in it knows which desktop or timer host it runs on.
#pragma once

#include "app/board_watch.h"
#include "app/main_window_steps.h"
#include "app/options_file.h"
#include "app/return_to_board.h"
#include "app/start_stop.h"
#include "calculator/calculator_side.h"
#include "calculator/selection_overlay.h"
#include "calculator/recording_files.h"
#include "engine/arrow_keys.h"
#include "engine/back_and_undo.h"
#include "engine/clear_memory.h"
#include "engine/click_recognition.h"
#include "engine/copy_and_replay.h"
#include "engine/copy_position.h"
#include "engine/cursor_readers.h"
#include "engine/form1.h"
#include "engine/freehand.h"
#include "engine/globals.h"
#include "engine/glyph_finisher.h"
#include "engine/glyph_starters.h"
#include "engine/key_release_queuer.h"
#include "engine/key_scanner.h"
#include "engine/keyboard_primitives.h"
#include "engine/modifier_watchers.h"
#include "engine/queue_dispatcher.h"
#include "engine/selection_seam.h"
#include "engine/stroke_players.h"
#include "engine/symbol_history.h"
#include "engine/symbol_writer.h"
#include "glyphs/glyph_library.h"
#include "glyphs/glyph_loaders.h"
#include "palette/pressed_key_display.h"
#include "palette/stopwatch.h"
#include "palette/limits_dialog.h"
#include "palette/palette.h"
#include "palette/palette_confirmer.h"
#include "palette/palette_services.h"
#include "platform/desktop.h"
#include "platform/platform.h"
#include "platform/toolkit/failure.h"
#include "platform/toolkit/timer.h"
#include "platform/toolkit/window_system.h"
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
  const GlyphLibrary& library;

  Globals g;
  Form1 form1;
  Form3 form3;
  Form4 form4;
  Form5 form5;
  Form6 form6;
  Form2 form2;

  KeyboardPrimitives keyboard;
  CursorReaders cursor;
  SymbolHistory history;
  CopyPosition copy_position;
  GlyphStarters starters;
  StrokePlayers players;
  GlyphFinisher finisher;
  QueueDispatcher dispatcher;
  BackAndUndo back;
  SymbolWriters writers;
  ReturnToBoardSteps board_return;
  PaletteConfirmer palette_confirmer;
  OptionsFile options;
  StartStop start_stop;
  BoardWatch board_watch;
  MainWindowSteps main_window;
  KeyScanner scanner;
  KeyReleaseQueuer queuer;
  ModifierWatchers watchers;
  ArrowKeys arrows;
  CopyAndReplay replay;
  ClearMemory clear_memory;
  ClickRecognition clicks;
  Freehand freehand;
  SelectionSeam selection;

  // Where the dispatcher hands each item: the symbol writers.
  SymbolWriter* writer = &writers;
  // The palette's pictures and F-key row, once there is a palette.
  PaletteServices* palette = nullptr;

  // The palette, the F-key row and the buttons of the side windows.
  Palette palette_side{*this};

  // The selection reader, the evaluator, the result bar and the result writer.
  CalculatorSide calculator;
  // What the key release queuer runs when the right button is released: the calculator's reader.
  SelectionReader& selection_reader = calculator;
  // "Save" and "Open" of recording files.
  RecordingFiles recordings;

  // The side windows, in the order the exit closes them; and those that count as the program's
  // own windows for the board watch.
  std::vector<Form*> AllSideWindows();
  std::vector<Form*> OwnSideWindows();

  // Copies table `number` into the working glyph with the ten-step or the twenty-step loader.
  void LoadGlyph11(int number);
  void LoadGlyph21(int number);
  // The number of the table loaded last.
  int LoadedTable = 0;
  // Loads table `number` (21 elements through the 21-element loader) and starts the player of
  // `mode` on it.
  void DrawGlyph(int number, GlyphStrokeMode mode);

 private:
  // Gives every timer of the main window its tick handler, from one table.
  void BindMainWindowTimers();
};

}  // namespace zembrin
