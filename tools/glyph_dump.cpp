// glyph-dump: prints every table of the glyph library as played from a pen at (0, 0), one line a
// table; with --sheet FILE.png it renders the glyph sheet instead.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "glyph_sheet.h"
#include "glyphs/glyph_library.h"
#include "glyphs/glyph_play.h"

namespace {

using zembrin::GlyphStrokeMode;
using zembrin::HalfPixels;


std::string HalfText(HalfPixels h) {
  std::string text = std::to_string(h / 2);
  if (h % 2 != 0) {
    if (h < 0 && h / 2 == 0) text = "-0";
    text += ".5";
  }
  return text;
}

std::string Elements(std::span<const HalfPixels> values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += HalfText(values[i]);
  }
  return out;
}

void Dump(const zembrin::GlyphLibrary& library) {
  for (int n = 1; n <= zembrin::kLastGlyphNumber; ++n) {
    const zembrin::GlyphTable* t = library.Table(n);
    if (t == nullptr) continue;
    const zembrin::GlyphPlay play = zembrin::PlayGlyph(*t, {0, 0});
    std::printf("T%d %s steps=%d mark=%d end=%d,%d x=%d..%d y=%d..%d X=%s Y=%s\n", n,
                zembrin::ModeName(t->mode), t->Steps(), t->TwoStrokeMark() ? 1 : 0, play.end.x,
                play.end.y, play.MinX(), play.MaxX(), play.MinY(), play.MaxY(),
                Elements(t->X()).c_str(), Elements(t->Y()).c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const zembrin::GlyphLibrary library = zembrin::BuildGlyphLibrary();
  if (argc == 1) {
    Dump(library);
    return 0;
  }
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--sheet") == 0) {
    int first = 1;
    int last = zembrin::kLastGlyphNumber;
    if (argc == 4 && std::sscanf(argv[3], "%d-%d", &first, &last) != 2) {
      std::fprintf(stderr, "the range reads FIRST-LAST, for example 13-42\n");
      return 2;
    }
    return zembrin::WriteGlyphSheet(library, argv[2], first, last) ? 0 : 1;
  }
  if (argc == 5 && std::strcmp(argv[1], "--review") == 0) {
    int first = 1;
    int last = zembrin::kLastGlyphNumber;
    if (std::sscanf(argv[3], "%d-%d", &first, &last) != 2) return 2;
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10));
    const std::vector<int> order = zembrin::WriteReviewSheet(library, argv[2], first, last, seed);
    for (std::size_t i = 0; i < order.size(); ++i) std::printf("%zu T%d\n", i + 1, order[i]);
    return 0;
  }
  std::fprintf(stderr,
               "usage: glyph-dump [--sheet FILE.png [FIRST-LAST] | --review FILE.png FIRST-LAST "
               "SEED]\n");
  return 2;
}
