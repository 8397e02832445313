// A window model: position and size in twips, visibility, back colour, topmost and window state,
// and the open/closed lifecycle of side windows.
//
// A side window is closed until it is first shown or placed; opening runs its load steps. Asking a
// closed window whether it is visible, or for its handle, never opens it. Closing an open window
// runs its close steps and discards its controls (they return to their design state); closing a
// closed window does nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/revision.h"
#include "platform/toolkit/window_system.h"

namespace zembrin {

constexpr int kTwipsPerPixel = 15;

enum class WindowState { Normal, Minimized, Maximized };

// The window's frame: none, a fixed single line, or a frame the user can size.
enum class BorderStyle { None, FixedSingle, Sizable };

// The controls a window shows, for its view: in the order they stack, the last one on top, each
// on the window itself or on one of its frames. Each is one of the kinds of control a window has.
using ControlRef = std::variant<Button*, Label*, Frame*, OptionButton*, TextBox*, CheckBox*,
                                OptionList*, PictureBox*, Shape*>;
struct ControlEntry {
  std::string name;
  ControlRef control;
  const Frame* parent;
};
// The highest revision of what the control shows.
Revision RevisionOf(const ControlEntry& entry);

class Form {
 public:
  explicit Form(std::string name) : name_(std::move(name)) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  Shown<std::string> Caption;
  // The frame as designed, with or without its minimise and maximise buttons.
  BorderStyle Border = BorderStyle::Sizable;
  bool MinButton = true;
  bool MaxButton = true;
  // How the frame the window manager adds stands around the window's place: a window stands by
  // its frame's top and right edges, so one at the right edge of the screen stays whole there;
  // a window centred on the screen across or down keeps its centre there, frame included.
  bool CentredAcross = false;
  bool CentredDown = false;
  // The highest revision of what the window itself shows (not its controls): caption, geometry,
  // visibility, colour, topmost and state.
  Revision Revised() const { return std::max(revision_, Caption.revision()); }

  // The real window behind the form, when there is one.
  void AttachWindowSystem(WindowSystem* system) { window_system_ = system; }
  // Tells the real window that what the form shows has changed.
  void Changed();
  const std::vector<ControlEntry>& Controls() const { return controls_; }
  // The control that has the keyboard focus, when the window says.
  virtual const void* FocusedControl() const { return nullptr; }
  // Where the focused control stands in Controls(), when the window names one it lists.
  std::optional<std::size_t> FocusedIndex() const;
  bool IsOpen() const { return open_; }
  // Opens the window when it is closed (its load steps run), then makes it visible.
  void Show();
  // Hides an open window; a closed one stays closed.
  void Hide();
  // Opens the window when it is closed, without showing it.
  void Open();
  // Runs the close steps of an open window and discards its controls.
  void Close();
  // False for a closed window; never opens it.
  bool Visible() const { return open_ && visible_; }
  // 0 for a closed window; never opens it.
  std::uint64_t Handle() const { return open_ ? handle_ : 0; }

  // Geometry in twips. Setting a value opens a closed window and places or sizes the window by
  // it; reading does not open one. A read gives where the window stands: once its real window has
  // told its bounds (StandsAt), those, frame included, wherever the window manager or the user has
  // put it; while it has told none since it was opened or since a value set here changed (a
  // window not shown yet, a window without a real one), the values set.
  int Left() const { return stands_ ? stands_->left : left_; }
  int Top() const { return stands_ ? stands_->top : top_; }
  int Width() const { return stands_ ? stands_->width : width_; }
  int Height() const { return stands_ ? stands_->height : height_; }
  void SetLeft(int twips);
  void SetTop(int twips);
  void SetWidth(int twips);
  void SetHeight(int twips);
  // The values set, which the real window applies: it stands by them as its window system's
  // frame allows (a frame added around the size set), and stays where the user moved it until a
  // place set here changes.
  int GivenLeft() const { return left_; }
  int GivenTop() const { return top_; }
  int GivenWidth() const { return width_; }
  int GivenHeight() const { return height_; }
  // The real window tells where it stands on the screen: its outer bounds in twips, frame
  // included. Nothing the window shows changes by it.
  void StandsAt(int left, int top, int width, int height) {
    stands_ = Standing{left, top, width, height};
  }

  std::uint32_t BackColor() const { return back_color_; }
  void SetBackColor(std::uint32_t rgb) {
    Set(back_color_, rgb);
    Changed();
  }
  bool Topmost() const { return topmost_; }
  void SetTopmost(bool on) {
    Set(topmost_, on);
    Changed();
  }
  WindowState State() const { return state_; }
  // Setting a new state runs the window's resize steps.
  void SetState(WindowState state);
  // The pointer moved over the window.
  virtual void MouseMove() {}
  // The user clicked the window itself, not one of its controls.
  virtual void Click() {}

 protected:
  // The window's own load, close and resize steps.
  virtual void OnLoad() {}
  virtual void OnUnload() {}
  virtual void OnResize() {}
  // Puts the controls back into their design state (when the window is closed).
  virtual void ResetControls() {}
  // A label that sizes itself takes the width its caption shows in on the real window; without
  // one it keeps its width.
  void FitCaption(Label& label);
  // The design geometry, restored when the window is closed.
  void SetDesignBounds(int left, int top, int width, int height);
  // Lists a control of one of the kinds a window has.
  template <class C>
  void AddControl(C& c, std::string name, const Frame* parent = nullptr) {
    controls_.push_back({std::move(name), ControlRef(&c), parent});
  }

 private:
  // Writes a window property, stamping the window with a new revision when the value changes.
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    revision_ = NextRevision();
  }
  // Sets a value of the place or size: a changed one counts until the real window tells again.
  void SetGeometry(int& field, int twips) {
    Open();
    if (field != twips) stands_.reset();
    Set(field, twips);
    Changed();
  }
  std::string name_;
  Revision revision_ = 0;
  WindowSystem* window_system_ = nullptr;
  std::vector<ControlEntry> controls_;
  bool open_ = false;
  bool visible_ = false;
  bool loading_ = false;
  std::uint64_t handle_ = 0;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  struct Standing {
    int left, top, width, height;
  };
  std::optional<Standing> stands_;
  int design_left_ = 0, design_top_ = 0, design_width_ = 0, design_height_ = 0;
  std::uint32_t back_color_ = 0;
  bool topmost_ = false;
  WindowState state_ = WindowState::Normal;
};

// MakeTopmost: the window stays on top of all others.
inline void MakeTopmost(Form& form) { form.SetTopmost(true); }

}  // namespace zembrin
