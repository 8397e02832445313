// Greek letters in normal and small size: alpha, beta, gamma, capital delta, rho, capital omega,
// capital sigma, sigma, mu, omega, nu, phi and capital phi (tables 156-161 and 174-193).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 174: capital delta, normal.
    {174, OneStroke, 11, kPlain,
     {4, 0, 8, 0, 8, 0, -16, 2, 0, 20},
     {10, 0, -16, -2, 16, 2, 0, 0, 0, -10}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphGreekAlphaToPhi() { return kSources; }

}  // namespace zembrin
