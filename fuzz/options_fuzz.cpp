// Arbitrary options files through the options-file reader of start-up.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "sim/sim_desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zembrin;
  namespace fs = std::filesystem;
  // The folder and the library are made at the first input and kept; the desktop and the program
  // below are new for each.
  static const fs::path folder = [] {
    const fs::path f = fs::temp_directory_path() / "zembrin-options-fuzz";
    fs::create_directories(f);
    return f;
  }();
  static const GlyphLibrary library = BuildGlyphLibrary();
  {
    // The inner scope closes the file, and so flushes it, before Read is called. Truncating keeps
    // the tail of a longer earlier input out of this one.
    std::ofstream out(folder / "Options.txt", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  VirtualTimerHost host;
  SimDesktop desk{host};
  Program program(desk.PlatformWith(host), library, folder.string());
  program.options.Read();
  return 0;
}
