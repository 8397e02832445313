// The view of each kind of control on a form's window: the widget that shows the control's model,
// made with the connections that carry the user's clicks and typing back to the model. Every kind
// has its own view, made and shown by its own function.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/toolkit/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace zembrin {

class FlatButton;
class FlatFrame;
class ShapeWidget;

// A colour the program writes (0x00BBGGRR), and a text it writes (UTF-8), as Qt takes them.
QColor ColourOf(std::uint32_t bgr);
QString Text(const std::string& utf8);

// The window the views stand on.
class ControlViewHost {
 public:
  // Runs after the user changed a control's model through its view.
  virtual void AfterUserEvent() = 0;
  // Whether the window is showing its models: a change a view reports then is the window's own.
  virtual bool ShowingModels() const = 0;

 protected:
  ~ControlViewHost() = default;
};

// Where a view is made: on its container's widget, its connections living as long as the window.
struct ViewSite {
  QWidget* container;
  QObject* window;
  ControlViewHost* host;
};

// How the window shows its controls: its font, whether its text is smoothed (not on a see-through
// window), and how many pixels it reaches beyond the form on every side.
struct ViewLook {
  QFont window_font;
  bool smooth;
  int ring;
};

// A control's model and the widget that shows it.
template <class Model, class Widget>
struct ViewOf {
  Model* model;
  Widget* widget;
};
using ButtonView = ViewOf<Button, FlatButton>;
using LabelView = ViewOf<Label, QLabel>;
using FrameView = ViewOf<Frame, FlatFrame>;
using OptionView = ViewOf<OptionButton, QRadioButton>;
// A text box of one line, or of several.
using LineTextView = ViewOf<TextBox, QLineEdit>;
using PlainTextView = ViewOf<TextBox, QPlainTextEdit>;
using CheckView = ViewOf<CheckBox, QCheckBox>;
using ListView = ViewOf<OptionList, QListWidget>;
using PictureView = ViewOf<PictureBox, QLabel>;
using ShapeView = ViewOf<Shape, ShapeWidget>;
using ControlView = std::variant<ButtonView, LabelView, FrameView, OptionView, LineTextView,
                                 PlainTextView, CheckView, ListView, PictureView, ShapeView>;

// Makes the view of a control.
ControlView MakeView(const ControlRef& control, const ViewSite& site);
// Shows what the control's model holds now.
void ShowModel(const ControlView& view, const ViewLook& look);
// The widget of a view.
QWidget* WidgetOf(const ControlView& view);
// Whether a control shows when its container does (an option button always does).
bool ShownInContainer(const ControlRef& control);

}  // namespace zembrin
