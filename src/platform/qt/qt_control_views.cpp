#include "platform/qt/qt_control_views.h"

#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/qt_caption_fit.h"
#include "platform/qt/qt_caption_width.h"
#include "platform/qt/qt_flat_widgets.h"
#include "platform/qt/qt_pixels.h"
#include "platform/qt/qt_shape_widget.h"

namespace zembrin {

QColor ColourOf(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.c_str()); }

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

void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(WidgetPixels(left), WidgetPixels(top), WidgetPixels(width), WidgetPixels(height));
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

// The room a push button has for its caption: inside its border, of two pixels at most, where
// the caption is centred.
CaptionRoom InsideBorder(const QWidget& button) {
  return {button.rect().adjusted(2, 2, -2, -2).size(), Qt::AlignCenter | Qt::TextShowMnemonic};
}

// Gives an option button or a check box the window's font, made to fit its caption beside its
// mark, where the style lays the caption out on one line.
void FitBesideMark(QAbstractButton& button, QStyle::SubElement contents, const QFont& font) {
  button.setFont(font);
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const CaptionRoom room{button.style()->subElementRect(contents, &option, &button).size(),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
  button.setFont(FitCaption(font, button.text(), room, false).font);
}

// Whether each kind of control shows when its container does.
bool ShowsInContainer(const Button* c) { return c->Visible; }
bool ShowsInContainer(const Label* c) { return c->Visible; }
bool ShowsInContainer(const Frame* c) { return c->Visible; }
bool ShowsInContainer(const OptionButton*) { return true; }
bool ShowsInContainer(const TextBox* c) { return c->Visible; }
bool ShowsInContainer(const CheckBox* c) { return c->Visible; }
bool ShowsInContainer(const OptionList* c) { return c->Visible; }
bool ShowsInContainer(const PictureBox* c) { return c->visible; }
bool ShowsInContainer(const Shape* c) { return c->Visible; }

// The views of each kind, made with the connections that carry the user's changes to the model.

ControlView Make(Button* model, const ViewSite& site) {
  auto* button = new FlatButton(site.container);
  ControlViewHost* host = site.host;
  QObject::connect(button, &QPushButton::clicked, site.window, [host, model] {
    model->Click();
    host->AfterUserEvent();
  });
  return ButtonView{model, button};
}

ControlView Make(Label* model, const ViewSite& site) {
  return LabelView{model, new QLabel(site.container)};
}

ControlView Make(Frame* model, const ViewSite& site) {
  auto* frame = new FlatFrame(site.container);
  frame->setAutoFillBackground(true);
  return FrameView{model, frame};
}

ControlView Make(OptionButton* model, const ViewSite& site) {
  auto* option = new QRadioButton(site.container);
  option->setAutoExclusive(false);
  ControlViewHost* host = site.host;
  QObject::connect(option, &QRadioButton::clicked, site.window, [host, model] {
    model->SetValue(true);
    host->AfterUserEvent();
  });
  return OptionView{model, option};
}

// A press on a text box is a click on its model.
void ClickGoesToModel(QWidget* edit, TextBox* model, ControlViewHost* host) {
  edit->installEventFilter(new ClickFilter(edit, [host, model] {
    if (model->OnClick) model->OnClick();
    host->AfterUserEvent();
  }));
}

ControlView MakePlainText(TextBox* model, const ViewSite& site) {
  auto* edit = new QPlainTextEdit(site.container);
  ControlViewHost* host = site.host;
  QObject::connect(edit, &QPlainTextEdit::textChanged, site.window, [host, model, edit] {
    if (host->ShowingModels()) return;
    model->SetText(edit->toPlainText().toStdString());
    host->AfterUserEvent();
  });
  ClickGoesToModel(edit, model, host);
  return PlainTextView{model, edit};
}

ControlView MakeLineText(TextBox* model, const ViewSite& site) {
  auto* edit = new QLineEdit(site.container);
  ControlViewHost* host = site.host;
  QObject::connect(edit, &QLineEdit::textEdited, site.window, [host, model](const QString& t) {
    model->SetText(t.toStdString());
    host->AfterUserEvent();
  });
  QObject::connect(edit, &QLineEdit::returnPressed, site.window, [host, model] {
    if (model->OnKeyDown) model->OnKeyDown(13);
    host->AfterUserEvent();
  });
  ClickGoesToModel(edit, model, host);
  return LineTextView{model, edit};
}

ControlView Make(TextBox* model, const ViewSite& site) {
  return model->MultiLine ? MakePlainText(model, site) : MakeLineText(model, site);
}

ControlView Make(CheckBox* model, const ViewSite& site) {
  auto* check = new QCheckBox(site.container);
  ControlViewHost* host = site.host;
  QObject::connect(check, &QCheckBox::clicked, site.window, [host, model](bool on) {
    model->SetValue(on ? 1 : 0);
    host->AfterUserEvent();
  });
  return CheckView{model, check};
}

ControlView Make(OptionList* model, const ViewSite& site) {
  auto* list = new QListWidget(site.container);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ControlViewHost* host = site.host;
  QObject::connect(list, &QListWidget::currentRowChanged, site.window, [host, model](int index) {
    if (host->ShowingModels()) return;
    model->SetListIndex(index);
    host->AfterUserEvent();
  });
  return ListView{model, list};
}

ControlView Make(PictureBox* model, const ViewSite& site) {
  return PictureView{model, new QLabel(site.container)};
}

ControlView Make(Shape* model, const ViewSite& site) {
  return ShapeView{model, new ShapeWidget(site.container)};
}

// Each kind of view showing its model.

void Show(const ButtonView& view, const ViewLook& look) {
  const Button& b = *view.model;
  FlatButton* button = view.widget;
  button->setText(Text(b.Caption));
  // Pictures compare by their key: a button's icon and style are set again only when they
  // change.
  const QString key = Text(b.picture->key);
  if (button->property("pictureKey").toString() != key || key.isEmpty()) {
    const QPixmap pixmap = PixmapOf(b.picture);
    button->setIcon(QIcon(pixmap));
    if (!pixmap.isNull()) button->setIconSize(pixmap.size());
    button->setProperty("pictureKey", key);
  }
  Place(button, b.Left, b.Top, b.Width, b.Height);
  // A caption alone fits inside the border; one beside a picture is laid out by the style.
  const QFont font = ScreenFont(look.window_font, b.FontSize, b.Bold, look.smooth);
  button->setFont(button->icon().isNull()
                      ? FitCaption(font, button->text(), InsideBorder(*button), false).font
                      : font);
  button->SetFill(ColourOf(b.BackColor));
  button->setVisible(b.Visible);
}

void Show(const LabelView& view, const ViewLook& look) {
  const Label& l = *view.model;
  QLabel* label = view.widget;
  label->setText(Text(l.Caption));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, ColourOf(l.ForeColor));
  p.setColor(QPalette::Window, ColourOf(l.BackColor));
  label->setPalette(p);
  label->setAutoFillBackground(l.Opaque);
  // The text starts at the top, as the program places it; a label that sizes itself keeps its
  // caption on one line, as wide as it needs.
  label->setAlignment(AlignmentOf(l.Alignment) | Qt::AlignTop);
  label->setWordWrap(!l.AutoSize);
  Place(label, l.Left, l.Top, l.Width, l.Height);
  // A label of its own size shows its caption in a smaller font when the caption would not fit,
  // moved in a little where a letter would paint beyond its edge.
  const QFont font = LabelFont(l, look.smooth);
  const CaptionFit fit =
      l.AutoSize
          ? CaptionFit{font, QMargins()}
          : FitCaption(font, label->text(),
                       {label->size(), static_cast<int>(label->alignment()) | Qt::TextWordWrap},
                       true);
  label->setFont(fit.font);
  label->setContentsMargins(fit.margins);
  if (l.AutoSize) {
    label->resize(CaptionPixels(l, look.smooth),
                  std::max(label->height(), label->sizeHint().height()));
  }
  label->setVisible(l.Visible);
}

