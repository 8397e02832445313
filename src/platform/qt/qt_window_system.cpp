#include "platform/qt/qt_window_system.h"

#include <QBitmap>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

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

int Pixels(int twips) { return twips / kTwipsPerPixel; }

QColor ColourOf(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.c_str()); }

void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

QPixmap PixmapOf(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width * picture.height)) {
    return QPixmap();
  }
  QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
               picture.height, picture.width * 4, QImage::Format_ARGB32);
  return QPixmap::fromImage(image.copy());
}

}  // namespace

FormWindow::FormWindow(Form& form, std::function<void()> after_event)
    : QWidget(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form),
      after_event_(std::move(after_event)) {
  setObjectName(Text(form.Name()));
  setAutoFillBackground(true);
  // A window in pure red is a see-through strip over the board: no frame, no task-bar entry,
  // and it never takes the focus.
  if (form.BackColor() == kSeeThroughKey) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
  }
  setMouseTracking(true);
  Build();
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  form_.MouseMove();
  if (after_event_) after_event_();
}

void FormWindow::UpdateSeeThroughMask() {
  if (!mask_outdated_ || form_.BackColor() != kSeeThroughKey || !isVisible()) return;
  mask_outdated_ = false;
  // A shape mask of everything that is not pure red: no compositor is needed, and clicks pass
  // through the red parts.
  QImage image(size(), QImage::Format_ARGB32);
  if (image.isNull()) return;
  render(&image, QPoint(), QRegion(),
         QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
  if (image == last_masked_) return;
  last_masked_ = image;
  setMask(QBitmap::fromImage(image.createMaskFromColor(QColor(255, 0, 0).rgb(), Qt::MaskInColor)));
}

QWidget* FormWindow::ParentOf(const ControlEntry& entry) {
  if (entry.parent == nullptr) return this;
  auto it = widgets_.find(entry.parent);
  return it != widgets_.end() ? it->second : this;
}

void FormWindow::Build() {
  for (const ControlEntry& entry : form_.Controls()) {
    QWidget* parent = ParentOf(entry);
    QWidget* widget = nullptr;
    switch (entry.kind) {
      case ControlKind::Button: {
        auto* model = static_cast<Button*>(entry.control);
        auto* button = new QPushButton(parent);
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
        auto* frame = new QFrame(parent);
        frame->setAutoFillBackground(true);
        widget = frame;
        break;
      }
      case ControlKind::Option: {
        auto* model = static_cast<OptionButton*>(entry.control);
        auto* option = new QRadioButton(parent);
        option->setAutoExclusive(false);
        // The panels behind the option buttons are black or blue.
        option->setStyleSheet("QRadioButton { color: white; }");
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
        auto* list = new QComboBox(parent);
        for (const std::string& item : model->Items.get()) list->addItem(Text(item));
        QObject::connect(list, &QComboBox::activated, this, [this, model](int index) {
          model->SetListIndex(index);
          if (after_event_) after_event_();
        });
        widget = list;
        break;
      }
      case ControlKind::Picture:
        widget = new QLabel(parent);
        break;
    }
    widget->setObjectName(Text(entry.name));
    widget->raise();
    widgets_[entry.control] = widget;
    views_.push_back(widget);
    applied_.push_back(kNeverApplied);
  }
}

void FormWindow::ApplyWindow() {
  setWindowTitle(Text(form_.Caption));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ColourOf(form_.BackColor()));
  setPalette(palette);
  move(Pixels(form_.Left()), Pixels(form_.Top()));
  resize(Pixels(form_.Width()), Pixels(form_.Height()));
  if (form_.Topmost() != topmost_) {
    topmost_ = form_.Topmost();
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost_);
  }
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
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Revision revision = RevisionOf(entries[i]);
    if (revision == applied_[i]) continue;
    applied_[i] = revision;
    Apply(entries[i], views_[i]);
    changed = true;
  }
  const bool minimised = form_.State() == WindowState::Minimized;
  if (form_.Visible()) {
    if (minimised && !isMinimized()) {
      showMinimized();
    } else if (!minimised && (isMinimized() || !isVisible())) {
      showNormal();
    }
  } else if (isVisible()) {
    hide();
  }
  if (changed) mask_outdated_ = true;
  UpdateSeeThroughMask();
  // The window moves the keyboard focus to the control it names, once each time it names one.
  const void* focused = form_.Visible() ? form_.FocusedControl() : nullptr;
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

void FormWindow::Apply(const ControlEntry& entry, QWidget* widget) {
  switch (entry.kind) {
    case ControlKind::Button: {
      const auto* b = static_cast<const Button*>(entry.control);
      auto* button = static_cast<QPushButton*>(widget);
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
      const QColor c = ColourOf(b->BackColor);
      const QString style = QString("QPushButton { background-color: %1; font-size: %2pt; %3 }")
                                .arg(c.name())
                                .arg(b->FontSize)
                                .arg(b->Bold ? "font-weight: bold;" : "");
      if (button->styleSheet() != style) button->setStyleSheet(style);
      button->setVisible(b->Visible);
      break;
    }
    case ControlKind::Label: {
      const auto* l = static_cast<const Label*>(entry.control);
      auto* label = static_cast<QLabel*>(widget);
      label->setText(Text(l->Caption));
      label->setWordWrap(true);
      Place(label, l->Left, l->Top, l->Width, l->Height);
      label->setStyleSheet(QString("QLabel { color: %1; font-size: %2pt; %3 }")
                               .arg(ColourOf(l->ForeColor).name())
                               .arg(l->FontSize)
                               .arg(l->Bold ? "font-weight: bold;" : ""));
      label->setVisible(l->Visible);
      break;
    }
    case ControlKind::Frame: {
      const auto* f = static_cast<const Frame*>(entry.control);
      QPalette p = widget->palette();
      p.setColor(QPalette::Window, ColourOf(f->BackColor));
      widget->setPalette(p);
      Place(widget, f->Left, f->Top, f->Width, f->Height);
      widget->setVisible(f->Visible);
      break;
    }
    case ControlKind::Option: {
      const auto* o = static_cast<const OptionButton*>(entry.control);
      auto* option = static_cast<QRadioButton*>(widget);
      option->setText(Text(o->Caption));
      option->setChecked(o->Value());
      Place(option, o->Left, o->Top, o->Width, o->Height);
      break;
    }
    case ControlKind::Text: {
      const auto* t = static_cast<const TextBox*>(entry.control);
      const QString text = Text(t->Text());
      if (t->MultiLine) {
        auto* edit = static_cast<QPlainTextEdit*>(widget);
        if (edit->toPlainText() != text) edit->setPlainText(text);
      } else {
        auto* edit = static_cast<QLineEdit*>(widget);
        if (edit->text() != text) edit->setText(text);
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
      Place(check, c->Left, c->Top, c->Width, c->Height);
      check->setVisible(c->Visible);
      break;
    }
    case ControlKind::List: {
      const auto* l = static_cast<const OptionList*>(entry.control);
      auto* list = static_cast<QComboBox*>(widget);
      list->setCurrentIndex(l->ListIndex());
      Place(list, l->Left, l->Top, l->Width, l->Height);
      list->setVisible(l->Visible);
      break;
    }
    case ControlKind::Picture: {
      const auto* pb = static_cast<const PictureBox*>(entry.control);
      auto* label = static_cast<QLabel*>(widget);
      label->setPixmap(PixmapOf(pb->picture));
      Place(label, pb->Left, pb->Top, pb->Width, pb->Height);
      label->setVisible(pb->visible);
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

}  // namespace zembrin
