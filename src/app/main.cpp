// The program: the logic on the real desktop, with real windows and real time.
#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "app/program.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_exit_signals.h"
#include "platform/qt/qt_screen_capture.h"
#include "platform/qt/qt_text_windows.h"
#include "platform/qt/qt_timer_host.h"
#include "platform/qt/qt_window_system.h"
#include "platform/x11/x11_desktop.h"

namespace {

// The running program, for an end that skips its own close steps: the X connection lost (the
// toolkit then ends the process with exit) or an exception that nothing caught. What is held down
// is released through a connection of its own and the options are saved.
zembrin::Program* g_program = nullptr;
zembrin::X11Desktop* g_desktop = nullptr;

void LastChance() {
  zembrin::Program* program = std::exchange(g_program, nullptr);
  if (program == nullptr) return;
  g_desktop->ReleaseHeldThroughNewConnection();
  program->options.Write();
}

// Takes the lock of the program's folder. Another copy running from it is said, and
// `held_by_other` set; where no lock can be made at all, the program runs without one.
std::unique_ptr<zembrin::FolderLock> LockFolder(const std::string& folder, bool* held_by_other) {
  // A read-only folder is locked in the user's runtime folder.
  const char* runtime_folder = std::getenv("XDG_RUNTIME_DIR");
  zembrin::FolderLock::Outcome lock_outcome{};
  auto folder_lock = zembrin::FolderLock::Take(folder, &lock_outcome,
                                               runtime_folder != nullptr ? runtime_folder : "");
  if (lock_outcome == zembrin::FolderLock::Outcome::kHeldByOther) {
    std::fprintf(stderr, "zembrin: Zembrin is already running from this folder: %s\n",
                 folder.c_str());
    QMessageBox::information(nullptr, "Zembrin",
                             "Zembrin is already running from this folder:\n" +
                                 QString::fromStdString(folder));
    *held_by_other = true;
  }
  if (lock_outcome == zembrin::FolderLock::Outcome::kUnavailable) {
    std::fprintf(stderr,
                 "zembrin: nothing keeps a second copy from running from %s: no lock file can be "
                 "made there or in the runtime folder (XDG_RUNTIME_DIR)\n",
                 folder.c_str());
  }
  return folder_lock;
}

}  // namespace

int main(int argc, char** argv) {
  std::string why;
  std::unique_ptr<zembrin::X11Desktop> desktop = zembrin::X11Desktop::Open(&why);
  if (!desktop) {
    std::fprintf(stderr, "zembrin: %s\n", why.c_str());
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  // A flat style: every control shows exactly its own colour.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // Numbers are read and written with "." whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  // One copy per folder: a second would take the same keys and write the same options.
  const std::string folder = QCoreApplication::applicationDirPath().toStdString();
  bool held_by_other = false;
  const auto folder_lock = LockFolder(folder, &held_by_other);
  if (held_by_other) return 1;
  // A copy killed mid-glyph left the button down: let go before the first glyph, or it would join
  // the old stroke. A copy refused above leaves the running one's button alone.
  desktop->ReleaseStrandedButton();
  // Keys typed into a dialog or a limits dialog's text boxes are not the board's.
  desktop->SetTextWindows(zembrin::TakesTypedText);
  // Keys typed while one of the program's own windows has the focus count; those typed into
  // another program's window, once the board is known, do not.
  desktop->SetOwnWindows(zembrin::IsOwnWindow);
  // A grab that the program's own windows hold (a pop-up, a button held down on one of them) is
  // the program's, and stops neither the keys nor the presses.
  if (auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>()) {
    desktop->SetOwnWindowsConnection(x11->display());
  }
  QSocketNotifier x_events(desktop->EventFd(), QSocketNotifier::Read);
  QObject::connect(&x_events, &QSocketNotifier::activated, [&] { desktop->DrainEvents(); });
  desktop->ReadByEventLoop();

  zembrin::QtTimerHost timers;
  zembrin::QtWindowSystem windows;
  const zembrin::GlyphLibrary library = zembrin::BuildGlyphLibrary();
  zembrin::QtDialogs dialogs(timers);
  // What only the real windows can do: colour key, capture and clipboard.
  zembrin::QtScreenCapture capture(windows);
  zembrin::Program program({*desktop, timers, windows, dialogs, capture}, library, folder);
  // What a save cut short by a kill left behind. Holding the folder's lock, no other copy is
  // saving there now.
  if (folder_lock) zembrin::RemoveLeftoverReplacements(program.options.Path());
  timers.AfterTick = [&] { windows.SyncChanged(); };
  // Closing the main window ends the program after its own close steps: what is held down is
  // released, the side windows are closed and the options saved. A request to end by a signal
  // takes the same way.
  auto end_program = [&] {
    if (program.form1.IsOpen()) program.form1.Close();
    QApplication::quit();
  };
  windows.SetCloseHandler(program.form1, [&](zembrin::Form&) { end_program(); });
  zembrin::QtExitSignals exit_signals([&](int) { end_program(); });
  timers.AfterFault = [&] { program.start_stop.StopAfterFault(); };
  program.form1.Show();
  windows.SyncAll();
  g_program = &program;
  g_desktop = desktop.get();
  std::atexit(LastChance);
  std::set_terminate([] {
    LastChance();
    std::abort();
  });
  const int status = app.exec();
  if (program.form1.IsOpen()) program.form1.Close();
  g_program = nullptr;
  return status;
}
