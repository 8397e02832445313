#include "platform/qt/qt_window_system.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_caption_width.h"
#include "platform/qt/qt_flat_widgets.h"
#include "platform/qt/qt_pixels.h"
#include "platform/qt/qt_shape_widget.h"
#include "platform/qt/qt_stacking.h"

namespace zembrin {

namespace {

// Runs a handler when the left button is pressed on a widget.
class ClickFilter : public QObject {
 public:
  ClickFilter(QObject* parent, std::function<void()> handler)
      : QObject(parent), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && handler_) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

int Pixels(int twips) { return WidgetPixels(twips); }

QColor ColourOf(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.c_str()); }

void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

// The pixmap of a picture. An opaque picture's pixmap is drawn from the picture's own pixels,
// which it holds while it lives; one with see-through pixels is converted.
QPixmap PixmapOf(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width * picture.height)) {
    return QPixmap();
  }
  const bool opaque = std::all_of(picture.pixels.begin(), picture.pixels.end(),
                                  [](std::uint32_t p) { return (p >> 24) == 0xFF; });
  if (!opaque) {
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                       picture.height, picture.width * 4, QImage::Format_ARGB32);
    return ScreenPixmap(image.copy());
  }
  using Held = std::shared_ptr<const std::vector<std::uint32_t>>;
  auto* held = new Held(picture.pixels.Shared());
  const QImage image(
      reinterpret_cast<const uchar*>((*held)->data()), picture.width, picture.height,
      picture.width * 4, QImage::Format_RGB32, [](void* info) { delete static_cast<Held*>(info); },
      held);
  return ScreenPixmap(image);
}

// Whether a control shows when its container does (an option button always does).
bool ShownInContainer(const ControlEntry& entry) {
  switch (entry.kind) {
    case ControlKind::Button:
      return static_cast<const Button*>(entry.control)->Visible;
    case ControlKind::Label:
      return static_cast<const Label*>(entry.control)->Visible;
    case ControlKind::Frame:
      return static_cast<const Frame*>(entry.control)->Visible;
    case ControlKind::Option:
      return true;
    case ControlKind::Text:
      return static_cast<const TextBox*>(entry.control)->Visible;
    case ControlKind::Check:
      return static_cast<const CheckBox*>(entry.control)->Visible;
    case ControlKind::List:
      return static_cast<const OptionList*>(entry.control)->Visible;
    case ControlKind::Picture:
      return static_cast<const PictureBox*>(entry.control)->visible;
    case ControlKind::Shape:
      return static_cast<const Shape*>(entry.control)->Visible;
  }
  return true;
}

// A control's place and size in twips, in its container.
struct Box {
  int left, top, width, height;
};

template <class C>
Box BoxOfControl(const void* control) {
  const auto* c = static_cast<const C*>(control);
  return {c->Left, c->Top, c->Width, c->Height};
}

