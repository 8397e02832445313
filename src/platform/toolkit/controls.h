// Headless models of the controls the program uses. The logic writes their properties; the views
// of the real windows observe them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zembrin {

// A text box: writing a different text runs the change handler at once, inside the write; writing
// the text it already holds does nothing.
class TextBox {
 public:
  explicit TextBox(std::string text = "") : text_(std::move(text)) {}
  bool Visible = true;
  bool MultiLine = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  std::function<void()> OnChange;
  // A key pressed while the box has the focus (the real window reports Enter, 13).
  std::function<void(int key)> OnKeyDown;
  std::function<void()> OnClick;

 private:
  std::string text_;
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
  std::string Caption;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  std::function<void()> OnClick;
  void JoinGroup(std::vector<OptionButton*>* group) { group_ = group; }

 private:
  bool value_ = false;
  std::vector<OptionButton*>* group_ = nullptr;
};

// What a picture box, an image or a button shows. Pictures compare by their key, which names what
// was drawn; the pixels (0xAARRGGBB, row by row) are for the real windows.
struct Picture {
  std::string key;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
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
  std::string Caption;
  bool Visible = true;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  std::function<void()> OnClick;

 private:
  int value_;
};

// A list to choose one item from: a selected index, -1 for none. Setting a different index runs
// the Click handler.
class OptionList {
 public:
  std::vector<std::string> Items;
  int ListIndex() const { return index_; }
  void SetListIndex(int index) {
    if (index == index_) return;
    index_ = index;
    if (OnClick) OnClick();
  }
  bool Visible = true;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  std::function<void()> OnClick;

 private:
  int index_ = -1;
};

// Colours as the program writes them: 0x00BBGGRR.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return r | (g << 8) | (b << 16);
}

// A command button.
class Button {
 public:
  std::string Caption;
  bool Visible = true;
  std::uint32_t BackColor = Rgb(212, 208, 200);
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  int FontSize = 9;  // points
  bool Bold = false;
  Picture picture;  // a graphical button shows it
  std::function<void()> OnClick;
  void Click() {
    if (OnClick) OnClick();
  }
};

// A frame (panel) that groups controls.
class Frame {
 public:
  bool Visible = true;
  std::uint32_t BackColor = 0;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
};

// A label: a caption on the window or a frame.
class Label {
 public:
  std::string Caption;
  bool Visible = true;
  std::uint32_t ForeColor = Rgb(0, 0, 0);
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  int FontSize = 9;  // points
  bool Bold = false;
};

class PictureBox {
 public:
  Picture picture;
  bool visible = true;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
};

}  // namespace zembrin
