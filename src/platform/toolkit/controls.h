// Headless models of the controls the program uses. The logic writes their properties; the views
// of the real windows observe them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/pixel_buffer.h"
#include "platform/toolkit/revision.h"

namespace zembrin {

// Colours as the program writes them: 0x00BBGGRR.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return r | (g << 8) | (b << 16);
}

// How a text lines up in its control.
enum class Align { Left, Right, Center };

// A text box: writing a different text runs the change handler at once, inside the write; writing
// the text it already holds does nothing.
class TextBox {
 public:
  explicit TextBox(std::string text = "") : text_(std::move(text)) {}
  Shown<bool> Visible = true;
  bool MultiLine = false;
  // A locked box shows its text but takes no typing.
  Shown<bool> Locked = false;
  Shown<Align> Alignment = Align::Left;
  Shown<double> FontSize = 9;  // points
  Shown<bool> Bold = false;
  Shown<std::uint32_t> BackColor = Rgb(255, 255, 255);
  Shown<int> Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  const std::string& Text() const { return text_; }
  // The highest revision of what the box shows.
  Revision Revised() const;
  void SetText(const std::string& text);
  std::function<void()> OnChange;
  // A key pressed while the box has the focus (the real window reports Enter, 13).
  std::function<void(int key)> OnKeyDown;
  std::function<void()> OnClick;

 private:
  Shown<std::string> text_;
};

// A list box: items and a current index, -1 when there is none.
class ListBox {
 public:
  int ListCount() const { return static_cast<int>(items_.size()); }
  // The item at i; an index outside the list throws TickFailure.
  const std::string& List(int i) const;
  void AddItem(const std::string& item) { items_.push_back(item); }
  // Inserts before index i (0 to ListCount()); the current index follows the item it named.
  void InsertItem(int i, const std::string& item);
  void Clear();
  int ListIndex() const { return index_; }
  // Any index from -1 to ListCount() - 1; another throws TickFailure.
  void SetListIndex(int i);
  // The text at the current index, or the empty text when there is none.
  std::string Current() const;

 private:
  std::vector<std::string> items_;
  int index_ = -1;
};

// One option button of a group: selecting one clears the others of its group.
class OptionButton {
 public:
  bool Value() const { return value_; }
  void SetValue(bool v);
  Shown<std::string> Caption;
  Shown<std::uint32_t> ForeColor = Rgb(0, 0, 0);
  Shown<int> Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  std::function<void()> OnClick;
  void JoinGroup(std::vector<OptionButton*>* group) { group_ = group; }
  Revision Revised() const;

 private:
  Shown<bool> value_ = false;
  std::vector<OptionButton*>* group_ = nullptr;
};

// What a picture box, an image or a button shows. Pictures compare by their key, which names what
// was drawn; the pixels are for the real windows.
struct Picture {
  std::string key;
  int width = 0;
  int height = 0;
  PixelBuffer pixels;
  bool Empty() const { return key.empty(); }
  bool operator==(const Picture& other) const { return key == other.key; }
};

// A check box: 0 unchecked, 1 checked. Setting a different value runs the Click handler.
class CheckBox {
 public:
  explicit CheckBox(int value = 0) : value_(value) {}
  int Value() const { return value_; }
  void SetValue(int value) {
    if (value == value_) return;
    value_ = value;
    if (OnClick) OnClick();
  }
  Shown<std::string> Caption;
  Shown<bool> Visible = true;
  Shown<std::uint32_t> BackColor = Rgb(212, 208, 200);
  Shown<int> Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  std::function<void()> OnClick;
  Revision Revised() const;

 private:
  Shown<int> value_;
};

// A list to choose one item from: a selected index, -1 for none. Setting a different index runs
// the Click handler.
class OptionList {
 public:
  Shown<std::vector<std::string>> Items;
  int ListIndex() const { return index_; }
  void SetListIndex(int index) {
    if (index == index_) return;
    index_ = index;
    if (OnClick) OnClick();
  }
  Shown<bool> Visible = true;
  Shown<std::uint32_t> BackColor = Rgb(255, 255, 255);
  Shown<int> Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  std::function<void()> OnClick;
  Revision Revised() const;

 private:
  Shown<int> index_ = -1;
};

// A command button.
class Button {
 public:
  Shown<std::string> Caption;
  Shown<bool> Visible = true;
  Shown<std::uint32_t> BackColor = Rgb(212, 208, 200);
  Shown<int> Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  Shown<double> FontSize = 9;  // points
  Shown<bool> Bold = false;
  Shown<Picture> picture;  // a graphical button shows it
  std::function<void()> OnClick;
  Revision Revised() const;
  void Click() {
    if (OnClick) OnClick();
  }
};

// A frame (panel) that groups controls; also a rectangle or a line drawn on the window. A frame
// that is not filled shows only its border and lets the pointer through.
class Frame {
 public:
  Shown<bool> Visible = true;
  Shown<std::uint32_t> BackColor = 0;
  Shown<bool> Filled = true;
  Shown<std::uint32_t> BorderColor = 0;
  Shown<int> BorderWidth = 0;  // pixels; 0 for none
  Shown<int> Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  Revision Revised() const;
};

// A label: a caption on the window or a frame.
class Label {
 public:
  Shown<std::string> Caption;
  Shown<bool> Visible = true;
  Shown<std::uint32_t> ForeColor = Rgb(0, 0, 0);
  // A label is see-through unless it is opaque; an opaque one fills itself with its back colour.
  Shown<bool> Opaque = false;
  Shown<std::uint32_t> BackColor = Rgb(255, 255, 255);
  Shown<Align> Alignment = Align::Left;
  // A label that sizes itself to its caption: one line, never wrapped or cut.
  Shown<bool> AutoSize = false;
  Shown<int> Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  Shown<double> FontSize = 9;  // points
  Shown<bool> Bold = false;
  Revision Revised() const;
};

// A shape: a rectangle drawn as a border of one pixel, solid or dotted, without fill.
class Shape {
 public:
  Shown<bool> Visible = true;
  Shown<std::uint32_t> BorderColor = Rgb(0, 0, 0);
  Shown<bool> Dotted = false;
  Shown<int> Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  Revision Revised() const;
};

class PictureBox {
 public:
  Shown<Picture> picture;
  Shown<bool> visible = true;
  // A stretched picture fills the box; otherwise it is shown at its own size, at the top left.
  Shown<bool> Stretch = false;
  Shown<int> Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  Revision Revised() const;
};

}  // namespace zembrin
