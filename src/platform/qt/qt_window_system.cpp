#include "platform/qt/qt_window_system.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/qt/qt_caption_width.h"
#include "platform/qt/qt_frame_watch.h"
#include "platform/qt/qt_pixels.h"
#include "platform/qt/qt_stacking.h"

namespace zembrin {

namespace {

int Pixels(int twips) { return WidgetPixels(twips); }

// A control's place and size in twips, in its container.
struct Box {
  int left, top, width, height;
};

Box BoxOf(const ControlEntry& entry) {
  return std::visit([](const auto* c) { return Box{c->Left, c->Top, c->Width, c->Height}; },
                    entry.control);
}

bool Contains(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// The window frame the form asks for.
Qt::WindowFlags FlagsOf(const Form& form) {
  if (form.Border == BorderStyle::None) return Qt::Window | Qt::FramelessWindowHint;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form.MinButton) flags |= Qt::WindowMinimizeButtonHint;
  if (form.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The pixels of `image` not in the key colour, row by row in runs. An empty region would show the
// whole window: a region beside the window, which shows nothing, stands for it.
QRegion ShownRegion(const QImage& image, QRgb key) {
  QRegion shown;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int x = 0;
    while (x < image.width()) {
      while (x < image.width() && row[x] == key) ++x;
      const int run = x;
      while (x < image.width() && row[x] != key) ++x;
      if (x > run) shown += QRect(run, y, x - run, 1);
    }
  }
  return shown.isEmpty() ? QRegion(-1, -1, 1, 1) : shown;
}

}  // namespace

FormWindow::FormWindow(Form& form, std::function<void()> after_event)
    : QWidget(nullptr, FlagsOf(form)),
      form_(form),
      after_event_(std::move(after_event)) {
  setObjectName(Text(form.Name()));
  setAutoFillBackground(true);
  // A window in pure red is a see-through strip over the board: no frame, no task-bar entry,
  // and it never takes the focus.
  if (form.BackColor() == kSeeThroughKey) {
    see_through_ = true;
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
  }
  setMouseTracking(true);
  const std::vector<ControlEntry>& entries = form_.Controls();
  views_.resize(entries.size());
  applied_.assign(entries.size(), kNeverApplied);
  std::map<const Frame*, std::size_t> index_of_frame;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (const auto* frame = std::get_if<Frame*>(&entries[i].control)) index_of_frame[*frame] = i;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto frame = index_of_frame.find(entries[i].parent);
    container_index_.push_back(frame != index_of_frame.end() ? frame->second : kNoParent);
    // A container listed after the control is none of its containers when it is built.
    parent_index_.push_back(container_index_[i] < i ? container_index_[i] : kNoParent);
  }
  // A see-through window's mask is made of what its controls show: they are all there from the
  // start.
  if (see_through_) {
    build_all_ = true;
    for (std::size_t i = 0; i < entries.size(); ++i) BuildControl(i);
  }
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Shown for the first time: the controls hidden under a panel are built now, while the
  // program waits, so that none has to be built the moment the panel goes.
  if (build_all_) return;
  build_all_ = true;
  QTimer::singleShot(0, this, [this] { Sync(); });
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  PointerMoved();
}

void FormWindow::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  PointerMoved();
}

void FormWindow::PointerMoved() {
  form_.MouseMove();
  if (after_event_) after_event_();
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  form_.Click();
  if (after_event_) after_event_();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // A see-through window mapped by the window manager is asked once more for its place: the
  // window manager may have placed it by a position the toolkit gave before it knew the place.
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && see_through_ && placed_ && !placed_on_screen_ &&
        windowHandle()->isExposed()) {
      placed_on_screen_ = true;
      MoveOnScreen(*this, place_);
    }
    // A window the window manager has framed and shown tells where it stands, frame included,
    // and from then on whenever its frame moves.
    if (event->type() == QEvent::Expose && Framed() && windowHandle()->isExposed()) {
      frame_window_ = WatchFrameOf(*this);
      TellWhereItStands(std::nullopt);
    }
    return QWidget::eventFilter(watched, event);
  }
  // The pointer over any control is over the window too. A pointer that jumps onto a control
  // and presses at once may bring no move of its own: its entering and its press count as one.
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseMove || type == QEvent::Enter || type == QEvent::MouseButtonPress) {
    PointerMoved();
  }
  return QWidget::eventFilter(watched, event);
}

