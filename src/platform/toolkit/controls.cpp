#include "platform/toolkit/controls.h"

#include "platform/toolkit/failure.h"

namespace zembrin {

void TextBox::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (OnChange) OnChange();
}

const std::string& ListBox::List(int i) const {
  if (i < 0 || i >= ListCount()) throw TickFailure("list index out of range");
  return items_[static_cast<std::size_t>(i)];
}

void ListBox::InsertItem(int i, const std::string& item) {
  if (i < 0 || i > ListCount()) throw TickFailure("list index out of range");
  items_.insert(items_.begin() + i, item);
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
  if (v && group_ != nullptr) {
    for (OptionButton* other : *group_) {
      if (other != this) other->value_ = false;
    }
  }
  if (v && OnClick) OnClick();
}

}  // namespace zembrin