void Show(const FrameView& view, const ViewLook&) {
  const Frame& f = *view.model;
  FlatFrame* frame = view.widget;
  QPalette p = frame->palette();
  p.setColor(QPalette::Window, ColourOf(f.BackColor));
  frame->setPalette(p);
  frame->setAutoFillBackground(f.Filled);
  // A rectangle that is not filled is only its border: the pointer passes through it.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents, !f.Filled);
  frame->SetBorder(f.BorderWidth, ColourOf(f.BorderColor));
  Place(frame, f.Left, f.Top, f.Width, f.Height);
  frame->setVisible(f.Visible);
}

void Show(const OptionView& view, const ViewLook& look) {
  const OptionButton& o = *view.model;
  QRadioButton* option = view.widget;
  option->setText(Text(o.Caption));
  option->setChecked(o.Value());
  // The caption in the option's colour; the mark black on a white circle, so the chosen option
  // shows on any panel.
  QPalette p = option->palette();
  p.setColor(QPalette::WindowText, ColourOf(o.ForeColor));
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  option->setPalette(p);
  Place(option, o.Left, o.Top, o.Width, o.Height);
  FitBesideMark(*option, QStyle::SE_RadioButtonContents, look.window_font);
  // An option button always shows, built before its window is shown or after.
  option->setVisible(true);
}

