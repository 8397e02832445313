// Greek letters in normal and small size: alpha, beta, gamma, capital delta, rho, capital omega,
// capital sigma, sigma, mu, omega, nu, phi and capital phi (tables 156-161 and 174-193).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 156: alpha, normal: a bowl open on the right, its top and bottom crossing as tails.
    {156, LongTwoStroke, 21, kPlain,
     {11, -1, 0, -7, -2, 0, 2, 7, 5, 5, -9, 0, 0, 0, 0, 0, 3, 3, 3, 1},
     {-5, 0, 0, 0, 2, 11, 2, 0, -10, -10, 5, 0, 0, 0, 0, 0, 5, 5, 5, -10}},
    // 157: alpha, small.
    {157, LongTwoStroke, 21, kPlain,
     {6, -1, 0, 0, -4, -1, 0, 1, 4, 5, -4, 0, 0, 0, 0, 0, 0, 2, 2, 0},
     {-3, 0, 0, 0, 0, 1, 6, 1, 0, -11, 3, 0, 0, 0, 0, 0, 0, 4, 4, -5}},
    // 158: beta, normal: a slanted stem with a descender, then the two bowls.
    {158, LongTwoStroke, 21, kPlain,
     {1, -1, 0, 0, 0, 0, 0, 0, 0, -5, 6, 7, 3, 0, -4, 7, 0, -3, -14, 20},
     {-11, 5, 0, 0, 0, 0, 0, 0, 0, 27, -32, 0, 3, 4, 3, 4, 5, 3, 0, -11}},
    // 159: beta, small.
    {159, LongTwoStroke, 21, kPlain,
     {1, -1, 0, 0, 0, 0, 0, 0, 0, -2, 3, 3, 1, 0, -2, 4, 0, -2, -6, 10},
     {-6, 5, 0, 0, 0, 0, 0, 0, 0, 11, -16, 0, 1, 3, 1, 2, 3, 2, 0, -6}},
    // 160: gamma, normal: the arms meet on the line, a loop hangs below.
    {160, LongTwoStroke, 21, kPlain,
     {2, -1, 0, 0, 0, 0, 0, 0, 7, 7, -7, 0, 0, -3, 0, 3, 3, 0, -3, 13},
     {-2, 0, 0, 0, 0, 0, 0, 0, 12, -12, 12, 0, 0, 10, 5, 3, -3, -5, -10, -10}},
    // 161: gamma, small.
    {161, LongTwoStroke, 21, kPlain,
     {2, -1, 0, 0, 0, 0, 0, 0, 3, 4, -4, 0, 0, -2, 0, 2, 2, 0, -2, 7},
     {-2, 0, 0, 0, 0, 0, 0, 0, 7, -7, 7, 0, 0, 5, 2, 2, -2, -2, -5, -5}},
    // 174: capital delta, normal.
    {174, OneStroke, 11, kPlain,
     {4, 0, 8, 0, 8, 0, -16, 2, 0, 20},
     {10, 0, -16, -2, 16, 2, 0, 0, 0, -10}},
    // 175: capital delta, small.
    {175, OneStroke, 11, kPlain,
     {2, 0, 4, 0, 4, 0, -8, 1, 0, 11},
     {5, 0, -9, -1, 9, 1, 0, 0, 0, -5}},
    // 176: rho, normal: the stem, then the bowl it hangs from.
    {176, LongTwoStroke, 21, kPlain,
     {4, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -3, 0, 3, 5, 3, 0, -3, -5, 13},
     {10, 16, 0, 0, 0, 0, 0, 0, 0, 0, -16, -3, -8, -3, 0, 3, 8, 3, 0, -10}},
    // 177: rho, small.
    {177, LongTwoStroke, 21, kPlain,
     {4, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -2, 0, 2, 2, 2, 0, -2, -2, 7},
     {5, 8, 0, 0, 0, 0, 0, 0, 0, 0, -8, -2, -3, -2, 0, 2, 3, 2, 0, -5}},
    // 178: capital omega, normal: left half from the top, then the right half.
    {178, LongTwoStroke, 21, kPlain,
     {21, -1, 0, 0, 0, -8, -6, 0, 6, -9, 18, 0, 0, 0, 7, 6, 0, -6, 9, 4},
     {-16, 0, 0, 0, 0, 0, 6, 13, 7, 0, -26, 0, 0, 0, 0, 6, 13, 7, 0, -10}},
    // 179: capital omega, small.
    {179, LongTwoStroke, 21, kPlain,
     {13, -1, 0, 0, 0, -5, -4, 0, 4, -6, 12, 0, 0, 0, 5, 4, 0, -4, 6, 2},
     {-4, 0, 0, 0, 0, 0, 4, 6, 4, 0, -14, 0, 0, 0, 0, 4, 6, 4, 0, -10}},
    // 180: capital sigma, normal: middle to the top bar, then the bottom bar back to the middle.
    {180, LongTwoStroke, 21, kPlain,
     {8, -1, 0, 0, 0, 0, 0, -8, 16, 0, 0, 0, 0, 0, 0, 0, 0, -16, 9, 11},
     {-5, -2, 0, 0, 0, 0, 0, -11, 0, 3, 20, 0, 0, 0, 0, 0, 3, 0, -13, 5}},
    // 181: capital sigma, small.
    {181, LongTwoStroke, 21, kPlain,
     {4, -1, 0, 0, 0, 0, 0, -5, 10, 0, 0, 0, 0, 0, 0, 0, 0, -10, 6, 5},
     {-3, -1, 0, 0, 0, 0, 0, -6, 0, 2, 10, 0, 0, 0, 0, 0, 2, 0, -7, 3}},
    // 182: sigma, normal: the bowl, then the tail from its top.
    {182, LongTwoStroke, 21, kPlain,
     {13, -1, 0, -10, -2, 0, 2, 9, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, -2},
     {-5, 0, 0, 0, 2, 11, 2, 0, -2, -12, -1, 0, 0, 0, 0, 0, 0, 0, -3, 8}},
    // 183: sigma, small.
    {183, LongTwoStroke, 21, kPlain,
     {0, -1, 0, 0, 0, 1, 5, 1, 0, -6, 6, 0, 0, 0, 0, 0, 0, 0, 4, 1},
     {-2, 1, 0, 0, 5, 1, 0, -1, -6, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, 4}},
    // 184: mu, normal: the left stem with the descender, then the bowl and the right stem.
    {184, LongTwoStroke, 21, kPlain,
     {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 4, 8, 4, 0, 0, 3, 4},
     {-4, 22, 0, 0, 0, 0, 0, 0, 0, 0, -12, 0, 0, 4, 0, -4, -10, 12, 2, -10}},
    // 185: mu, small.
    {185, LongTwoStroke, 21, kPlain,
     {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 2, 5, 2, 0, 0, 2, 2},
     {-2, 11, 0, 0, 0, 0, 0, 0, 0, 0, -6, 0, 0, 2, 0, -2, -5, 6, 1, -5}},
    // 186: omega, normal: two bowls meeting at a short middle cusp.
    {186, LongTwoStroke, 21, kPlain,
     {3, -1, 0, 0, -3, 0, 4, 6, 4, 0, 10, 0, 0, 4, 0, -4, -6, -4, 0, 16},
     {-6, 2, 0, 0, 4, 8, 4, 0, -4, -6, -8, 0, 0, 6, 8, 4, 0, -4, -6, -2}},
    // 187: omega, small.
    {187, LongTwoStroke, 21, kPlain,
     {2, -1, 0, 0, -1, 0, 2, 3, 2, 0, 5, 0, 0, 2, 0, -2, -3, -2, 0, 9},
     {-4, 1, 0, 0, 2, 5, 2, 0, -2, -3, -5, 0, 0, 3, 5, 2, 0, -2, -3, -1}},
    // 188: nu, normal: a steep left arm and a bowed right arm, pointed below the line.
    {188, LongTwoStroke, 21, kPlain,
     {2, -1, 0, 0, 0, 0, 0, 0, 3, 3, 6, 0, 0, 0, 0, 2, 0, -3, -5, 12},
     {-6, 0, 0, 0, 0, 0, 0, 0, 0, 20, -20, 0, 0, 0, 0, 3, 4, 6, 7, -14}},
    // 189: nu, small.
    {189, LongTwoStroke, 21, kPlain,
     {2, -1, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0, 1, 0, -2, -2, 6},
     {-1, 0, 0, 0, 0, 0, 0, 0, 0, 10, -10, 0, 0, 0, 0, 2, 2, 3, 3, -9}},
    // 190: phi, normal: the bowl, then the stem through it.
    {190, LongTwoStroke, 21, kPlain,
     {8, -1, -4, 0, 4, 8, 4, 0, -4, -7, 3, 0, 0, 0, 0, 0, 0, 0, 0, 12},
     {-4, 0, 4, 6, 4, 0, -4, -6, -4, 0, -3, 0, 0, 0, 0, 0, 0, 0, 26, -19}},
    // 191: phi, small.
    {191, LongTwoStroke, 21, kPlain,
     {4, -1, -2, 0, 2, 4, 2, 0, -2, -3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 7},
     {-2, 0, 2, 3, 2, 0, -2, -3, -2, 0, -2, 0, 0, 0, 0, 0, 0, 0, 13, -9}},
    // 192: capital phi, normal: the bowl, then the stem through it.
    {192, LongTwoStroke, 21, kPlain,
     {5, -1, -5, 0, 5, 10, 5, 0, -5, -9, 4, 0, 0, 0, 0, 0, 0, 0, 0, 14},
     {-15, 0, 5, 10, 5, 0, -5, -10, -5, 0, -5, 0, 0, 0, 0, 0, 0, 0, 30, -10}},
    // 193: capital phi, small.
    {193, LongTwoStroke, 21, kPlain,
     {3, -1, -3, 0, 3, 4, 3, 0, -3, -3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 7},
     {-8, 0, 3, 6, 2, 0, -2, -6, -3, 0, -2, 0, 0, 0, 0, 0, 0, 0, 16, -6}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphGreekAlphaToPhi() { return kSources; }

}  // namespace zembrin
