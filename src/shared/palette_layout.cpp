/*
 * Holds the table of symbol buttons and builds the main window's palette controls from it. The
 * constructor gives button i the place of entry i, then lays out the F-key row and the two single
 * buttons; ByCode uses the same pairing to get from a code to its button. Buttons and entries
 * therefore have to keep a common index. The picture sizes in the table are not applied here.
 */
#include "shared/palette_layout.h"

namespace zembrin {

// The grid has seven columns, from 240 to 3840, and seven rows, from 1200 to 4800, both in steps
// of 600; buttons of 495 leave gaps of 105. Six full rows and four buttons in the last make 46.
// kPaletteSize has to follow the number of entries: with too few, the rest would be filled with
// zeros, and the constructor cannot make a string from a null name.
const std::array<PaletteEntry, kPaletteSize> kPaletteEntries = {{
    {"Command8", 240, 1200, 1006, 29, 29},   {"Command7", 840, 1200, 1004, 29, 28},
    {"Command6", 1440, 1200, 1005, 29, 28},  {"Command20", 2040, 1200, 1015, 38, 36},
    {"Command1", 2640, 1200, 1001, 43, 32},  {"Command5", 3240, 1200, 1012, 29, 29},
    {"Command4", 3840, 1200, 1011, 29, 29},  {"Command25", 240, 1800, 1020, 33, 25},
    {"Command9", 840, 1800, 1007, 29, 29},   {"Command19", 1440, 1800, 1014, 30, 26},
    {"Command21", 2040, 1800, 1016, 38, 36}, {"Command12", 2640, 1800, 1010, 29, 29},
    {"Command22", 3240, 1800, 1017, 37, 32}, {"Command23", 3840, 1800, 1018, 33, 27},
    {"Command18", 240, 2400, 1013, 39, 32},  {"Command28", 840, 2400, 1026, 32, 29},
    {"Command29", 1440, 2400, 1027, 32, 33}, {"Command30", 2040, 2400, 1028, 33, 37},
    {"Command31", 2640, 2400, 1030, 39, 37}, {"Command39", 3240, 2400, 1033, 33, 31},
    {"Command24", 3840, 2400, 1019, 33, 25}, {"Command42", 240, 3000, 1036, 32, 31},
    {"Command43", 840, 3000, 1037, 32, 31},  {"Command54", 1440, 3000, 1048, 30, 38},
    {"Command46", 2040, 3000, 1040, 31, 31}, {"Command40", 2640, 3000, 1034, 33, 28},
    {"Command41", 3240, 3000, 1035, 32, 29}, {"Command27", 3840, 3000, 1022, 36, 29},
    {"Command48", 240, 3600, 1042, 32, 33},  {"Command49", 840, 3600, 1043, 32, 33},
    {"Command47", 1440, 3600, 1041, 31, 31}, {"Command50", 2040, 3600, 1044, 33, 37},
    {"Command51", 2640, 3600, 1045, 33, 41}, {"Command52", 3240, 3600, 1046, 32, 29},
    {"Command26", 3840, 3600, 1021, 33, 27}, {"Command13", 240, 4200, 1029, 39, 33},
    {"Command35", 840, 4200, 1031, 33, 30},  {"Command45", 1440, 4200, 1039, 39, 33},
    {"Command44", 2040, 4200, 1038, 39, 33}, {"Command53", 2640, 4200, 1047, 30, 38},
    {"Command57", 3240, 4200, 1051, 33, 31}, {"Command55", 3840, 4200, 1049, 32, 33},
    {"Command56", 1440, 4800, 1050, 28, 37}, {"Command58", 2040, 4800, 1057, 25, 32},
    {"Command36", 2640, 4800, 1032, 39, 37}, {"Command59", 3240, 4800, 1058, 33, 39},
}};

namespace {

constexpr std::uint32_t kWhite = Rgb(255, 255, 255);

void Place(Button& b, int left, int top, int width, int height) {
  b.Left = left;
  b.Top = top;
  b.Width = width;
  b.Height = height;
}

}  // namespace

PaletteControls::PaletteControls() {
  for (std::size_t i = 0; i < kPaletteEntries.size(); ++i) {
    const PaletteEntry& e = kPaletteEntries[i];
    Button& b = buttons[i];
    Place(b, e.left, e.top, 495, 495);
    // Made a string so that the tests below compare text; on the plain pointers they would compare
    // addresses.
    const std::string name = e.name;
    // Three buttons keep the system colour.
    if (name != "Command6" && name != "Command7" && name != "Command18") b.BackColor = kWhite;
  }
  Frame4.BackColor = kWhite;
  Frame4.Left = 240;
  Frame4.Top = 0;
  Frame4.Width = 4095;
  Frame4.Height = 735;
  // The controls are held by reference, so the loop below sets the members themselves, not copies.
  struct Slot {
    Label& label;
    PictureBox& image;
    Button& button;
    int label_left, image_left, button_left;
    const char* caption;
  };
  // Each button starts where its label ends: 0 + 675 = 675, 1410 + 675 = 2085, 2850 + 675 = 3525.
  // Label and image overlap, and both start hidden.
  Slot slots[] = {{Label7, Image4, Command32, 0, 210, 675, "->F8"},
                  {Label8, Image6, Command33, 1410, 1605, 2085, "->F9"},
                  {Label9, Image7, Command34, 2850, 3045, 3525, "->F10"}};
  for (Slot& s : slots) {
    s.label.Left = s.label_left;
    s.label.Top = 240;
    s.label.Width = 675;
    s.label.Height = 255;
    s.label.Bold = true;
    s.label.FontSize = 9.75;
    s.label.Alignment = Align::Center;
    s.label.Opaque = true;
    s.label.BackColor = kWhite;
    s.label.Visible = false;
    s.image.Left = s.image_left;
    s.image.Top = 150;
    s.image.Width = 495;
    s.image.Height = 435;
    s.image.visible = false;
    s.image.Stretch = true;
    Place(s.button, s.button_left, 120, 495, 495);
    s.button.BackColor = kWhite;
    s.button.Caption = s.caption;
    s.button.FontSize = 7;
  }
  Command38.Caption = "Show";
  Place(Command38, 240, 3120, 1095, 375);
  Command38.BackColor = kWhite;
  Command62.Caption = "Timer";
  Place(Command62, 2280, 3120, 1095, 495);
  Command62.BackColor = kWhite;
  Command62.Bold = true;
}

// Searches the table and returns the button at the same index: 1004 is entry 1 and gives
// buttons[1]. The codes are unique, so the first match is the only one; a code outside the table,
// such as 1002, gives nullptr. The pointer leads into this object and is valid only as long as it
// lives.
Button* PaletteControls::ByCode(int code) {
  for (std::size_t i = 0; i < kPaletteEntries.size(); ++i) {
    if (kPaletteEntries[i].code == code) return &buttons[i];
  }
  return nullptr;
}

}  // namespace zembrin
