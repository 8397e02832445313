#include "platform/toolkit/form.h"

namespace zembrin {

namespace {
std::uint64_t next_handle = 0;
}  // namespace

void Form::Open() {
  if (open_ || loading_) return;
  loading_ = true;
  open_ = true;
  handle_ = window_system_ != nullptr ? window_system_->FormOpened(*this) : ++next_handle;
  try {
    OnLoad();
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
}

void Form::Show() {
  Open();
  visible_ = true;
  Changed();
}

void Form::Hide() {
  if (open_) visible_ = false;
  Changed();
}

void Form::Changed() {
  if (open_ && window_system_ != nullptr) window_system_->FormChanged(*this);
}

void Form::SetState(WindowState state) {
  if (state == state_) return;
  state_ = state;
  Changed();
  OnResize();
}

void Form::Close() {
  if (!open_) return;
  OnUnload();
  if (window_system_ != nullptr) window_system_->FormClosed(*this);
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
  Changed();
}
void Form::SetTop(int twips) {
  Open();
  top_ = twips;
  Changed();
}
void Form::SetWidth(int twips) {
  Open();
  width_ = twips;
  Changed();
}
void Form::SetHeight(int twips) {
  Open();
  height_ = twips;
  Changed();
}

void Form::SetDesignBounds(int left, int top, int width, int height) {
  design_left_ = left_ = left;
  design_top_ = top_ = top;
  design_width_ = width_ = width;
  design_height_ = height_ = height;
}

}  // namespace zembrin
