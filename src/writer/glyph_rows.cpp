#include "writer/glyph_rows.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr CaseRule kCase0 = CaseRule::Zero;
constexpr CaseRule kCase1 = CaseRule::One;
constexpr CaseRule kAnyCase = CaseRule::Any;
constexpr CtrlRule kCtrlUp = CtrlRule::Up;
constexpr CtrlRule kAnyCtrl = CtrlRule::Any;
constexpr SizeRule kNormal = SizeRule::Normal;
constexpr SizeRule kSmall = SizeRule::Small;
constexpr SizeRule kExponent = SizeRule::Exponent;
constexpr SizeRule kIndex = SizeRule::Index;
constexpr RowExtra kRootNormal = RowExtra::RootNormal;
constexpr RowExtra kRootSmall = RowExtra::RootSmall;
constexpr RowExtra kThen111 = RowExtra::FollowWith111;
constexpr RowExtra kThen1052 = RowExtra::FollowWith1052;
constexpr RowExtra kThen1053 = RowExtra::FollowWith1053;

// Digit keys with case 0 and keypad keys with either case; shifted digit keys; signs; Shift+F9;
// the symbol codes of the palette, the limits dialogs and the writers themselves (all Ctrl up).
constexpr GlyphRow kShared[] = {
    {48, kCase0, kNormal, kAnyCtrl, 27, OneStroke},  // digit 0
    {48, kCase0, kSmall, kAnyCtrl, 28, OneStroke},  // small digit 0
    {96, kAnyCase, kNormal, kAnyCtrl, 27, OneStroke},  // digit 0, keypad
    {96, kAnyCase, kSmall, kAnyCtrl, 28, OneStroke},  // small digit 0, keypad
    {49, kCase0, kNormal, kAnyCtrl, 13, OneStroke},  // digit 1
    {49, kCase0, kSmall, kAnyCtrl, 14, OneStroke},  // small digit 1
    {97, kAnyCase, kNormal, kAnyCtrl, 13, OneStroke},  // digit 1, keypad
    {97, kAnyCase, kSmall, kAnyCtrl, 14, OneStroke},  // small digit 1, keypad
    {50, kCase0, kNormal, kAnyCtrl, 15, OneStroke},  // digit 2
    {50, kCase0, kSmall, kAnyCtrl, 16, OneStroke},  // small digit 2
    {98, kAnyCase, kNormal, kAnyCtrl, 15, OneStroke},  // digit 2, keypad
    {98, kAnyCase, kSmall, kAnyCtrl, 16, OneStroke},  // small digit 2, keypad
    {51, kCase0, kNormal, kAnyCtrl, 21, OneStroke},  // digit 3
    {51, kCase0, kSmall, kAnyCtrl, 22, OneStroke},  // small digit 3
    {99, kAnyCase, kNormal, kAnyCtrl, 21, OneStroke},  // digit 3, keypad
    {99, kAnyCase, kSmall, kAnyCtrl, 22, OneStroke},  // small digit 3, keypad
    {52, kCase0, kNormal, kAnyCtrl, 23, OneStroke},  // digit 4
    {52, kCase0, kSmall, kAnyCtrl, 24, OneStroke},  // small digit 4
    {100, kAnyCase, kNormal, kAnyCtrl, 23, OneStroke},  // digit 4, keypad
    {100, kAnyCase, kSmall, kAnyCtrl, 24, OneStroke},  // small digit 4, keypad
    {53, kCase0, kNormal, kAnyCtrl, 25, OneStroke},  // digit 5
    {53, kCase0, kSmall, kAnyCtrl, 26, OneStroke},  // small digit 5
    {101, kAnyCase, kNormal, kAnyCtrl, 25, OneStroke},  // digit 5, keypad
    {101, kAnyCase, kSmall, kAnyCtrl, 26, OneStroke},  // small digit 5, keypad
    {54, kCase0, kNormal, kAnyCtrl, 29, OneStroke},  // digit 6
    {54, kCase0, kSmall, kAnyCtrl, 30, OneStroke},  // small digit 6
    {102, kAnyCase, kNormal, kAnyCtrl, 29, OneStroke},  // digit 6, keypad
    {102, kAnyCase, kSmall, kAnyCtrl, 30, OneStroke},  // small digit 6, keypad
    {55, kCase0, kNormal, kAnyCtrl, 31, OneStroke},  // digit 7
    {55, kCase0, kSmall, kAnyCtrl, 32, OneStroke},  // small digit 7
    {103, kAnyCase, kNormal, kAnyCtrl, 31, OneStroke},  // digit 7, keypad
    {103, kAnyCase, kSmall, kAnyCtrl, 32, OneStroke},  // small digit 7, keypad
    {56, kCase0, kNormal, kAnyCtrl, 33, OneStroke},  // digit 8
    {56, kCase0, kSmall, kAnyCtrl, 34, OneStroke},  // small digit 8
    {104, kAnyCase, kNormal, kAnyCtrl, 33, OneStroke},  // digit 8, keypad
    {104, kAnyCase, kSmall, kAnyCtrl, 34, OneStroke},  // small digit 8, keypad
    {57, kCase0, kNormal, kAnyCtrl, 35, OneStroke},  // digit 9
    {57, kCase0, kSmall, kAnyCtrl, 36, OneStroke},  // small digit 9
    {105, kAnyCase, kNormal, kAnyCtrl, 35, OneStroke},  // digit 9, keypad
    {105, kAnyCase, kSmall, kAnyCtrl, 36, OneStroke},  // small digit 9, keypad
    {48, kCase1, kNormal, kAnyCtrl, 19, OneStroke},  // closing parenthesis
    {48, kCase1, kSmall, kAnyCtrl, 20, OneStroke},  // small closing parenthesis
    {49, kCase1, kNormal, kAnyCtrl, 120, LongTwoStroke},  // exclamation mark
    {49, kCase1, kSmall, kAnyCtrl, 121, LongTwoStroke},  // small exclamation mark
    {50, kCase1, kNormal, kAnyCtrl, 155, LongTwoStroke},  // at sign
    {50, kCase1, kSmall, kAnyCtrl, 245, LongTwoStroke},  // small at sign
    {51, kCase1, kNormal, kAnyCtrl, 172, LongTwoStroke},  // number sign
    {51, kCase1, kSmall, kAnyCtrl, 173, LongTwoStroke},  // small number sign
    {55, kCase1, kNormal, kAnyCtrl, 170, LongTwoStroke},  // ampersand
    {55, kCase1, kSmall, kAnyCtrl, 171, LongTwoStroke},  // small ampersand
    {57, kCase1, kNormal, kAnyCtrl, 17, OneStroke},  // opening parenthesis
    {57, kCase1, kSmall, kAnyCtrl, 18, OneStroke},  // small opening parenthesis
    {56, kCase1, kNormal, kAnyCtrl, 8, OneStroke},  // multiplication dot, Shift+8
    {56, kCase1, kSmall, kAnyCtrl, 9, OneStroke},  // small multiplication dot, Shift+8
    {106, kAnyCase, kNormal, kAnyCtrl, 8, OneStroke},  // multiplication dot, keypad multiply
    {106, kAnyCase, kSmall, kAnyCtrl, 9, OneStroke},  // small multiplication dot, keypad multiply
    {190, kCase0, kNormal, kAnyCtrl, 8, OneStroke},  // multiplication dot, period key
    {190, kCase0, kSmall, kAnyCtrl, 9, OneStroke},  // small multiplication dot, period key
    {107, kAnyCase, kNormal, kAnyCtrl, 1, TwoStroke},  // plus sign, keypad
    {107, kAnyCase, kSmall, kAnyCtrl, 2, TwoStroke},  // small plus sign, keypad
    {187, kCase1, kNormal, kAnyCtrl, 1, TwoStroke},  // plus sign
    {187, kCase1, kSmall, kAnyCtrl, 2, TwoStroke},  // small plus sign
    {109, kAnyCase, kNormal, kAnyCtrl, 3, TwoStroke},  // minus sign, keypad
    {109, kAnyCase, kSmall, kAnyCtrl, 4, TwoStroke},  // small minus sign, keypad
    {189, kCase0, kNormal, kAnyCtrl, 3, TwoStroke},  // minus sign
    {189, kCase0, kSmall, kAnyCtrl, 4, TwoStroke},  // small minus sign
    {110, kCase0, kNormal, kAnyCtrl, 37, OneStroke},  // comma, keypad decimal point
    {110, kCase0, kSmall, kAnyCtrl, 38, OneStroke},  // small comma, keypad decimal point
    {188, kCase0, kNormal, kAnyCtrl, 37, OneStroke},  // comma
    {188, kCase0, kSmall, kAnyCtrl, 38, OneStroke},  // small comma
    {110, kCase1, kNormal, kAnyCtrl, 39, TwoStroke},  // less-than sign, keypad decimal point
    {110, kCase1, kSmall, kAnyCtrl, 40, TwoStroke},  // small less-than sign, keypad decimal point
    {188, kCase1, kNormal, kAnyCtrl, 39, TwoStroke},  // less-than sign
    {188, kCase1, kSmall, kAnyCtrl, 40, TwoStroke},  // small less-than sign
    {111, kAnyCase, kNormal, kAnyCtrl, 10, LongTwoStroke},  // division colon, keypad divide
    {111, kAnyCase, kSmall, kAnyCtrl, 11, TwoStroke},  // small division colon, keypad divide
    {186, kCase1, kNormal, kAnyCtrl, 10, LongTwoStroke},  // division colon
    {186, kCase1, kSmall, kAnyCtrl, 11, TwoStroke},  // small division colon
    {186, kCase0, kNormal, kCtrlUp, 117, LongTwoStroke},  // semicolon
    {186, kCase0, kSmall, kCtrlUp, 247, LongTwoStroke},  // small semicolon
    {187, kCase0, kNormal, kAnyCtrl, 5, TwoStroke},  // equals sign
    {187, kCase0, kSmall, kAnyCtrl, 6, TwoStroke},  // small equals sign
    {189, kCase1, kNormal, kAnyCtrl, 162, TwoStroke},  // underscore
    {189, kCase1, kSmall, kAnyCtrl, 163, TwoStroke},  // small underscore
    {190, kCase1, kNormal, kAnyCtrl, 41, TwoStroke},  // greater-than sign
    {190, kCase1, kSmall, kAnyCtrl, 42, TwoStroke},  // small greater-than sign
    {191, kCase0, kNormal, kCtrlUp, 127, OneStroke},  // slash
    {191, kCase0, kSmall, kCtrlUp, 128, OneStroke},  // small slash
    {191, kCase1, kNormal, kCtrlUp, 118, LongTwoStroke},  // question mark
    {191, kCase1, kSmall, kCtrlUp, 119, LongTwoStroke},  // small question mark
    {222, kCase0, kNormal, kCtrlUp, 124, OneStroke},  // apostrophe
    {222, kCase0, kSmall, kCtrlUp, 124, OneStroke},  // small apostrophe
    {222, kCase1, kNormal, kCtrlUp, 125, TwoStroke},  // double quotation mark
    {222, kCase1, kSmall, kCtrlUp, 126, TwoStroke},  // small double quotation mark
    {120, kCase1, kNormal, kCtrlUp, 122, LongTwoStroke},  // under-brace on Shift+F9
    {1001, kAnyCase, kNormal, kCtrlUp, 65, LongTwoStroke},  // plus-minus sign
    {1001, kAnyCase, kSmall, kCtrlUp, 66, LongTwoStroke},  // small plus-minus sign
    {1004, kAnyCase, kNormal, kCtrlUp, 61, LongTwoStroke},  // less-or-equal sign
    {1004, kAnyCase, kSmall, kCtrlUp, 62, LongTwoStroke},  // small less-or-equal sign
    {1005, kAnyCase, kNormal, kCtrlUp, 63, LongTwoStroke},  // greater-or-equal sign
    {1005, kAnyCase, kSmall, kCtrlUp, 64, LongTwoStroke},  // small greater-or-equal sign
    {1006, kAnyCase, kNormal, kCtrlUp, 57, LongTwoStroke, kRootNormal},  // radical sign
    {1006, kAnyCase, kSmall, kCtrlUp, 58, LongTwoStroke, kRootSmall},  // small radical sign
    {1007, kAnyCase, kNormal, kCtrlUp, 67, LongTwoStroke},  // right arrow
    {1007, kAnyCase, kSmall, kCtrlUp, 68, LongTwoStroke},  // small right arrow
    {1010, kAnyCase, kNormal, kCtrlUp, 73, LongTwoStroke},  // element-of sign
    {1010, kAnyCase, kSmall, kCtrlUp, 74, LongTwoStroke},  // small element-of sign
    {1011, kAnyCase, kNormal, kCtrlUp, 116, OneStroke},  // shallow arc
    {1011, kAnyCase, kSmall, kCtrlUp, 116, OneStroke},  // small shallow arc
    {1012, kAnyCase, kNormal, kCtrlUp, 122, LongTwoStroke},  // under-brace
    {1012, kAnyCase, kSmall, kCtrlUp, 122, LongTwoStroke},  // small under-brace
    {1013, kAnyCase, kNormal, kCtrlUp, 132, LongTwoStroke},  // pi
    {1013, kAnyCase, kSmall, kCtrlUp, 131, LongTwoStroke},  // small pi
    {1014, kAnyCase, kNormal, kCtrlUp, 133, LongTwoStroke},  // left arrow
    {1014, kAnyCase, kSmall, kCtrlUp, 134, LongTwoStroke},  // small left arrow
    {1015, kAnyCase, kNormal, kCtrlUp, 136, LongTwoStroke},  // vector arrow over a lower-case letter
    {1015, kAnyCase, kSmall, kCtrlUp, 136, LongTwoStroke},  // small: vector arrow over a lower-case letter
    {1016, kAnyCase, kNormal, kCtrlUp, 135, LongTwoStroke},  // vector arrow over a capital
    {1016, kAnyCase, kSmall, kCtrlUp, 135, LongTwoStroke},  // small vector arrow over a capital
    {1017, kCase0, kNormal, kCtrlUp, 137, OneStroke},  // infinity
    {1017, kCase0, kSmall, kCtrlUp, 138, OneStroke},  // small infinity
    {1018, kCase0, kNormal, kCtrlUp, 139, LongTwoStroke},  // double arrow right
    {1018, kCase0, kSmall, kCtrlUp, 140, LongTwoStroke},  // small double arrow right
    {1019, kCase0, kNormal, kCtrlUp, 141, LongTwoStroke},  // double arrow both ways
    {1019, kCase0, kSmall, kCtrlUp, 142, LongTwoStroke},  // small double arrow both ways
    {1020, kCase0, kNormal, kCtrlUp, 143, OneStroke},  // degree sign
    {1020, kCase0, kSmall, kCtrlUp, 144, OneStroke},  // small degree sign
    {1021, kCase0, kNormal, kCtrlUp, 145, LongTwoStroke},  // angle sign
    {1021, kCase0, kSmall, kCtrlUp, 146, LongTwoStroke},  // small angle sign
    {1022, kCase0, kNormal, kCtrlUp, 147, TwoStroke},  // perpendicular sign
    {1022, kCase0, kSmall, kCtrlUp, 148, TwoStroke},  // small perpendicular sign
    {1023, kAnyCase, kNormal, kCtrlUp, 149, LongTwoStroke},  // dollar sign
    {1023, kAnyCase, kSmall, kCtrlUp, 150, LongTwoStroke},  // small dollar sign
    {1024, kAnyCase, kNormal, kCtrlUp, 153, OneStroke},  // percent sign, upper ring
    {1025, kAnyCase, kNormal, kCtrlUp, 151, LongTwoStroke},  // percent sign, slash and lower ring
    {1026, kCase0, kNormal, kCtrlUp, 156, LongTwoStroke},  // alpha
    {1026, kCase0, kSmall, kCtrlUp, 157, LongTwoStroke},  // small alpha
    {1027, kCase0, kNormal, kCtrlUp, 158, LongTwoStroke},  // beta
    {1027, kCase0, kSmall, kCtrlUp, 159, LongTwoStroke},  // small beta
    {1028, kCase0, kNormal, kCtrlUp, 160, LongTwoStroke},  // gamma
    {1028, kCase0, kSmall, kCtrlUp, 161, LongTwoStroke},  // small gamma
    {1029, kCase0, kNormal, kCtrlUp, 174, OneStroke},  // capital delta
    {1029, kCase0, kSmall, kCtrlUp, 175, OneStroke},  // small capital delta
    {1030, kCase0, kNormal, kCtrlUp, 176, LongTwoStroke},  // rho
    {1030, kCase0, kSmall, kCtrlUp, 177, LongTwoStroke},  // small rho
    {1031, kCase0, kNormal, kCtrlUp, 178, LongTwoStroke},  // capital omega
    {1031, kCase0, kSmall, kCtrlUp, 179, LongTwoStroke},  // small capital omega
    {1032, kCase0, kNormal, kCtrlUp, 180, LongTwoStroke},  // capital sigma
    {1032, kCase0, kSmall, kCtrlUp, 181, LongTwoStroke},  // small capital sigma
    {1033, kCase0, kNormal, kCtrlUp, 184, LongTwoStroke},  // mu
    {1033, kCase0, kSmall, kCtrlUp, 185, LongTwoStroke},  // small mu
    {1034, kCase0, kNormal, kCtrlUp, 186, LongTwoStroke},  // omega
    {1034, kCase0, kSmall, kCtrlUp, 187, LongTwoStroke},  // small omega
    {1035, kCase0, kNormal, kCtrlUp, 188, LongTwoStroke},  // nu
    {1035, kCase0, kSmall, kCtrlUp, 189, LongTwoStroke},  // small nu
    {1036, kCase0, kNormal, kCtrlUp, 190, LongTwoStroke},  // phi
    {1036, kCase0, kSmall, kCtrlUp, 191, LongTwoStroke},  // small phi
    {1037, kCase0, kNormal, kCtrlUp, 194, LongTwoStroke},  // psi
    {1037, kCase0, kSmall, kCtrlUp, 195, LongTwoStroke},  // small psi
    {1038, kCase0, kNormal, kCtrlUp, 196, LongTwoStroke},  // capital psi
    {1038, kCase0, kSmall, kCtrlUp, 197, LongTwoStroke},  // small capital psi
    {1039, kCase0, kNormal, kCtrlUp, 192, LongTwoStroke},  // capital phi
    {1039, kCase0, kSmall, kCtrlUp, 193, LongTwoStroke},  // small capital phi
    {1040, kCase0, kNormal, kCtrlUp, 198, LongTwoStroke},  // lambda
    {1040, kCase0, kSmall, kCtrlUp, 199, LongTwoStroke},  // small lambda
    {1041, kCase0, kNormal, kCtrlUp, 200, LongTwoStroke},  // epsilon
    {1041, kCase0, kSmall, kCtrlUp, 201, LongTwoStroke},  // small epsilon
    {1042, kCase0, kNormal, kCtrlUp, 202, LongTwoStroke},  // eta
    {1042, kCase0, kSmall, kCtrlUp, 203, LongTwoStroke},  // small eta
    {1043, kCase0, kNormal, kCtrlUp, 204, LongTwoStroke},  // tau
    {1043, kCase0, kSmall, kCtrlUp, 205, LongTwoStroke},  // small tau
    {1044, kCase0, kNormal, kCtrlUp, 206, LongTwoStroke},  // xi
    {1044, kCase0, kSmall, kCtrlUp, 207, LongTwoStroke},  // small xi
    {1045, kCase0, kNormal, kCtrlUp, 208, LongTwoStroke},  // zeta
    {1045, kCase0, kSmall, kCtrlUp, 209, LongTwoStroke},  // small zeta
    {1046, kCase0, kNormal, kCtrlUp, 182, LongTwoStroke},  // sigma
    {1046, kCase0, kSmall, kCtrlUp, 183, LongTwoStroke},  // small sigma
    {1047, kCase0, kNormal, kCtrlUp, 210, LongTwoStroke},  // theta
    {1047, kCase0, kSmall, kCtrlUp, 211, LongTwoStroke},  // small theta
    {1048, kCase0, kNormal, kCtrlUp, 212, LongTwoStroke},  // delta
    {1048, kCase0, kSmall, kCtrlUp, 213, LongTwoStroke},  // small delta
    {1049, kCase0, kNormal, kCtrlUp, 214, OneStroke, kThen111},  // bar of the division sign, then its dots
    {1049, kCase0, kExponent, kCtrlUp, 215, OneStroke, kThen1052},  // small bar of the division sign, raised
    {1049, kCase0, kIndex, kCtrlUp, 215, OneStroke, kThen1053},  // small bar of the division sign, lowered
    {1050, kCase0, kNormal, kCtrlUp, 216, LongTwoStroke},  // integral sign
    {1050, kCase0, kSmall, kCtrlUp, 217, LongTwoStroke},  // small integral sign
    {1051, kCase0, kNormal, kCtrlUp, 218, OneStroke},  // nabla
    {1051, kCase0, kSmall, kCtrlUp, 219, OneStroke},  // small nabla
    {1052, kCase0, kNormal, kCtrlUp, 248, TwoStroke},  // division dots above a raised bar
    {1053, kCase0, kNormal, kCtrlUp, 249, TwoStroke},  // division dots below a lowered bar
};

