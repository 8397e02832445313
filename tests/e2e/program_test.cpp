// The real program on an X server of its own, beside a board window.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/x11/ewmh.h"
#include "platform/x11/x11_desktop.h"
#include "platform/x11/x11_errors.h"
#include "session_test.h"
#include "x_session.h"

namespace zembrin {
namespace {

// Without a display the program says which display it tried, or that none was named.
TEST(ProgramWithoutDisplay, SaysSoAndEndsWithAFailure) {
  const struct {
    const char* environment;
    const char* said;
  } cases[] = {
      {"env -u DISPLAY", "DISPLAY is not set"},
      {"env DISPLAY=:8765", "DISPLAY=:8765"},  // no server there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment);
    const std::string command = std::string(c.environment) + " " + ZEMBRIN_PROGRAM + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, out) != nullptr) text += buffer;
    const int status = pclose(out);
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(text.find(c.said), std::string::npos) << text;
  }
}

class ProgramTest : public SessionTest {
 protected:
  // The right edge of the window's frame on the screen: its client area's, and the frame the
  // window manager names on it.
  int FrameRight(WindowId window, const XWindowAttributes& attributes, int x) {
    const std::vector<unsigned long> frame = PropertyItemsIfThere(
        desktop->display(), static_cast<Window>(window), "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    return x + attributes.width + (frame.size() == 4 ? static_cast<int>(frame[1]) : 0);
  }

  // Waits until the main window is `width` pixels wide (within 2) with its frame's right edge at
  // `right`.
  void ExpectAtRightEdge(WindowId main, int right, int width) {
    Display* display = desktop->display();
    XWindowAttributes attributes;
    Window child;
    int x = 0, y = 0;
    EXPECT_TRUE(session.WaitForWindows([&] {
      XGetWindowAttributes(display, main, &attributes);
      XTranslateCoordinates(display, main, attributes.root, 0, 0, &x, &y, &child);
      return std::abs(attributes.width - width) <= 2 &&
             std::abs(FrameRight(main, attributes, x) - right) <= 2;
    })) << "window at " << x << "," << y << ", " << attributes.width << " wide";
  }
};

TEST_F(ProgramTest, StandsAtTheRightEdgeAndStartsWhenTheBoardComesToTheFront) {
  const std::string strokes = TestFile("program_board_strokes.txt");
  const pid_t board_process = session.Spawn({ZEMBRIN_TEST_BOARD, strokes});
  WindowId board = 0;
  ASSERT_NE(board = session.WaitForWindowTitled(*desktop, "Jam - Google"), 0u);
  const pid_t program = session.Spawn({ZEMBRIN_PROGRAM});
  ASSERT_GT(program, 0);
  WindowId main = 0;
  ASSERT_NE(main = session.WaitForWindowTitled(*desktop, "Zembrin"), 0u);
  // The main window: narrow, at the right edge, 500 twips from the top.
  XWindowAttributes attributes;
  Window child;
  int x = 0, y = 0;
  ASSERT_TRUE(session.WaitForWindows([&] {
    XGetWindowAttributes(desktop->display(), main, &attributes);
    XTranslateCoordinates(desktop->display(), main, attributes.root, 0, 0, &x, &y, &child);
    return attributes.width == 4545 / 15 && FrameRight(main, attributes, x) == 1280;
  }));
  EXPECT_LT(x, 1280 - 250);
  // A window manager may maximise a window as large as the screen when it maps it (metacity
  // does): the board is given its normal size back first.
  EXPECT_TRUE(session.ShownAtNormalSize(board));
  // The main window is mapped before the board is brought to the front: a window manager that
  // focuses a new window would otherwise take the front from the board.
  EXPECT_TRUE(session.WaitUntilShown(main));
  // The board comes to the front: within the board watch's second writing starts and the board
  // is maximised.
  desktop->ActivateWindow(board);
  EXPECT_TRUE(session.WaitForWindows([&] { return session.Maximised(board); }));
  session.Kill(program);
  session.Kill(board_process);
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A second copy started from the folder of a running one says so in a message box and on
// standard error, and ends when the box is closed; the first copy goes on. So it is from a folder
// that cannot be written, where the lock is kept in the user's runtime folder. A file named as a
// save's leftover, made while the first copy runs, is not the second copy's to remove.
TEST_F(ProgramTest, ASecondCopyFromTheSameFolderSaysSoAndEnds) {
  namespace fs = std::filesystem;
  // The read-only folder: a copy of the program in a folder without write permission, run
  // without the right to pass over permissions when the test runs as root.
  const fs::path read_only = TestFile("read_only_folder");
  fs::remove_all(read_only);
  fs::create_directories(read_only);
  fs::copy_file(ZEMBRIN_PROGRAM, read_only / "zembrin");
  fs::permissions(read_only, fs::perms::owner_read | fs::perms::owner_exec |
                                 fs::perms::group_read | fs::perms::group_exec);
  const fs::path runtime = TestFile("runtime");
  fs::remove_all(runtime);
  fs::create_directories(runtime);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  std::vector<std::string> as_user;
  if (geteuid() == 0) {
    as_user = {"setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner"};
  }
  const std::string try_write = "sh -c 'touch \"$0\"/x' " + read_only.string() + " 2>/dev/null";
  std::string user_try = try_write;
  for (auto it = as_user.rbegin(); it != as_user.rend(); ++it) user_try = *it + " " + user_try;
  ASSERT_NE(std::system(user_try.c_str()), 0) << "the folder can be written: " << read_only;

  const struct {
    const char* name;
    std::string program;
    std::vector<std::string> prefix;
    bool writable;
  } cases[] = {
      {"its build folder", ZEMBRIN_PROGRAM, {}, true},
      {"a folder that cannot be written", (read_only / "zembrin").string(), as_user, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = fs::path(c.program).parent_path();
    auto start = [&](const std::string& errors) {
      std::vector<std::string> argv = c.prefix;
      for (std::string part : {std::string("sh"), std::string("-c"),
                               std::string("exec \"$@\" 2>\"$0\""), errors, c.program}) {
        argv.push_back(part);
      }
      return session.Spawn(argv);
    };
    const pid_t first = start(TestFile("first_copy_errors.txt"));
    ASSERT_GT(first, 0);
    WindowId main = 0;
    ASSERT_NE(main = session.WaitForWindowTitled(*desktop, "Zembrin"), 0u);
    const fs::path writing = folder / ".Options.txt.Wr1t3s";
    if (c.writable) std::ofstream(writing) << "65|1";
    // The second copy ends through the system's D-Bus library, which keeps a buffer to the end
    // of the process: under the leak checker it would end by the checker, not by its own exit
    // code.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string saved = asan != nullptr ? asan : "";
    setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    const std::string errors = TestFile("second_copy_errors.txt");
    const pid_t second = start(errors);
    if (asan != nullptr) {
      setenv("ASAN_OPTIONS", saved.c_str(), 1);
    } else {
      unsetenv("ASAN_OPTIONS");
    }
    ASSERT_GT(second, 0);
    WindowId box = 0;
    ASSERT_TRUE(session.WaitForWindows([&] {
      for (WindowId w : desktop->TopLevelWindows()) {
        if (w != main && desktop->WindowTitle(w) == "Zembrin") box = w;
      }
      return box != 0;
    }));
    int status = 0;
    EXPECT_EQ(waitpid(second, &status, WNOHANG), 0);  // waiting for the box to be closed
    EXPECT_NE(FileText(errors).find("already running from this folder: " + folder.string()),
              std::string::npos)
        << FileText(errors);
    desktop->ActivateWindow(box);
    ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == box; }));
    desktop->KeyDown(vk::kReturn);
    desktop->KeyUp(vk::kReturn);
    ASSERT_TRUE(
        WaitFor([&] { return waitpid(second, &status, WNOHANG) == second; }, kWindowDeadline));
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_TRUE(desktop->WindowExists(main));
    EXPECT_EQ(waitpid(first, &status, WNOHANG), 0);
    if (c.writable) {
      EXPECT_TRUE(fs::exists(writing));
      fs::remove(writing);
    }
    session.Kill(first);
    ASSERT_TRUE(session.WaitForWindows([&] { return !desktop->WindowExists(main); }));
  }
  unsetenv("XDG_RUNTIME_DIR");
  fs::permissions(read_only, fs::perms::owner_all);
  fs::remove_all(read_only);
  fs::remove_all(runtime);
}