void FormWindow::SetColorKey(std::uint32_t key) {
  color_key_ = key;
  ring_ = 0;
  bool only_shapes = !form_.Controls().empty();
  for (const ControlEntry& entry : form_.Controls()) {
    if (!std::holds_alternative<Shape*>(entry.control)) only_shapes = false;
  }
  if (only_shapes) ring_ = 1;
  last_masked_ = QImage();
  mask_outdated_ = true;
  Sync();
}

void FormWindow::UpdateSeeThroughMask() {
  if (!color_key_ || !mask_outdated_) return;
  mask_outdated_ = false;
  // A shape mask of everything that is not in the key colour: no compositor is needed, and clicks
  // pass through the see-through parts. It is set before the window is first shown.
  QImage image(size(), QImage::Format_ARGB32);
  if (image.isNull()) return;
  render(&image, QPoint(), QRegion(),
         QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
  if (image == last_masked_) return;
  last_masked_ = image;
  setMask(ShownRegion(image, ColourOf(*color_key_).rgb()));
}

QWidget* FormWindow::WidgetOf(std::size_t i) const {
  return i < views_.size() && views_[i] ? zembrin::WidgetOf(*views_[i]) : nullptr;
}

QWidget* FormWindow::ParentOf(std::size_t i) {
  QWidget* container = WidgetOf(container_index_[i]);
  return container != nullptr ? container : this;
}

void FormWindow::AfterUserEvent() {
  if (after_event_) after_event_();
}

bool FormWindow::Covered(std::size_t i) const {
  const std::vector<ControlEntry>& entries = form_.Controls();
  if (parent_index_[i] != kNoParent && Covered(parent_index_[i])) return true;
  const Box box = BoxOf(entries[i]);
  for (std::size_t j = i + 1; j < entries.size(); ++j) {
    const auto* frame = std::get_if<Frame*>(&entries[j].control);
    if (frame == nullptr || entries[j].parent != entries[i].parent) continue;
    if ((*frame)->Visible && (*frame)->Filled && Contains(BoxOf(entries[j]), box)) return true;
  }
  return false;
}

void FormWindow::BuildControl(std::size_t i) {
  const ControlEntry& entry = form_.Controls()[i];
  QWidget* parent = ParentOf(i);
  views_[i] = MakeView(entry.control, ViewSite{parent, this, this});
  QWidget* widget = WidgetOf(i);
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
  widget->setObjectName(Text(entry.name));
  // Above the controls before it and below those after it, whenever it is built.
  QWidget* above = nullptr;
  for (std::size_t j = i + 1; j < views_.size() && above == nullptr; ++j) {
    QWidget* later = WidgetOf(j);
    if (later != nullptr && later->parentWidget() == parent) above = later;
  }
  if (above != nullptr) {
    widget->stackUnder(above);
  } else {
    widget->raise();
  }
}

void FormWindow::ApplyWindow() {
  setWindowTitle(Text(form_.Caption));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ColourOf(form_.BackColor()));
  setPalette(palette);
  const QSize size = FittingSize(
      QSize(Pixels(form_.GivenWidth()) + 2 * ring_, Pixels(form_.GivenHeight()) + 2 * ring_));
  // A window kept lower than its form for the work area still counts at its form's height.
  fitted_ = size.height() != Pixels(form_.GivenHeight()) + 2 * ring_;
  // A shown window whose size changes stays where it stands, unless it would then reach below
  // the screen. The toolkit asks for the new size together with the place it believes the window
  // has, which is what the window manager last told it, and one window manager (icewm) tells a
  // place below the real one: the toolkit learns the place from the X server first.
  if (isVisible() && size != this->size() && windowHandle() != nullptr) {
    setGeometry(QRect(PlaceForSize(size), this->size()));
  }
  // A window without a maximise button keeps the size its form gives it: the window manager is
  // told so, for some (openbox) offer to maximise any window whose size may change.
  if (form_.Border == BorderStyle::FixedSingle ||
      (form_.Border == BorderStyle::Sizable && !form_.MaxButton)) {
    setFixedSize(size);
  } else {
    resize(size);
  }
  // The window goes where the form puts it only when that place changed, so a window the user
  // moved stays where it is. The place comes after the size: a window manager tells the frame it
  // will put around a window not shown yet by the size hints the window has then.
  const QPoint place = PlaceOfClientArea();
  if (!placed_ || place != place_) {
    placed_ = true;
    place_ = place;
    if (windowHandle() != nullptr && isVisible()) {
      windowHandle()->setPosition(place);
      const double ratio = ScreenPixelRatio();
      TellWhereItStands(QPoint(static_cast<int>(std::lround(place.x() * ratio)),
                               static_cast<int>(std::lround(place.y() * ratio))));
    } else {
      move(place);
    }
  } else if (isVisible()) {
    TellWhereItStands(std::nullopt);
  }
  if (form_.Topmost() != topmost_) {
    topmost_ = form_.Topmost();
    KeepAbove(*this, topmost_);
  }
}

