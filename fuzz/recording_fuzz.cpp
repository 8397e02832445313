// Arbitrary recording text through the recording parser StapkaNapred, on a program made afresh for
// every input, so that a finding reproduces from its input alone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/program.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "sim/sim_desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zembrin;
  // The stroke tables are fixed data, built once and never changed.
  static const GlyphLibrary library = BuildGlyphLibrary();
  VirtualTimerHost host;
  SimDesktop desk{host};
  Program program(desk.PlatformWith(host), library);
  program.form1.Text2.SetText(std::string(reinterpret_cast<const char*>(data), size));
  SkipFailure([&] { program.replay.StapkaNapred(); });
  return 0;
}