// What a save cut short by a kill left in the program's folder is gone once the program has
// started; other files of similar names stay.
TEST_F(ProgramTest, RemovesTheLeftoversOfAKilledSaveAtStart) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(ZEMBRIN_PROGRAM).parent_path();
  const fs::path leftover = folder / ".Options.txt.K1lLed";
  const fs::path other = folder / ".Options.txt.kept";
  std::ofstream(leftover) << "65|1|";
  std::ofstream(other) << "mine";
  const pid_t program = session.Spawn({ZEMBRIN_PROGRAM});
  ASSERT_GT(program, 0);
  ASSERT_NE(session.WaitForWindowTitled(*desktop, "Zembrin"), 0u);
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_EQ(FileText(other.string()), "mine");
  session.Kill(program);
  fs::remove(leftover);
  fs::remove(other);
}

// Scaled by Qt, the window keeps its size in screen pixels and stands whole at the right edge.
TEST_F(ProgramTest, StandsWholeAtTheRightEdgeWhenQtScales) {
  Display* display = desktop->display();
  const int screen_width = DisplayWidth(display, DefaultScreen(display));
  setenv("QT_SCALE_FACTOR", "1.5", 1);
  const pid_t program = session.Spawn({ZEMBRIN_PROGRAM});
  unsetenv("QT_SCALE_FACTOR");
  ASSERT_GT(program, 0);
  WindowId main = 0;
  ASSERT_NE(main = session.WaitForWindowTitled(*desktop, "Zembrin"), 0u);
  ExpectAtRightEdge(main, screen_width, 4545 / 15);
  session.Kill(program);
}

// Two monitors, the primary one on the left: the main window stands at the primary monitor's
// right edge, not at the right edge of the whole screen.
TEST_F(ProgramTest, StandsAtTheRightEdgeOfThePrimaryMonitor) {
  int event_base = 0, error_base = 0;
  ASSERT_TRUE(XRRQueryExtension(desktop->display(), &event_base, &error_base));
  session.AddMonitor("LEFT", {0, 0, 640, 800}, true);
  session.AddMonitor("RIGHT", {640, 0, 640, 800}, false);
  const pid_t program = session.Spawn({ZEMBRIN_PROGRAM});
  ASSERT_GT(program, 0);
  WindowId main = 0;
  ASSERT_NE(main = session.WaitForWindowTitled(*desktop, "Zembrin"), 0u);
  ExpectAtRightEdge(main, 640, 4545 / 15);
  session.Kill(program);
}

}  // namespace
}  // namespace zembrin