bool FormWindow::Framed() const { return !see_through_ && form_.Border != BorderStyle::None; }

FormWindow::Edges FormWindow::FrameInPixels() {
  const FrameExtents frame = FrameOf(*this);
  const double ratio = ScreenPixelRatio();
  auto pixels = [ratio](int device) { return static_cast<int>(std::lround(device / ratio)); };
  return {pixels(frame.left), pixels(frame.right), pixels(frame.top), pixels(frame.bottom)};
}

QPoint FormWindow::PlaceOfClientArea() {
  QPoint place(Pixels(form_.GivenLeft()) - ring_, Pixels(form_.GivenTop()) - ring_);
  if (!Framed()) return place;
  // A framed window stands by its frame: the frame's top edge at the form's top and its right edge
  // at the form's right edge, so a window at the right edge of the screen stands there whole. The
  // client area keeps the form's size inside it; the frame adds to the left and below. A window
  // centred across or down has its frame added evenly on both sides.
  const Edges frame = FrameInPixels();
  const int x = form_.CentredAcross ? (frame.left - frame.right) / 2 : -frame.right;
  const int y = form_.CentredDown ? (frame.top - frame.bottom) / 2 : frame.top;
  return place + QPoint(x, y);
}

QRect FormWindow::WorkArea() const {
  const QScreen* on = screen();
  return on != nullptr ? on->availableGeometry() : QRect();
}

QSize FormWindow::FittingSize(QSize size) {
  // A framed window never grows taller than the screen's work area holds, frame and all: every
  // window manager would move its title bar above the screen or shrink it in its own way. A window
  // not shown yet is shown at its size.
  const QRect area = WorkArea();
  if (!Framed() || !isVisible() || area.isEmpty()) return size;
  const Edges frame = FrameInPixels();
  const int most = area.height() - frame.top - frame.bottom;
  if (most > 0 && size.height() > most) size.setHeight(most);
  return size;
}

QPoint FormWindow::PlaceForSize(QSize size) {
  const QPoint device = ClientAreaOnScreen(*this);
  const double ratio = ScreenPixelRatio();
  QPoint here(static_cast<int>(std::lround(device.x() / ratio)),
              static_cast<int>(std::lround(device.y() / ratio)));
  // Lifted to show it whole when it grew, it goes back down when it shrinks, unless it was moved
  // aside meanwhile.
  if (size.height() < height() && lifted_from_) {
    const QPoint from = *lifted_from_;
    lifted_from_.reset();
    return here.x() == from.x() ? from : here;
  }
  // Growing below the work area, it is lifted as far as it must, never its title bar above it.
  const QRect area = WorkArea();
  if (!Framed() || area.isEmpty()) return here;
  const Edges frame = FrameInPixels();
  const int below = here.y() + size.height() + frame.bottom - (area.y() + area.height());
  if (below > 0) {
    if (!lifted_from_) lifted_from_ = here;
    here.setY(std::max(area.y() + frame.top, here.y() - below));
  }
  return here;
}

void FormWindow::TellWhereItStands(std::optional<QPoint> client_on_screen) {
  // A window without a frame stands where the program puts it, and no user moves it: the
  // program's own see-through strips keep the place and size their forms give.
  if (!Framed() || windowHandle() == nullptr) return;
  const double ratio = ScreenPixelRatio();
  auto device = [ratio](int pixels) { return static_cast<int>(std::lround(pixels * ratio)); };
  // The client area where it is known to go, or where the X server has it.
  const QPoint client = client_on_screen ? *client_on_screen : ClientAreaOnScreen(*this);
  const FrameExtents frame = FrameOf(*this);
  const int client_width = device(width());
  const int client_height = fitted_ ? form_.GivenHeight() / kTwipsPerPixel : device(height());
  form_.StandsAt((client.x() - frame.left) * kTwipsPerPixel,
                 (client.y() - frame.top) * kTwipsPerPixel,
                 (client_width + frame.left + frame.right) * kTwipsPerPixel,
                 (client_height + frame.top + frame.bottom) * kTwipsPerPixel);
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible()) TellWhereItStands(std::nullopt);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isVisible()) TellWhereItStands(std::nullopt);
}