// A text box's font and colours, the same on one line or several.
void ShowTextLook(const TextBox& t, QWidget* edit, const ViewLook& look) {
  edit->setFont(ScreenFont(look.window_font, t.FontSize, t.Bold, true));
  QPalette p = edit->palette();
  p.setColor(QPalette::Base, ColourOf(t.BackColor));
  p.setColor(QPalette::Text, Qt::black);
  edit->setPalette(p);
}

void Show(const LineTextView& view, const ViewLook& look) {
  const TextBox& t = *view.model;
  QLineEdit* edit = view.widget;
  const QString text = Text(t.Text());
  ShowTextLook(t, edit, look);
  // A text the program writes shows from its start.
  if (edit->text() != text) {
    edit->setText(text);
    edit->setCursorPosition(0);
  }
  edit->setReadOnly(t.Locked);
  edit->setAlignment(AlignmentOf(t.Alignment) | Qt::AlignVCenter);
  Place(edit, t.Left, t.Top, t.Width, t.Height);
  edit->setVisible(t.Visible);
}

void Show(const PlainTextView& view, const ViewLook& look) {
  const TextBox& t = *view.model;
  QPlainTextEdit* edit = view.widget;
  const QString text = Text(t.Text());
  ShowTextLook(t, edit, look);
  if (edit->toPlainText() != text) edit->setPlainText(text);
  edit->setReadOnly(t.Locked);
  Place(edit, t.Left, t.Top, t.Width, t.Height);
  edit->setVisible(t.Visible);
}

void Show(const CheckView& view, const ViewLook& look) {
  const CheckBox& c = *view.model;
  QCheckBox* check = view.widget;
  check->setText(Text(c.Caption));
  check->setChecked(c.Value() == 1);
  check->setAutoFillBackground(true);
  QPalette p = check->palette();
  p.setColor(QPalette::Window, ColourOf(c.BackColor));
  p.setColor(QPalette::WindowText, Qt::black);
  check->setPalette(p);
  Place(check, c.Left, c.Top, c.Width, c.Height);
  FitBesideMark(*check, QStyle::SE_CheckBoxContents, look.window_font);
  check->setVisible(c.Visible);
}

void Show(const ListView& view, const ViewLook&) {
  const OptionList& l = *view.model;
  QListWidget* list = view.widget;
  if (list->count() != static_cast<int>(l.Items->size())) {
    list->clear();
    for (const std::string& item : l.Items.get()) list->addItem(Text(item));
  } else {
    for (int i = 0; i < list->count(); ++i) {
      list->item(i)->setText(Text(l.Items.get()[static_cast<std::size_t>(i)]));
    }
  }
  list->setCurrentRow(l.ListIndex());
  QPalette p = list->palette();
  p.setColor(QPalette::Base, ColourOf(l.BackColor));
  list->setPalette(p);
  Place(list, l.Left, l.Top, l.Width, l.Height);
  list->setVisible(l.Visible);
}

void Show(const PictureView& view, const ViewLook&) {
  const PictureBox& pb = *view.model;
  QLabel* label = view.widget;
  label->setScaledContents(pb.Stretch);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setPixmap(PixmapOf(pb.picture));
  Place(label, pb.Left, pb.Top, pb.Width, pb.Height);
  label->setVisible(pb.visible);
}

void Show(const ShapeView& view, const ViewLook& look) {
  view.widget->Show(*view.model, QPoint(look.ring, look.ring), look.ring > 0);
}

}  // namespace

ControlView MakeView(const ControlRef& control, const ViewSite& site) {
  return std::visit([&site](auto* model) { return Make(model, site); }, control);
}

void ShowModel(const ControlView& view, const ViewLook& look) {
  std::visit([&look](const auto& v) { Show(v, look); }, view);
}

QWidget* WidgetOf(const ControlView& view) {
  return std::visit([](const auto& v) -> QWidget* { return v.widget; }, view);
}

bool ShownInContainer(const ControlRef& control) {
  return std::visit([](const auto* c) { return ShowsInContainer(c); }, control);
}

}  // namespace zembrin