Box BoxOf(const ControlEntry& entry) {
  switch (entry.kind) {
    case ControlKind::Button:
      return BoxOfControl<Button>(entry.control);
    case ControlKind::Label:
      return BoxOfControl<Label>(entry.control);
    case ControlKind::Frame:
      return BoxOfControl<Frame>(entry.control);
    case ControlKind::Option:
      return BoxOfControl<OptionButton>(entry.control);
    case ControlKind::Text:
      return BoxOfControl<TextBox>(entry.control);
    case ControlKind::Check:
      return BoxOfControl<CheckBox>(entry.control);
    case ControlKind::List:
      return BoxOfControl<OptionList>(entry.control);
    case ControlKind::Picture:
      return BoxOfControl<PictureBox>(entry.control);
    case ControlKind::Shape:
      return BoxOfControl<Shape>(entry.control);
  }
  return {};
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

Qt::Alignment AlignmentOf(Align align) {
  switch (align) {
    case Align::Right:
      return Qt::AlignRight;
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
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
  views_.assign(entries.size(), nullptr);
  applied_.assign(entries.size(), kNeverApplied);
  std::map<const void*, std::size_t> index_of;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    index_of[entries[i].control] = i;
    auto parent = index_of.find(entries[i].parent);
    parent_index_.push_back(parent != index_of.end() ? parent->second : kNoParent);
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
    if (entry.kind != ControlKind::Shape) only_shapes = false;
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

QWidget* FormWindow::ParentOf(const ControlEntry& entry) {
  if (entry.parent == nullptr) return this;
  auto it = widgets_.find(entry.parent);
  return it != widgets_.end() ? it->second : this;
}

bool FormWindow::Covered(std::size_t i) const {
  const std::vector<ControlEntry>& entries = form_.Controls();
  if (parent_index_[i] != kNoParent && Covered(parent_index_[i])) return true;
  const Box box = BoxOf(entries[i]);
  for (std::size_t j = i + 1; j < entries.size(); ++j) {
    if (entries[j].kind != ControlKind::Frame || entries[j].parent != entries[i].parent) continue;
    const auto* frame = static_cast<const Frame*>(entries[j].control);
    if (frame->Visible && frame->Filled && Contains(BoxOf(entries[j]), box)) return true;
  }
  return false;
}

void FormWindow::BuildControl(std::size_t i) {
  const ControlEntry& entry = form_.Controls()[i];
  {
    QWidget* parent = ParentOf(entry);
    QWidget* widget = nullptr;
    switch (entry.kind) {
      case ControlKind::Button: {
        auto* model = static_cast<Button*>(entry.control);
        auto* button = new FlatButton(parent);
        QObject::connect(button, &QPushButton::clicked, this, [this, model] {
          model->Click();
          if (after_event_) after_event_();
        });
        widget = button;
        break;
      }
      case ControlKind::Label:
        widget = new QLabel(parent);
        break;
      case ControlKind::Frame: {
        auto* frame = new FlatFrame(parent);
        frame->setAutoFillBackground(true);
        widget = frame;
        break;
      }
      case ControlKind::Option: {
        auto* model = static_cast<OptionButton*>(entry.control);
        auto* option = new QRadioButton(parent);
        option->setAutoExclusive(false);
        QObject::connect(option, &QRadioButton::clicked, this, [this, model] {
          model->SetValue(true);
          if (after_event_) after_event_();
        });
        widget = option;
        break;
      }
      case ControlKind::Text: {
        auto* model = static_cast<TextBox*>(entry.control);
        if (model->MultiLine) {
          auto* edit = new QPlainTextEdit(parent);
          QObject::connect(edit, &QPlainTextEdit::textChanged, this, [this, model, edit] {
            if (syncing_) return;
            model->SetText(edit->toPlainText().toStdString());
            if (after_event_) after_event_();
          });
          widget = edit;
        } else {
          auto* edit = new QLineEdit(parent);
          QObject::connect(edit, &QLineEdit::textEdited, this, [this, model](const QString& t) {
            model->SetText(t.toStdString());
            if (after_event_) after_event_();
          });
          QObject::connect(edit, &QLineEdit::returnPressed, this, [this, model] {
            if (model->OnKeyDown) model->OnKeyDown(13);
            if (after_event_) after_event_();
          });
          widget = edit;
        }
        widget->installEventFilter(new ClickFilter(widget, [this, model] {
          if (model->OnClick) model->OnClick();
          if (after_event_) after_event_();
        }));
        break;
      }
      case ControlKind::Check: {
        auto* model = static_cast<CheckBox*>(entry.control);
        auto* check = new QCheckBox(parent);
        QObject::connect(check, &QCheckBox::clicked, this, [this, model](bool on) {
          model->SetValue(on ? 1 : 0);
          if (after_event_) after_event_();
        });
        widget = check;
        break;
      }
      case ControlKind::List: {
        auto* model = static_cast<OptionList*>(entry.control);
        auto* list = new QListWidget(parent);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(list, &QListWidget::currentRowChanged, this, [this, model](int index) {
          if (syncing_) return;
          model->SetListIndex(index);
          if (after_event_) after_event_();
        });
        widget = list;
        break;
      }
      case ControlKind::Picture:
        widget = new QLabel(parent);
        break;
      case ControlKind::Shape:
        widget = new ShapeWidget(parent);
        break;
    }
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    widget->setObjectName(Text(entry.name));
    // Above the controls before it and below those after it, whenever it is built.
    QWidget* above = nullptr;
    for (std::size_t j = i + 1; j < views_.size() && above == nullptr; ++j) {
      if (views_[j] != nullptr && views_[j]->parentWidget() == parent) above = views_[j];
    }
    if (above != nullptr) {
      widget->stackUnder(above);
    } else {
      widget->raise();
    }
    widgets_[entry.control] = widget;
    views_[i] = widget;
  }
}

void FormWindow::ApplyWindow() {
  setWindowTitle(Text(form_.Caption));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ColourOf(form_.BackColor()));
  setPalette(palette);
  // The window goes where the form puts it only when that place changed, so a window the user
  // moved stays where it is.
  const QPoint place = PlaceOfClientArea();
  if (!placed_ || place != place_) {
    placed_ = true;
    place_ = place;
    if (windowHandle() != nullptr && isVisible()) {
      windowHandle()->setPosition(place);
    } else {
      move(place);
    }
  }
  const QSize size(Pixels(form_.Width()) + 2 * ring_, Pixels(form_.Height()) + 2 * ring_);
  // A shown window whose size changes stays where it stands. The toolkit asks for the new size
  // together with the place it believes the window has, which is what the window manager last
  // told it, and one window manager (icewm) tells a place below the real one: the toolkit learns
  // the place from the X server first.
  if (isVisible() && size != this->size() && windowHandle() != nullptr) {
    const QPoint here = ClientAreaOnScreen(*this);
    const double ratio = ScreenPixelRatio();
    setGeometry(QRect(QPoint(static_cast<int>(std::lround(here.x() / ratio)),
                             static_cast<int>(std::lround(here.y() / ratio))),
                      this->size()));
  }
  if (form_.Border == BorderStyle::FixedSingle) {
    setFixedSize(size);
  } else {
    resize(size);
  }
  if (form_.Topmost() != topmost_) {
    topmost_ = form_.Topmost();
    KeepAbove(*this, topmost_);
  }
}

QPoint FormWindow::PlaceOfClientArea() {
  QPoint place(Pixels(form_.Left()) - ring_, Pixels(form_.Top()) - ring_);
  if (see_through_ || form_.Border == BorderStyle::None) return place;
  // A framed window stands by its frame: the frame's top edge at the form's top and its right edge
  // at the form's right edge, so a window at the right edge of the screen stands there whole. The
  // client area keeps the form's size inside it; the frame adds to the left and below.
  const FrameExtents frame = FrameOf(*this);
  const double ratio = ScreenPixelRatio();
  return place + QPoint(-static_cast<int>(std::lround(frame.right / ratio)),
                        static_cast<int>(std::lround(frame.top / ratio)));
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
  const std::vector<ControlEntry>& entries = form_.Controls();
  const void* focused = form_.Visible() ? form_.FocusedControl() : nullptr;
  // A window not shown yet shows no control, and a control wholly under a panel shows nothing:
  // they are built once the window has shown, or as soon as they could show. A hidden control,
  // or one in a container not built, is built the first time it shows; one that never shows
  // never is.
  const bool shown = form_.Visible() || isVisible();
  // A window about to show asks to be mapped first, and its controls are made while the window
  // manager frames it; they all show in its first paint. A see-through window does not: its mask
  // comes from its controls and must be there before it maps.
  const bool minimised = form_.State() == WindowState::Minimized;
  if (form_.Visible() && !minimised && !isVisible() && !see_through_) ShowNormal();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (views_[i] == nullptr) {
      const bool container_built =
          parent_index_[i] == kNoParent || views_[parent_index_[i]] != nullptr;
      const bool wanted = entries[i].control == focused || ShownInContainer(entries[i]);
      if (!container_built || !wanted) continue;
      if (!build_all_ && entries[i].control != focused && (!shown || Covered(i))) continue;
      BuildControl(i);
    }
    const Revision revision = RevisionOf(entries[i]);
    if (revision == applied_[i]) continue;
    applied_[i] = revision;
    Apply(entries[i], views_[i]);
    changed = true;
  }
  if (changed) mask_outdated_ = true;
  UpdateSeeThroughMask();
  if (form_.Visible()) {
    if (minimised && !isMinimized()) {
      showMinimized();
    } else if (!minimised && (isMinimized() || !isVisible())) {
      ShowNormal();
    }
  } else if (isVisible()) {
    hide();
  }
  // The window moves the keyboard focus to the control it names, once each time it names one.
  if (focused != focused_) {
    focused_ = focused;
    auto it = widgets_.find(focused);
    if (it != widgets_.end()) {
      activateWindow();
      it->second->setFocus(Qt::OtherFocusReason);
    }
  }
  syncing_ = false;
}

void FormWindow::ShowNormal() {
  const bool was_hidden = !isVisible();
  showNormal();
  if (was_hidden && see_through_ && windowHandle() != nullptr) {
    placed_on_screen_ = false;
    windowHandle()->installEventFilter(this);
  }
  // The window manager may forget the state of a window it no longer manages, and may place a
  // window it maps by its own rule: the window asks again for its state and its place.
  if (was_hidden && topmost_) KeepAbove(*this, true);
  if (was_hidden && placed_ && windowHandle() != nullptr) windowHandle()->setPosition(place_);
}

void FormWindow::Apply(const ControlEntry& entry, QWidget* widget) {
  switch (entry.kind) {
    case ControlKind::Button: {
      const auto* b = static_cast<const Button*>(entry.control);
      auto* button = static_cast<FlatButton*>(widget);
      button->setText(Text(b->Caption));
      // Pictures compare by their key: a button's icon and style are set again only when
      // they change.
      const QString key = Text(b->picture->key);
      if (button->property("pictureKey").toString() != key || key.isEmpty()) {
        const QPixmap pixmap = PixmapOf(b->picture);
        button->setIcon(QIcon(pixmap));
        if (!pixmap.isNull()) button->setIconSize(pixmap.size());
        button->setProperty("pictureKey", key);
      }
      Place(button, b->Left, b->Top, b->Width, b->Height);
      button->setFont(ScreenFont(font(), b->FontSize, b->Bold, !see_through_));
      button->SetFill(ColourOf(b->BackColor));
      button->setVisible(b->Visible);
      break;
    }
    case ControlKind::Label: {
      const auto* l = static_cast<const Label*>(entry.control);
      auto* label = static_cast<QLabel*>(widget);
      label->setText(Text(l->Caption));
      label->setFont(LabelFont(*l, !see_through_));
      QPalette p = label->palette();
      p.setColor(QPalette::WindowText, ColourOf(l->ForeColor));
      p.setColor(QPalette::Window, ColourOf(l->BackColor));
      label->setPalette(p);
      label->setAutoFillBackground(l->Opaque);
      // The text starts at the top, as the program places it; a label that sizes itself keeps
      // its caption on one line, as wide as it needs.
      label->setAlignment(AlignmentOf(l->Alignment) | Qt::AlignTop);
      label->setWordWrap(!l->AutoSize);
      Place(label, l->Left, l->Top, l->Width, l->Height);
      if (l->AutoSize) {
        label->resize(CaptionPixels(*l, !see_through_),
                      std::max(label->height(), label->sizeHint().height()));
      }
      label->setVisible(l->Visible);
      break;
    }
    case ControlKind::Frame: {
      const auto* f = static_cast<const Frame*>(entry.control);
      QPalette p = widget->palette();
      p.setColor(QPalette::Window, ColourOf(f->BackColor));
      widget->setPalette(p);
      widget->setAutoFillBackground(f->Filled);
      // A rectangle that is not filled is only its border: the pointer passes through it.
      widget->setAttribute(Qt::WA_TransparentForMouseEvents, !f->Filled);
      static_cast<FlatFrame*>(widget)->SetBorder(f->BorderWidth, ColourOf(f->BorderColor));
      Place(widget, f->Left, f->Top, f->Width, f->Height);
      widget->setVisible(f->Visible);
      break;
    }
    case ControlKind::Option: {
      const auto* o = static_cast<const OptionButton*>(entry.control);
      auto* option = static_cast<QRadioButton*>(widget);
      option->setText(Text(o->Caption));
      option->setChecked(o->Value());
      // The caption in the option's colour; the mark black on a white circle, so the chosen
      // option shows on any panel.
      QPalette p = option->palette();
      p.setColor(QPalette::WindowText, ColourOf(o->ForeColor));
      p.setColor(QPalette::Base, Qt::white);
      p.setColor(QPalette::Text, Qt::black);
      option->setPalette(p);
      Place(option, o->Left, o->Top, o->Width, o->Height);
      // An option button always shows, built before its window is shown or after.
      option->setVisible(true);
      break;
    }
    case ControlKind::Text: {
      const auto* t = static_cast<const TextBox*>(entry.control);
      const QString text = Text(t->Text());
      widget->setFont(ScreenFont(font(), t->FontSize, t->Bold, true));
      QPalette p = widget->palette();
      p.setColor(QPalette::Base, ColourOf(t->BackColor));
      p.setColor(QPalette::Text, Qt::black);
      widget->setPalette(p);
      if (t->MultiLine) {
        auto* edit = static_cast<QPlainTextEdit*>(widget);
        if (edit->toPlainText() != text) edit->setPlainText(text);
        edit->setReadOnly(t->Locked);
      } else {
        auto* edit = static_cast<QLineEdit*>(widget);
        // A text the program writes shows from its start.
        if (edit->text() != text) {
          edit->setText(text);
          edit->setCursorPosition(0);
        }
        edit->setReadOnly(t->Locked);
        edit->setAlignment(AlignmentOf(t->Alignment) | Qt::AlignVCenter);
      }
      Place(widget, t->Left, t->Top, t->Width, t->Height);
      widget->setVisible(t->Visible);
      break;
    }
    case ControlKind::Check: {
      const auto* c = static_cast<const CheckBox*>(entry.control);
      auto* check = static_cast<QCheckBox*>(widget);
      check->setText(Text(c->Caption));
      check->setChecked(c->Value() == 1);
      check->setAutoFillBackground(true);
      QPalette p = check->palette();
      p.setColor(QPalette::Window, ColourOf(c->BackColor));
      p.setColor(QPalette::WindowText, Qt::black);
      check->setPalette(p);
      Place(check, c->Left, c->Top, c->Width, c->Height);
      check->setVisible(c->Visible);
      break;
    }
    case ControlKind::List: {
      const auto* l = static_cast<const OptionList*>(entry.control);
      auto* list = static_cast<QListWidget*>(widget);
      if (list->count() != static_cast<int>(l->Items->size())) {
        list->clear();
        for (const std::string& item : l->Items.get()) list->addItem(Text(item));
      } else {
        for (int i = 0; i < list->count(); ++i) {
          list->item(i)->setText(Text(l->Items.get()[static_cast<std::size_t>(i)]));
        }
      }
      list->setCurrentRow(l->ListIndex());
      QPalette p = list->palette();
      p.setColor(QPalette::Base, ColourOf(l->BackColor));
      list->setPalette(p);
      Place(list, l->Left, l->Top, l->Width, l->Height);
      list->setVisible(l->Visible);
      break;
    }
    case ControlKind::Picture: {
      const auto* pb = static_cast<const PictureBox*>(entry.control);
      auto* label = static_cast<QLabel*>(widget);
      label->setScaledContents(pb->Stretch);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setPixmap(PixmapOf(pb->picture));
      Place(label, pb->Left, pb->Top, pb->Width, pb->Height);
      label->setVisible(pb->visible);
      break;
    }
    case ControlKind::Shape: {
      const auto* shape = static_cast<const Shape*>(entry.control);
      static_cast<ShapeWidget*>(widget)->Show(*shape, QPoint(ring_, ring_), ring_ > 0);
      break;
    }
  }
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
  form_.SetState(isMinimized() ? WindowState::Minimized : WindowState::Normal);
  if (after_event_) after_event_();
}

QtWindowSystem::QtWindowSystem() {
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

QtWindowSystem::~QtWindowSystem() { QObject::disconnect(focus_watch_); }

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
  return id;
}

void QtWindowSystem::FormClosed(Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  it->second->closing_from_model_ = true;
  it->second->close();
  it->second.release()->deleteLater();
  windows_.erase(it);
}

void QtWindowSystem::FormChanged(Form& form) {
  if (FormWindow* window = WindowOf(form)) window->Sync();
}

int QtWindowSystem::CaptionWidth(const Form& form, const Label& label) {
  // Text on a see-through window is drawn without smoothing, as its window paints it.
  const bool smooth = form.BackColor() != FormWindow::kSeeThroughKey;
  return WidgetTwips(CaptionPixels(label, smooth));
}

void QtWindowSystem::SyncAll() {
  for (auto& [form, window] : windows_) window->Sync();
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