void FormWindow::Sync() {
  syncing_ = true;
  bool changed = false;
  // Only what changed since the last sync is applied: the window itself, then each control.
  const Revision window_revision = form_.Revised();
  if (window_revision != window_applied_) {
    window_applied_ = window_revision;
    ApplyWindow();
    changed = true;
  }
  const std::optional<std::size_t> focused =
      form_.Visible() ? form_.FocusedIndex() : std::nullopt;
  // A window about to show asks to be mapped first, and its controls are made while the window
  // manager frames it; they all show in its first paint. A see-through window does not: its mask
  // comes from its controls and must be there before it maps.
  const bool minimised = form_.State() == WindowState::Minimized;
  if (form_.Visible() && !minimised && !isVisible() && !see_through_) ShowNormal();
  if (SyncControls(focused)) changed = true;
  if (changed) mask_outdated_ = true;
  UpdateSeeThroughMask();
  if (form_.Visible()) {
    if (minimised && !isMinimized()) {
      StandInFrontOf(*this, 0);
      showMinimized();
    } else if (!minimised && (isMinimized() || !isVisible())) {
      ShowNormal();
    }
  } else if (isVisible()) {
    StandInFrontOf(*this, 0);
    hide();
  }
  MoveFocus(focused);
  syncing_ = false;
}

bool FormWindow::SyncControls(std::optional<std::size_t> focused) {
  const std::vector<ControlEntry>& entries = form_.Controls();
  // A window not shown yet shows no control, and a control wholly under a panel shows nothing:
  // they are built once the window has shown, or as soon as they could show. A hidden control,
  // or one in a container not built, is built the first time it shows; one that never shows
  // never is.
  const bool shown = form_.Visible() || isVisible();
  const ViewLook look{font(), !see_through_, ring_};
  bool changed = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!views_[i]) {
      const bool container_built =
          parent_index_[i] == kNoParent || views_[parent_index_[i]].has_value();
      const bool wanted = focused == i || ShownInContainer(entries[i].control);
      if (!container_built || !wanted) continue;
      if (!build_all_ && focused != i && (!shown || Covered(i))) continue;
      BuildControl(i);
    }
    const Revision revision = RevisionOf(entries[i]);
    if (revision == applied_[i]) continue;
    applied_[i] = revision;
    ShowModel(*views_[i], look);
    changed = true;
  }
  return changed;
}

void FormWindow::MoveFocus(std::optional<std::size_t> focused) {
  // The window moves the keyboard focus to the control it names, once each time it names one.
  if (focused == focused_) return;
  focused_ = focused;
  if (QWidget* widget = focused ? WidgetOf(*focused) : nullptr) {
    activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
  }
}

void FormWindow::ShowNormal() {
  const bool was_hidden = !isVisible();
  if (was_hidden && Framed() && !form_.MinButton && !form_.MaxButton) {
    RefuseMinimiseAndMaximise(*this);
  }
  showNormal();
  if (was_hidden && windowHandle() != nullptr) {
    placed_on_screen_ = false;
    windowHandle()->installEventFilter(this);
  }
  // The window manager may forget the state of a window it no longer manages, and may place a
  // window it maps by its own rule: the window asks again for its state and its place.
  if (was_hidden && topmost_) KeepAbove(*this, true);
  if (was_hidden && placed_ && windowHandle() != nullptr) windowHandle()->setPosition(place_);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (closing_from_model_) {
    event->accept();
    return;
  }
  event->ignore();
  if (OnUserClose) {
    OnUserClose(form_);
  } else {
    form_.Close();
  }
  if (after_event_) after_event_();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || syncing_) return;
  if (isMinimized()) AfterMinimisedByWindowManager(*this);
  // A framed window without a minimise button that the window manager minimised all the same (at
  // another program's request, or by a window manager that offers the button to every window) is
  // shown again: the program waits on it, and nothing else would bring it back.
  if (isMinimized() && Framed() && !form_.MinButton) {
    QTimer::singleShot(0, this, [this] {
      if (isMinimized() && form_.Visible() && form_.State() != WindowState::Minimized) {
        ShowNormal();
      }
    });
    return;
  }
  form_.SetState(isMinimized() ? WindowState::Minimized : WindowState::Normal);
  if (after_event_) after_event_();
}

