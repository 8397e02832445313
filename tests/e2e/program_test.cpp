// The real program on an X server of its own, beside a board window.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/x11/x11_desktop.h"
#include "platform/x11/x11_errors.h"
#include "x_session.h"

namespace zembrin {
namespace {

TEST(ProgramWithoutDisplay, SaysSoAndEndsWithAFailure) {
  const std::string command = std::string("env -u DISPLAY ") + ZEMBRIN_PROGRAM + " 2>&1";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string text;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, out) != nullptr) text += buffer;
  const int status = pclose(out);
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(text.find("DISPLAY"), std::string::npos) << text;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.Ok()) << session.Error();
    std::string why;
    desktop = X11Desktop::Open(&why);
    ASSERT_NE(desktop, nullptr) << why;
  }

  WindowId FindTitle(const std::string& part) { return FindWindowTitled(*desktop, part); }

  bool Maximised(WindowId window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XErrorTrap trap(desktop->display());
    bool found = false;
    if (XGetWindowProperty(desktop->display(), window,
                           XInternAtom(desktop->display(), "_NET_WM_STATE", False), 0, 64, False,
                           XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
      const Atom wanted = XInternAtom(desktop->display(), "_NET_WM_STATE_MAXIMIZED_VERT", False);
      const auto* atoms_data = reinterpret_cast<const unsigned long*>(data);
      for (unsigned long i = 0; i < count; ++i) found = found || atoms_data[i] == wanted;
    }
    if (data != nullptr) XFree(data);
    return found;
  }

  XSession session;
  std::unique_ptr<X11Desktop> desktop;
};

TEST_F(ProgramTest, StandsAtTheRightEdgeAndStartsWhenTheBoardComesToTheFront) {
  const std::string strokes = ::testing::TempDir() + "program_board_strokes.txt";
  const pid_t board_process = session.Spawn({ZEMBRIN_TEST_BOARD, strokes});
  WindowId board = 0;
  ASSERT_TRUE(WaitFor([&] { return (board = FindTitle("Jam - Google")) != 0; }));
  const pid_t program = session.Spawn({ZEMBRIN_PROGRAM});
  ASSERT_GT(program, 0);
  WindowId main = 0;
  ASSERT_TRUE(WaitFor([&] { return (main = FindTitle("Zembrin")) != 0; }, std::chrono::seconds(10)));
  // The main window: narrow, at the right edge, 500 twips from the top.
  XWindowAttributes attributes;
  Window child;
  int x = 0, y = 0;
  ASSERT_TRUE(WaitFor([&] {
    XGetWindowAttributes(desktop->display(), main, &attributes);
    XTranslateCoordinates(desktop->display(), main, attributes.root, 0, 0, &x, &y, &child);
    return attributes.width == 4545 / 15 && x + attributes.width >= 1280 - 2;
  }));
  EXPECT_LT(x, 1280 - 250);
  EXPECT_FALSE(Maximised(board));
  // The board comes to the front: within the board watch's second writing starts and the board
  // is maximised.
  desktop->ActivateWindow(board);
  EXPECT_TRUE(WaitFor([&] { return Maximised(board); }, std::chrono::seconds(4)));
  session.Kill(program);
  session.Kill(board_process);
}

}  // namespace
}  // namespace zembrin