// Latin table: the signs on 192, 219, 220 and 221, then the letters A to Z, lower-case (case 0)
// and capital (case 1), normal and small. Only the lower-case y on the line ignores Ctrl.
constexpr GlyphRow kLatin[] = {
    {192, kCase1, kNormal, kAnyCtrl, 168, OneStroke},  // tilde
    {192, kCase1, kSmall, kAnyCtrl, 169, OneStroke},  // small tilde
    {219, kCase0, kNormal, kAnyCtrl, 69, OneStroke},  // opening square bracket
    {219, kCase0, kSmall, kAnyCtrl, 71, OneStroke},  // small opening square bracket
    {219, kCase1, kNormal, kAnyCtrl, 164, LongTwoStroke},  // opening brace
    {219, kCase1, kSmall, kAnyCtrl, 165, LongTwoStroke},  // small opening brace
    {220, kCase0, kNormal, kCtrlUp, 129, OneStroke},  // backslash
    {220, kCase0, kSmall, kCtrlUp, 130, OneStroke},  // small backslash
    {220, kCase1, kNormal, kCtrlUp, 59, OneStroke},  // vertical bar
    {220, kCase1, kSmall, kCtrlUp, 60, OneStroke},  // small vertical bar
    {221, kCase0, kNormal, kAnyCtrl, 70, OneStroke},  // closing square bracket
    {221, kCase0, kSmall, kAnyCtrl, 72, OneStroke},  // small closing square bracket
    {221, kCase1, kNormal, kAnyCtrl, 166, LongTwoStroke},  // closing brace
    {221, kCase1, kSmall, kAnyCtrl, 167, LongTwoStroke},  // small closing brace
    {65, kCase0, kNormal, kCtrlUp, 49, OneStroke},  // a
    {65, kCase0, kSmall, kCtrlUp, 220, OneStroke},  // small a
    {65, kCase1, kNormal, kCtrlUp, 50, LongTwoStroke},  // A
    {65, kCase1, kSmall, kCtrlUp, 255, LongTwoStroke},  // small A
    {66, kCase0, kNormal, kCtrlUp, 51, OneStroke},  // b
    {66, kCase0, kSmall, kCtrlUp, 221, OneStroke},  // small b
    {66, kCase1, kNormal, kCtrlUp, 52, LongTwoStroke},  // B
    {66, kCase1, kSmall, kCtrlUp, 256, LongTwoStroke},  // small B
    {67, kCase0, kNormal, kCtrlUp, 53, OneStroke},  // c
    {67, kCase0, kSmall, kCtrlUp, 222, OneStroke},  // small c
    {67, kCase1, kNormal, kCtrlUp, 54, OneStroke},  // C
    {67, kCase1, kSmall, kCtrlUp, 257, OneStroke},  // small C
    {68, kCase0, kNormal, kCtrlUp, 55, OneStroke},  // d
    {68, kCase0, kSmall, kCtrlUp, 223, OneStroke},  // small d
    {68, kCase1, kNormal, kCtrlUp, 56, OneStroke},  // D
    {68, kCase1, kSmall, kCtrlUp, 258, OneStroke},  // small D
    {69, kCase0, kNormal, kCtrlUp, 75, OneStroke},  // e
    {69, kCase0, kSmall, kCtrlUp, 224, OneStroke},  // small e
    {69, kCase1, kNormal, kCtrlUp, 76, LongTwoStroke},  // E
    {69, kCase1, kSmall, kCtrlUp, 259, LongTwoStroke},  // small E
    {70, kCase0, kNormal, kCtrlUp, 77, LongTwoStroke},  // f
    {70, kCase0, kSmall, kCtrlUp, 225, LongTwoStroke},  // small f
    {70, kCase1, kNormal, kCtrlUp, 78, LongTwoStroke},  // F
    {70, kCase1, kSmall, kCtrlUp, 260, LongTwoStroke},  // small F
    {71, kCase0, kNormal, kCtrlUp, 79, OneStroke},  // g
    {71, kCase0, kSmall, kCtrlUp, 226, OneStroke},  // small g
    {71, kCase1, kNormal, kCtrlUp, 80, OneStroke},  // G
    {71, kCase1, kSmall, kCtrlUp, 264, OneStroke},  // small G
    {72, kCase0, kNormal, kCtrlUp, 81, OneStroke},  // h
    {72, kCase0, kSmall, kCtrlUp, 227, OneStroke},  // small h
    {72, kCase1, kNormal, kCtrlUp, 82, LongTwoStroke},  // H
    {72, kCase1, kSmall, kCtrlUp, 265, LongTwoStroke},  // small H
    {73, kCase0, kNormal, kCtrlUp, 83, TwoStroke},  // i
    {73, kCase0, kSmall, kCtrlUp, 229, TwoStroke},  // small i
    {73, kCase1, kNormal, kCtrlUp, 84, OneStroke},  // I
    {73, kCase1, kSmall, kCtrlUp, 266, OneStroke},  // small I
    {74, kCase0, kNormal, kCtrlUp, 85, LongTwoStroke},  // j
    {74, kCase0, kSmall, kCtrlUp, 230, LongTwoStroke},  // small j
    {74, kCase1, kNormal, kCtrlUp, 86, OneStroke},  // J
    {74, kCase1, kSmall, kCtrlUp, 267, OneStroke},  // small J
    {75, kCase0, kNormal, kCtrlUp, 87, LongTwoStroke},  // k
    {75, kCase0, kSmall, kCtrlUp, 231, LongTwoStroke},  // small k
    {75, kCase1, kNormal, kCtrlUp, 88, LongTwoStroke},  // K
    {75, kCase1, kSmall, kCtrlUp, 268, LongTwoStroke},  // small K
    {76, kCase0, kNormal, kCtrlUp, 89, OneStroke},  // l
    {76, kCase0, kSmall, kCtrlUp, 232, OneStroke},  // small l
    {76, kCase1, kNormal, kCtrlUp, 90, OneStroke},  // L
    {76, kCase1, kSmall, kCtrlUp, 269, OneStroke},  // small L
    {77, kCase0, kNormal, kCtrlUp, 93, LongTwoStroke},  // m
    {77, kCase0, kSmall, kCtrlUp, 234, LongTwoStroke},  // small m
    {77, kCase1, kNormal, kCtrlUp, 94, LongTwoStroke},  // M
    {77, kCase1, kSmall, kCtrlUp, 270, LongTwoStroke},  // small M
    {78, kCase0, kNormal, kCtrlUp, 91, OneStroke},  // n
    {78, kCase0, kSmall, kCtrlUp, 233, OneStroke},  // small n
    {78, kCase1, kNormal, kCtrlUp, 92, OneStroke},  // N
    {78, kCase1, kSmall, kCtrlUp, 261, OneStroke},  // small N
    {79, kCase0, kNormal, kCtrlUp, 95, OneStroke},  // o
    {79, kCase0, kSmall, kCtrlUp, 235, OneStroke},  // small o
    {79, kCase1, kNormal, kCtrlUp, 96, OneStroke},  // O
    {79, kCase1, kSmall, kCtrlUp, 262, OneStroke},  // small O
    {80, kCase0, kNormal, kCtrlUp, 97, OneStroke},  // p
    {80, kCase0, kSmall, kCtrlUp, 236, OneStroke},  // small p
    {80, kCase1, kNormal, kCtrlUp, 98, OneStroke},  // P
    {80, kCase1, kSmall, kCtrlUp, 271, OneStroke},  // small P
    {81, kCase0, kNormal, kCtrlUp, 99, OneStroke},  // q
    {81, kCase0, kSmall, kCtrlUp, 238, OneStroke},  // small q
    {81, kCase1, kNormal, kCtrlUp, 100, LongTwoStroke},  // Q
    {81, kCase1, kSmall, kCtrlUp, 263, LongTwoStroke},  // small Q
    {82, kCase0, kNormal, kCtrlUp, 101, OneStroke},  // r
    {82, kCase0, kSmall, kCtrlUp, 239, OneStroke},  // small r
    {82, kCase1, kNormal, kCtrlUp, 102, LongTwoStroke},  // R
    {82, kCase1, kSmall, kCtrlUp, 272, LongTwoStroke},  // small R
    {83, kCase0, kNormal, kCtrlUp, 103, OneStroke},  // s
    {83, kCase0, kSmall, kCtrlUp, 240, OneStroke},  // small s
    {83, kCase1, kNormal, kCtrlUp, 104, OneStroke},  // S
    {83, kCase1, kSmall, kCtrlUp, 250, OneStroke},  // small S
    {84, kCase0, kNormal, kCtrlUp, 105, LongTwoStroke},  // t
    {84, kCase0, kSmall, kCtrlUp, 241, LongTwoStroke},  // small t
    {84, kCase1, kNormal, kCtrlUp, 106, TwoStroke},  // T
    {84, kCase1, kSmall, kCtrlUp, 251, TwoStroke},  // small T
    {85, kCase0, kNormal, kCtrlUp, 107, OneStroke},  // u
    {85, kCase0, kSmall, kCtrlUp, 242, OneStroke},  // small u
    {85, kCase1, kNormal, kCtrlUp, 108, OneStroke},  // U
    {85, kCase1, kSmall, kCtrlUp, 252, OneStroke},  // small U
    {86, kCase0, kNormal, kCtrlUp, 109, OneStroke},  // v
    {86, kCase0, kSmall, kCtrlUp, 243, OneStroke},  // small v
    {86, kCase1, kNormal, kCtrlUp, 110, OneStroke},  // V
    {86, kCase1, kSmall, kCtrlUp, 253, OneStroke},  // small V
    {87, kCase0, kNormal, kCtrlUp, 111, LongTwoStroke},  // w
    {87, kCase0, kSmall, kCtrlUp, 244, LongTwoStroke},  // small w
    {87, kCase1, kNormal, kCtrlUp, 112, LongTwoStroke},  // W
    {87, kCase1, kSmall, kCtrlUp, 254, LongTwoStroke},  // small W
    {88, kCase0, kNormal, kCtrlUp, 43, TwoStroke},  // x
    {88, kCase0, kSmall, kCtrlUp, 44, TwoStroke},  // small x
    {88, kCase1, kNormal, kCtrlUp, 113, TwoStroke},  // X
    {88, kCase1, kSmall, kCtrlUp, 228, TwoStroke},  // small X
    {89, kCase0, kNormal, kAnyCtrl, 45, TwoStroke},  // y
    {89, kCase0, kSmall, kCtrlUp, 46, TwoStroke},  // small y
    {89, kCase1, kNormal, kCtrlUp, 114, LongTwoStroke},  // Y
    {89, kCase1, kSmall, kCtrlUp, 237, LongTwoStroke},  // small Y
    {90, kCase0, kNormal, kCtrlUp, 47, OneStroke},  // z
    {90, kCase0, kSmall, kCtrlUp, 48, OneStroke},  // small z
    {90, kCase1, kNormal, kCtrlUp, 115, OneStroke},  // Z
    {90, kCase1, kSmall, kCtrlUp, 246, OneStroke},  // small Z
};