QtWindowSystem::QtWindowSystem()
    : frame_moves_([this](unsigned long frame, QPoint corner) { FrameMoved(frame, corner); }) {
  // A window's frame moved by the window manager (the user drags it) tells where it stands.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    app->installNativeEventFilter(&frame_moves_);
  }
  // Every window of this process that takes the focus and shows no form is a dialog of the
  // program; its handle is kept, since the window manager may name it active after it is gone.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    focus_watch_ =
        QObject::connect(app, &QGuiApplication::focusWindowChanged, [this](QWindow* window) {
          if (window != nullptr && !ShowsForm(window)) {
            dialogs_.insert(static_cast<WindowId>(window->winId()));
          }
        });
  }
}

QtWindowSystem::~QtWindowSystem() {
  QObject::disconnect(focus_watch_);
  if (QCoreApplication* app = QCoreApplication::instance()) {
    app->removeNativeEventFilter(&frame_moves_);
  }
}

void QtWindowSystem::FrameMoved(unsigned long frame, QPoint corner) {
  for (auto& [form, window] : windows_) {
    if (window->frame_window_ != frame || !window->isVisible()) continue;
    const FrameExtents extents = FrameOf(*window);
    window->TellWhereItStands(corner + QPoint(extents.left, extents.top));
  }
}

bool QtWindowSystem::ShowsForm(const QWindow* window) const {
  for (const auto& [form, form_window] : windows_) {
    if (form_window->windowHandle() == window) return true;
  }
  return false;
}

bool QtWindowSystem::IsOwnDialog(WindowId window) {
  if (window == 0) return false;
  if (dialogs_.count(window) > 0) return true;
  for (QWindow* own : QGuiApplication::topLevelWindows()) {
    if (own->handle() != nullptr && static_cast<WindowId>(own->winId()) == window &&
        !ShowsForm(own)) {
      dialogs_.insert(window);
      return true;
    }
  }
  return false;
}

WindowId QtWindowSystem::FormOpened(Form& form) {
  auto window = std::make_unique<FormWindow>(form, [this] { SyncAll(); });
  auto handler = close_handlers_.find(&form);
  if (handler != close_handlers_.end()) window->OnUserClose = handler->second;
  const WindowId id = static_cast<WindowId>(window->winId());
  windows_[&form] = std::move(window);
  synced_ = 0;
  return id;
}

void QtWindowSystem::FormClosed(Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  it->second->closing_from_model_ = true;
  it->second->close();
  it->second.release()->deleteLater();
  windows_.erase(it);
  synced_ = 0;
}

void QtWindowSystem::FormChanged(Form& form) {
  if (FormWindow* window = WindowOf(form)) {
    window->Sync();
    StandInFrontOfBoard(*window);
  }
}

int QtWindowSystem::CaptionWidth(const Form& form, const Label& label) {
  // Text on a see-through window is drawn without smoothing, as its window paints it.
  const bool smooth = form.BackColor() != FormWindow::kSeeThroughKey;
  return WidgetTwips(CaptionPixels(label, smooth));
}

void QtWindowSystem::SyncAll() {
  synced_ = LatestRevision();
  for (auto& [form, window] : windows_) window->Sync();
  StandInFrontOfBoard();
}

void QtWindowSystem::StayInFrontOfBoard(WindowId board, bool full_screen) {
  board_ = board;
  board_full_screen_ = board != 0 && full_screen;
  StandInFrontOfBoard();
  // Asked once a second: a window the window manager left below the board is brought in front.
  if (board_full_screen_) {
    for (auto& [form, window] : windows_) KeepInFrontOfBoard(*window);
  }
}

void QtWindowSystem::StandInFrontOfBoard() {
  for (auto& [form, window] : windows_) StandInFrontOfBoard(*window);
}

void QtWindowSystem::StandInFrontOfBoard(FormWindow& window) {
  const bool in_front = window.topmost_ && window.isVisible() && !window.isMinimized();
  StandInFrontOf(window, in_front && board_full_screen_ ? board_ : 0);
}

void QtWindowSystem::SyncChanged() {
  if (synced_ != 0 && synced_ == LatestRevision()) return;
  SyncAll();
}

void QtWindowSystem::SetCloseHandler(const Form& form, std::function<void(Form&)> handler) {
  close_handlers_[&form] = handler;
  if (FormWindow* window = WindowOf(form)) window->OnUserClose = std::move(handler);
}

FormWindow* QtWindowSystem::WindowOf(const Form& form) {
  auto it = windows_.find(&form);
  return it != windows_.end() ? it->second.get() : nullptr;
}

FormWindow* QtWindowSystem::WindowWithHandle(WindowId handle) {
  for (auto& [form, window] : windows_) {
    if (handle != 0 && form->Handle() == handle) return window.get();
  }
  return nullptr;
}

}  // namespace zembrin
