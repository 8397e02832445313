// The whole program on the virtual clock and the simulated desktop, with its own folder for the
// options file, started as the real one starts: its main window shown.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../temp_folder.h"
#include "app/program.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "sim/sim_desktop.h"

namespace zembrin {

class AppTest : public ::testing::Test {
 protected:
  explicit AppTest(ScreenRect screen = {0, 0, 1920, 1080}) : desk(host, screen) {}
  ~AppTest() override { std::filesystem::remove_all(folder); }

  // The board window, then the program (whose window comes to the front).
  void StartProgram() { p.form1.Show(); }
  bool Started() const { return p.start_stop.Started(); }

  VirtualTimerHost host;
  SimDesktop desk;
  GlyphLibrary lib = BuildGlyphLibrary();
  std::filesystem::path folder = MakeFolder();
  Program p{desk.PlatformWith(host), lib, folder.string()};

 private:
  std::filesystem::path MakeFolder() {
    auto path = TestFolder("app_");
    std::filesystem::create_directories(path);
    return path;
  }
};

}  // namespace zembrin
