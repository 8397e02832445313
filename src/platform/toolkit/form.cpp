/*
 * Takes a window model from open to closed and passes its changes on to the window system, if one
 * is attached. Show and the geometry setters go through Open, which runs the load steps only when
 * the form is closed; Close runs the close steps and restores the design geometry. Without a
 * window system the model works alone, with handles counted from 1, as 0 means closed.
 */
#include "platform/toolkit/form.h"

namespace zembrin {

namespace {
std::uint64_t next_handle = 0;
}  // namespace

void Form::Open() {
  if (open_ || loading_) return;
  loading_ = true;
  // Marked open before the load steps run, so geometry set in OnLoad does not start a second
  // opening.
  Set(open_, true);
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
  Set(visible_, true);
  Changed();
}

void Form::Hide() {
  if (open_) Set(visible_, false);
  Changed();
}

void Form::Changed() {
  if (open_ && window_system_ != nullptr) window_system_->FormChanged(*this);
}

void Form::FitCaption(Label& label) {
  if (window_system_ != nullptr) label.Width = window_system_->CaptionWidth(*this, label);
}

void Form::SetState(WindowState state) {
  if (state == state_) return;
  Set(state_, state);
  Changed();
  OnResize();
}

void Form::Close() {
  if (!open_) return;
  // The close steps run while the form is still open, so they can still read its handle.
  OnUnload();
  if (window_system_ != nullptr) window_system_->FormClosed(*this);
  Set(open_, false);
  Set(visible_, false);
  handle_ = 0;
  stands_.reset();
  // Written directly, since SetLeft and its like would open the form again.
  Set(left_, design_left_);
  Set(top_, design_top_);
  Set(width_, design_width_);
  Set(height_, design_height_);
  ResetControls();
}

void Form::SetLeft(int twips) { SetGeometry(left_, twips); }
void Form::SetTop(int twips) { SetGeometry(top_, twips); }
void Form::SetWidth(int twips) { SetGeometry(width_, twips); }
void Form::SetHeight(int twips) { SetGeometry(height_, twips); }

Revision RevisionOf(const ControlEntry& entry) {
  return std::visit([](const auto* control) { return control->Revised(); }, entry.control);
}

std::optional<std::size_t> Form::FocusedIndex() const {
  const void* focused = FocusedControl();
  if (focused == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    // The kinds of control share no base class, so they are compared by address.
    const void* control =
        std::visit([](const auto* c) -> const void* { return c; }, controls_[i].control);
    if (control == focused) return i;
  }
  return std::nullopt;
}

void Form::SetDesignBounds(int left, int top, int width, int height) {
  design_left_ = left_ = left;
  design_top_ = top_ = top;
  design_width_ = width_ = width;
  design_height_ = height_ = height;
}

}  // namespace zembrin
