#include "platform/toolkit/form.h"

namespace zembrin {

namespace {
std::uint64_t next_handle = 0;
}  // namespace

void Form::Open() {
  if (open_ || loading_) return;
  loading_ = true;
  open_ = true;
  handle_ = ++next_handle;
  OnLoad();
  loading_ = false;
}

void Form::Show() {
  Open();
  visible_ = true;
}

void Form::Hide() {
  if (open_) visible_ = false;
}

void Form::Close() {
  if (!open_) return;
  OnUnload();
  open_ = false;
  visible_ = false;
  handle_ = 0;
  left_ = design_left_;
  top_ = design_top_;
  width_ = design_width_;
  height_ = design_height_;
  ResetControls();
}

void Form::SetLeft(int twips) {
  Open();
  left_ = twips;
}
void Form::SetTop(int twips) {
  Open();
  top_ = twips;
}
void Form::SetWidth(int twips) {
  Open();
  width_ = twips;
}
void Form::SetHeight(int twips) {
  Open();
  height_ = twips;
}

void Form::SetDesignBounds(int left, int top, int width, int height) {
  design_left_ = left_ = left;
  design_top_ = top_ = top;
  design_width_ = width_ = width;
  design_height_ = height_ = height;
}

}  // namespace zembrin
