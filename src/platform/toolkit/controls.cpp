/*
 * Keeps the rules of the control models: which index a list accepts, what a change of value sets
 * off, and how recent each control's shown state is. Setters store the new value before they run a
 * handler, so the handler reads the new state. A Revised method returns the highest revision among
 * the properties it lists, so a view can compare one number instead of every property.
 */
#include "platform/toolkit/controls.h"

#include <algorithm>

#include "platform/toolkit/failure.h"

namespace zembrin {

void TextBox::SetText(const std::string& text) {
  // This also ends the recursion when a change handler writes back the text it was called for.
  if (text == text_) return;
  text_ = text;
  if (OnChange) OnChange();
}

// The reference points into the list itself, so it holds only until the list next changes.
const std::string& ListBox::List(int i) const {
  if (i < 0 || i >= ListCount()) throw TickFailure("list index out of range");
  return items_[static_cast<std::size_t>(i)];
}

void ListBox::InsertItem(int i, const std::string& item) {
  if (i < 0 || i > ListCount()) throw TickFailure("list index out of range");
  items_.insert(items_.begin() + i, item);
  // With item 2 current, an insert at 1 moves the index to 3, still on the same item. No selection
  // (-1) is below any accepted i and stays as it is.
  if (index_ >= i) ++index_;
}

void ListBox::Clear() {
  items_.clear();
  index_ = -1;
}

void ListBox::SetListIndex(int i) {
  if (i < -1 || i >= ListCount()) throw TickFailure("list index out of range");
  index_ = i;
}

std::string ListBox::Current() const {
  if (index_ < 0 || index_ >= ListCount()) return "";
  return items_[static_cast<std::size_t>(index_)];
}

void OptionButton::SetValue(bool v) {
  if (v == value_) return;
  value_ = v;
  // The others are cleared directly in their value, so their click handlers do not run; this
  // happens before this button's own handler, which finds them cleared already. Setting a button
  // to false selects no other and runs no handler.
  if (v && group_ != nullptr) {
    for (OptionButton* other : *group_) {
      if (other != this) other->value_ = false;
    }
  }
  if (v && OnClick) OnClick();
}

// A property that a view shows must be listed here, or a change to it alone leaves the result as
// it was.
Revision TextBox::Revised() const {
  return std::max({text_.revision(), Visible.revision(), Locked.revision(), Alignment.revision(),
                   FontSize.revision(), Bold.revision(), BackColor.revision(), Left.revision(),
                   Top.revision(), Width.revision(), Height.revision()});
}

Revision OptionButton::Revised() const {
  return std::max({value_.revision(), Caption.revision(), ForeColor.revision(), Left.revision(),
                   Top.revision(), Width.revision(), Height.revision()});
}

Revision CheckBox::Revised() const {
  return std::max({value_.revision(), Caption.revision(), Visible.revision(),
                   BackColor.revision(), Left.revision(), Top.revision(), Width.revision(),
                   Height.revision()});
}

Revision OptionList::Revised() const {
  return std::max({index_.revision(), Items.revision(), Visible.revision(), BackColor.revision(),
                   Left.revision(), Top.revision(), Width.revision(), Height.revision()});
}

Revision Button::Revised() const {
  return std::max({Caption.revision(), Visible.revision(), BackColor.revision(), Left.revision(),
                   Top.revision(), Width.revision(), Height.revision(), FontSize.revision(),
                   Bold.revision(), picture.revision()});
}

Revision Frame::Revised() const {
  return std::max({Visible.revision(), BackColor.revision(), Filled.revision(),
                   BorderColor.revision(), BorderWidth.revision(), Left.revision(),
                   Top.revision(), Width.revision(), Height.revision()});
}

Revision Label::Revised() const {
  return std::max({Caption.revision(), Visible.revision(), ForeColor.revision(),
                   Opaque.revision(), BackColor.revision(), Alignment.revision(),
                   AutoSize.revision(), Left.revision(), Top.revision(), Width.revision(),
                   Height.revision(), FontSize.revision(), Bold.revision()});
}

Revision Shape::Revised() const {
  return std::max({Visible.revision(), BorderColor.revision(), Dotted.revision(), Left.revision(),
                   Top.revision(), Width.revision(), Height.revision()});
}

Revision PictureBox::Revised() const {
  return std::max({picture.revision(), visible.revision(), Stretch.revision(), Left.revision(),
                   Top.revision(), Width.revision(), Height.revision()});
}

}  // namespace zembrin
