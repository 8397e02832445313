// The real windows of the forms: one top-level widget per open form, with one child widget per
// control the form lists. The widgets show the models; clicks, a closed window and a minimised or
// restored window go back to the models.
#pragma once

#include <QImage>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/qt/qt_control_views.h"
#include "platform/qt/qt_frame_watch.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/window_system.h"

namespace zembrin {

class FormWindow : public QWidget, private ControlViewHost {
 public:
  FormWindow(Form& form, std::function<void()> after_event);
  // Shows what the model holds now.
  void Sync();
  // The user closed the window; by default the form is closed.
  std::function<void(Form&)> OnUserClose;
  // Makes every pixel in the key colour (0x00BBGGRR) see-through, and lets clicks pass there.
  void SetColorKey(std::uint32_t key);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Makes the view of control i (its container's is made already).
  void BuildControl(std::size_t i);
  // The widget of control i, or none while it is not built.
  QWidget* WidgetOf(std::size_t i) const;
  // Whether control i lies wholly under a shown panel (a filled frame after it in the same
  // container), or inside a control that does.
  bool Covered(std::size_t i) const;
  // Applies the window's own properties.
  void ApplyWindow();
  // Builds the controls that may show now and shows what changed in their models; whether
  // anything did.
  bool SyncControls(std::optional<std::size_t> focused);
  // Gives the keyboard focus to the control the window names, once each time it names one.
  void MoveFocus(std::optional<std::size_t> focused);
  void AfterUserEvent() override;
  bool ShowingModels() const override { return syncing_; }
  // Shows the window in its normal state, above others if it is kept above, at its place.
  void ShowNormal();
  // The widget control i stands on: its container's when that is built, else the window.
  QWidget* ParentOf(std::size_t i);
  // Pure red (the program's colour value 255) is see-through on a window with that back colour.
  static constexpr std::uint32_t kSeeThroughKey = 0x0000FF;
  void UpdateSeeThroughMask();
  void PointerMoved();
  QImage last_masked_;
  std::optional<std::uint32_t> color_key_;
  // A see-through window of shapes alone frames an area of the screen: it reaches one pixel
  // beyond the form on every side and draws its shapes around their areas, which stay clear.
  int ring_ = 0;
  // Where the client area goes for the form's place, in pixels.
  QPoint PlaceOfClientArea();
  // Whether the window manager frames the window.
  bool Framed() const;
  // The frame the window manager puts around the window, in pixels.
  struct Edges {
    int left = 0, right = 0, top = 0, bottom = 0;
  };
  Edges FrameInPixels();
  // The part of the window's screen that windows may take, in pixels; empty when unknown.
  QRect WorkArea() const;
  // The size the window takes for `size`: no taller than the work area holds.
  QSize FittingSize(QSize size);
  // Where the client area of a shown window goes when it takes `size`: where it stands, lifted
  // when it would reach below the work area, and back down when it shrinks again.
  QPoint PlaceForSize(QSize size);
  // Tells the form where the window stands, frame included: its client area at
  // `client_on_screen` (screen pixels) when that is known, else where the X server has it.
  void TellWhereItStands(std::optional<QPoint> client_on_screen);
  // The window manager's frame around the window, heard as it moves; 0 for none.
  unsigned long frame_window_ = 0;
  // Whether the window is lower than its form for the work area.
  bool fitted_ = false;
  // Where the window stood before it was lifted, while it is.
  std::optional<QPoint> lifted_from_;
  // The place last given to the window, in pixels.
  bool placed_ = false;
  QPoint place_;
  // Whether a shown see-through window has asked once more for its place since it was mapped.
  bool placed_on_screen_ = false;
  Form& form_;
  std::function<void()> after_event_;
  // In the order of the form's controls: each one's view (none until it is built), the
  // revision it last showed, the index of its container and that index when the container is
  // listed before it.
  static constexpr Revision kNeverApplied = ~Revision{0};
  static constexpr std::size_t kNoParent = ~std::size_t{0};
  std::vector<std::optional<ControlView>> views_;
  std::vector<std::size_t> container_index_;
  std::vector<std::size_t> parent_index_;
  // Set once the window has shown: every control that shows is built, covered or not.
  bool build_all_ = false;
  std::vector<Revision> applied_;
  Revision window_applied_ = kNeverApplied;
  // The see-through mask is built again only after something shown has changed.
  bool mask_outdated_ = true;
  bool syncing_ = false;
  // A window in the colour key: its text is drawn without smoothing.
  bool see_through_ = false;
  bool topmost_ = false;
  bool closing_from_model_ = false;
  std::optional<std::size_t> focused_;
  friend class QtWindowSystem;
};

class QtWindowSystem : public WindowSystem {
 public:
  QtWindowSystem();
  ~QtWindowSystem() override;
  QtWindowSystem(const QtWindowSystem&) = delete;
  QtWindowSystem& operator=(const QtWindowSystem&) = delete;
  WindowId FormOpened(Form& form) override;
  void FormClosed(Form& form) override;
  void FormChanged(Form& form) override;
  int CaptionWidth(const Form& form, const Label& label) override;
  // Brings every window up to date with its model (after an event).
  void SyncAll();
  // The same where any model has changed since the last SyncAll; otherwise nothing (after ticks,
  // most of which change nothing shown).
  void SyncChanged();
  // What a user's close of a form's window does (the main window ends the program).
  void SetCloseHandler(const Form& form, std::function<void(Form&)> handler);
  FormWindow* WindowOf(const Form& form);
  // The window of an open form by the handle the form reports; nullptr for any other window.
  FormWindow* WindowWithHandle(WindowId handle);
  // A window of this process that is no form's: one that took the focus (a message box, a file
  // dialog), remembered after it is gone, or one that exists now.
  bool IsOwnDialog(WindowId window) override;
  // Reads whether the board is full screen; while it is, the shown windows kept above stand in
  // front of it.
  void StayInFrontOfBoard(WindowId board, bool full_screen) override;

 private:
  // Each window kept above, shown and not minimised, stands in front of the board when it is
  // full screen, and no other does.
  void StandInFrontOfBoard();
  void StandInFrontOfBoard(FormWindow& window);
  WindowId board_ = 0;
  bool board_full_screen_ = false;
  // A frame moved: the window it holds tells where it stands.
  void FrameMoved(unsigned long frame, QPoint corner);
  FrameMoves frame_moves_;
  // Whether the window is that of an open form.
  bool ShowsForm(const QWindow* window) const;
  std::set<WindowId> dialogs_;
  QMetaObject::Connection focus_watch_;
  std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
  // The latest revision when every window last began to show its model; 0 when a window has come
  // or gone since.
  Revision synced_ = 0;
  std::map<const Form*, std::function<void(Form&)>> close_handlers_;
};

}  // namespace zembrin