// Cyrillic table: the phonetic layout. Only а, А, е, Е, р and Р have small rows; ъ, ч, Ч, ш, Ш,
// щ and Щ ignore Ctrl.
constexpr GlyphRow kCyrillic[] = {
    {65, kCase0, kNormal, kCtrlUp, 318, LongTwoStroke},  // а
    {65, kCase0, kSmall, kCtrlUp, 220, OneStroke},  // small а
    {65, kCase1, kNormal, kCtrlUp, 50, LongTwoStroke},  // А
    {65, kCase1, kSmall, kCtrlUp, 255, LongTwoStroke},  // small А
    {66, kCase0, kNormal, kCtrlUp, 273, OneStroke},  // б
    {66, kCase1, kNormal, kCtrlUp, 274, LongTwoStroke},  // Б
    {67, kCase0, kNormal, kCtrlUp, 301, LongTwoStroke},  // ц
    {67, kCase1, kNormal, kCtrlUp, 302, LongTwoStroke},  // Ц
    {68, kCase0, kNormal, kCtrlUp, 278, LongTwoStroke},  // д
    {68, kCase1, kNormal, kCtrlUp, 279, LongTwoStroke},  // Д
    {69, kCase0, kNormal, kCtrlUp, 75, OneStroke},  // е
    {69, kCase0, kSmall, kCtrlUp, 224, OneStroke},  // small е
    {69, kCase1, kNormal, kCtrlUp, 76, LongTwoStroke},  // Е
    {69, kCase1, kSmall, kCtrlUp, 259, LongTwoStroke},  // small Е
    {70, kCase0, kNormal, kCtrlUp, 298, LongTwoStroke},  // ф
    {70, kCase1, kNormal, kCtrlUp, 297, LongTwoStroke},  // Ф
    {71, kCase0, kNormal, kCtrlUp, 276, TwoStroke},  // г
    {71, kCase1, kNormal, kCtrlUp, 277, TwoStroke},  // Г
    {72, kCase0, kNormal, kCtrlUp, 300, TwoStroke},  // х
    {72, kCase1, kNormal, kCtrlUp, 299, TwoStroke},  // Х
    {73, kCase0, kNormal, kCtrlUp, 286, OneStroke},  // и
    {73, kCase1, kNormal, kCtrlUp, 287, OneStroke},  // И
    {74, kCase0, kNormal, kCtrlUp, 288, LongTwoStroke},  // й
    {74, kCase1, kNormal, kCtrlUp, 289, LongTwoStroke},  // Й
    {75, kCase0, kNormal, kCtrlUp, 87, LongTwoStroke},  // к
    {75, kCase1, kNormal, kCtrlUp, 88, LongTwoStroke},  // К
    {76, kCase0, kNormal, kCtrlUp, 290, LongTwoStroke},  // л
    {76, kCase1, kNormal, kCtrlUp, 291, LongTwoStroke},  // Л
    {77, kCase0, kNormal, kCtrlUp, 292, LongTwoStroke},  // м
    {77, kCase1, kNormal, kCtrlUp, 94, LongTwoStroke},  // М
    {78, kCase0, kNormal, kCtrlUp, 293, LongTwoStroke},  // н
    {78, kCase1, kNormal, kCtrlUp, 82, LongTwoStroke},  // Н
    {79, kCase0, kNormal, kCtrlUp, 95, OneStroke},  // о
    {79, kCase1, kNormal, kCtrlUp, 305, OneStroke},  // О
    {80, kCase0, kNormal, kCtrlUp, 282, OneStroke},  // п
    {80, kCase1, kNormal, kCtrlUp, 283, OneStroke},  // П
    {81, kCase0, kNormal, kCtrlUp, 316, LongTwoStroke},  // я
    {81, kCase1, kNormal, kCtrlUp, 317, LongTwoStroke},  // Я
    {82, kCase0, kNormal, kCtrlUp, 97, OneStroke},  // р
    {82, kCase0, kSmall, kCtrlUp, 236, OneStroke},  // small р
    {82, kCase1, kNormal, kCtrlUp, 98, OneStroke},  // Р
    {82, kCase1, kSmall, kCtrlUp, 271, OneStroke},  // small Р
    {83, kCase0, kNormal, kCtrlUp, 53, OneStroke},  // с
    {83, kCase1, kNormal, kCtrlUp, 54, OneStroke},  // С
    {84, kCase0, kNormal, kCtrlUp, 294, TwoStroke},  // т
    {84, kCase1, kNormal, kCtrlUp, 106, TwoStroke},  // Т
    {85, kCase0, kNormal, kCtrlUp, 295, LongTwoStroke},  // у
    {85, kCase1, kNormal, kCtrlUp, 296, LongTwoStroke},  // У
    {86, kCase0, kNormal, kCtrlUp, 280, LongTwoStroke},  // ж
    {86, kCase1, kNormal, kCtrlUp, 281, LongTwoStroke},  // Ж
    {87, kCase0, kNormal, kCtrlUp, 275, LongTwoStroke},  // в
    {87, kCase1, kNormal, kCtrlUp, 52, LongTwoStroke},  // В
    {88, kCase0, kNormal, kCtrlUp, 312, LongTwoStroke},  // ь
    {88, kCase1, kNormal, kCtrlUp, 313, LongTwoStroke},  // Ь
    {89, kCase0, kNormal, kAnyCtrl, 310, LongTwoStroke},  // ъ
    {89, kCase1, kNormal, kCtrlUp, 311, LongTwoStroke},  // Ъ
    {90, kCase0, kNormal, kCtrlUp, 284, LongTwoStroke},  // з
    {90, kCase1, kNormal, kCtrlUp, 285, LongTwoStroke},  // З
    {192, kCase0, kNormal, kAnyCtrl, 309, OneStroke},  // ч
    {192, kCase1, kNormal, kAnyCtrl, 308, OneStroke},  // Ч
    {219, kCase0, kNormal, kAnyCtrl, 306, LongTwoStroke},  // ш
    {219, kCase1, kNormal, kAnyCtrl, 307, LongTwoStroke},  // Ш
    {220, kCase0, kNormal, kCtrlUp, 314, LongTwoStroke},  // ю
    {220, kCase1, kNormal, kCtrlUp, 315, LongTwoStroke},  // Ю
    {221, kCase0, kNormal, kAnyCtrl, 303, LongTwoStroke},  // щ
    {221, kCase1, kNormal, kAnyCtrl, 304, LongTwoStroke},  // Щ
};

}  // namespace

std::span<const GlyphRow> SharedGlyphRows() { return kShared; }
std::span<const GlyphRow> LatinGlyphRows() { return kLatin; }
std::span<const GlyphRow> CyrillicGlyphRows() { return kCyrillic; }

}  // namespace zembrin
