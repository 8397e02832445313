// A real window builds first the widgets of what it can show: none before it is shown, then
// those not under a panel; the rest once it has shown, stacked as the form orders them, and a
// hidden control when it first shows. It maps while they are made. A text the program writes
// shows from its start. The windows that take typed text are the dialogs and those with a text box
// to type into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>
#include <memory>

#include "platform/qt/qt_text_windows.h"
#include "platform/qt/qt_window_system.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "program_actions.h"
#include "qt_session_test.h"
#include "shared/form1.h"
#include "x_session.h"
// After Qt, whose names the X headers would otherwise hide.
#include <X11/Xlib.h>

namespace zembrin {
namespace {

// A button beside the panel, one under it, a hidden one beside it, the panel over the whole window
// and a button on it.
class PanelForm : public Form {
 public:
  PanelForm() : Form("PanelForm") {
    SetDesignBounds(1500, 1500, 3000, 3000);
    Beside.Caption = "beside";
    Beside.Left = 2400;
    Beside.Top = 2400;
    Beside.Width = 900;  // reaches beyond the panel
    Beside.Height = 450;
    Under.Caption = "under";
    Under.Left = 150;
    Under.Top = 150;
    Under.Width = 1500;
    Under.Height = 450;
    Later.Caption = "later";
    Later.Left = 2400;
    Later.Top = 1200;
    Later.Width = 900;
    Later.Height = 450;
    Later.Visible = false;
    Panel.Width = 2700;
    Panel.Height = 2700;
    Panel.BackColor = 0x00C0FFC0;
    OnPanel.Caption = "Start";
    OnPanel.Left = 300;
    OnPanel.Top = 300;
    OnPanel.Width = 1200;
    OnPanel.Height = 450;
    AddControl(Beside, "Beside");
    AddControl(Under, "Under");
    AddControl(Later, "Later");
    AddControl(Panel, "Panel");
    AddControl(OnPanel, "OnPanel", &Panel);
  }
  Button Beside;
  Button Under;
  Button Later;
  Frame Panel;
  Button OnPanel;
};

class FormWindowTest : public QtSessionTest {
 protected:
  FormWindowTest() : QtSessionTest("form_window_test") {}
};

// The panel form, counting how often its window looks at what it shows.
class CountedForm : public PanelForm {
 public:
  const void* FocusedControl() const override {
    ++looks;
    return nullptr;
  }
  mutable int looks = 0;
};

// After ticks that changed nothing shown the windows are left alone; any change is shown.
TEST_F(FormWindowTest, AfterTicksThatChangedNothingTheWindowsAreLeftAlone) {
  QtWindowSystem windows;
  CountedForm form;
  form.AttachWindowSystem(&windows);
  form.Show();
  windows.SyncAll();
  const int looks = form.looks;
  for (int tick = 0; tick < 3; ++tick) windows.SyncChanged();
  EXPECT_EQ(form.looks, looks);
  form.Later.Visible = true;
  windows.SyncChanged();
  EXPECT_GT(form.looks, looks);
  QWidget* later = windows.WindowOf(form)->findChild<QWidget*>("Later");
  ASSERT_NE(later, nullptr);
  EXPECT_FALSE(later->isHidden());
}

TEST_F(FormWindowTest, WidgetsAreBuiltForWhatShowsFirstAndTheRestOnceTheWindowHasShown) {
  QtWindowSystem windows;
  PanelForm form;
  form.AttachWindowSystem(&windows);
  form.Open();
  windows.SyncAll();
  FormWindow* window = windows.WindowOf(form);
  ASSERT_NE(window, nullptr);
  auto widget = [&](const char* name) { return window->findChild<QWidget*>(name); };
  // Not shown yet: nothing is built.
  for (const char* name : {"Beside", "Under", "Later", "Panel", "OnPanel"}) {
    EXPECT_EQ(widget(name), nullptr) << name;
  }
  // Shown: what can show is built at once; the button under the panel waits.
  form.Show();
  windows.SyncAll();
  EXPECT_NE(widget("Beside"), nullptr);
  EXPECT_NE(widget("Panel"), nullptr);
  EXPECT_NE(widget("OnPanel"), nullptr);
  EXPECT_EQ(widget("Under"), nullptr);
  // Once the window has shown, the rest is built, beneath the panel.
  ASSERT_TRUE(WaitFor([&] {
    QApplication::processEvents();
    return widget("Under") != nullptr;
  })) << "the control under the panel is never built";
  const QObjectList& stack = window->children();  // bottom to top
  const qsizetype beside = stack.indexOf(widget("Beside"));
  const qsizetype under = stack.indexOf(widget("Under"));
  const qsizetype panel = stack.indexOf(widget("Panel"));
  EXPECT_LT(beside, under);
  EXPECT_LT(under, panel);
  EXPECT_TRUE(widget("Under")->isVisibleTo(window));
  // The hidden button is not built until it shows, and then in its place in the order.
  EXPECT_EQ(widget("Later"), nullptr);
  form.Later.Visible = true;
  windows.SyncAll();
  ASSERT_NE(widget("Later"), nullptr);
  EXPECT_TRUE(widget("Later")->isVisibleTo(window));
  EXPECT_EQ(widget("Later")->property("text").toString(), QString("later"));
  EXPECT_LT(stack.indexOf(widget("Under")), stack.indexOf(widget("Later")));
  EXPECT_LT(stack.indexOf(widget("Later")), stack.indexOf(widget("Panel")));
  // The panel goes: the button under it is there, with what the form holds.
  form.Panel.Visible = false;
  form.Under.Caption = "under, changed";
  windows.SyncAll();
  EXPECT_FALSE(widget("Panel")->isVisibleTo(window));
  EXPECT_TRUE(widget("Under")->isVisibleTo(window));
  EXPECT_EQ(widget("Under")->property("text").toString(), QString("under, changed"));
  form.Close();
}

// Records whether the window was already shown when its first child widget was made.
class FirstChildWatch : public QObject {
 public:
  bool seen = false;
  bool window_was_shown = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded && !seen) {
      seen = true;
      window_was_shown = static_cast<QWidget*>(watched)->isVisible();
    }
    return false;
  }
};

// A window shown for the first time asks to be mapped before it makes its controls, so the window
// manager frames and maps it meanwhile, before the program goes back to its events.
TEST_F(FormWindowTest, AWindowIsMappedWhileItsControlsAreMade) {
  QtWindowSystem windows;
  PanelForm form;
  form.AttachWindowSystem(&windows);
  form.Open();
  windows.SyncAll();
  FormWindow* window = windows.WindowOf(form);
  ASSERT_NE(window, nullptr);
  FirstChildWatch watch;
  window->installEventFilter(&watch);
  form.Show();
  windows.SyncAll();
  window->removeEventFilter(&watch);
  ASSERT_TRUE(watch.seen);
  EXPECT_TRUE(watch.window_was_shown) << "the controls were made before the window was shown";
  ::Display* x = XOpenDisplay(session_.Display().c_str());
  ASSERT_NE(x, nullptr);
  const auto id = static_cast<Window>(window->winId());
  // No event of the program's is handled from here on.
  const bool viewable = WaitFor([&] {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(x, id, &attributes) != 0 && attributes.map_state == IsViewable;
  });
  XCloseDisplay(x);
  EXPECT_TRUE(viewable) << "the window maps only once the program waits for events";
  form.Close();
}

// The result box holds more than it can show: the program's text shows from its first character,
// "3." and all, as a result is read from the left.
TEST_F(FormWindowTest, ALongResultShowsFromItsStart) {
  NoSteps steps;
  VirtualTimerHost host;
  Form1 form(host, steps);
  QtWindowSystem windows;
  form.AttachWindowSystem(&windows);
  form.Show();
  form.Text8.Visible = true;
  form.Text8.SetText("3.33333333333333");
  windows.SyncAll();
  auto* box = windows.WindowOf(form)->findChild<QLineEdit*>("Text8");
  // Where the box draws its cursor: near its left edge only when it shows its text's start.
  auto cursor_x = [&] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(); };
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(WaitFor([&] {
    QApplication::processEvents();
    return box->isVisible();
  }));
  // More text than room, so the box shows a part of it.
  ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
  EXPECT_EQ(box->cursorPosition(), 0);
  EXPECT_LT(cursor_x(), 10) << "the box shows the end of its text";
  // A new result again from its start.
  form.Text8.SetText("0.666666666666667");
  windows.SyncAll();
  QApplication::processEvents();
  EXPECT_EQ(box->cursorPosition(), 0);
  EXPECT_LT(cursor_x(), 10);
  form.Close();
}

// A window with one text box, as a limits dialog (open to typing) or the main window (locked, or
// hidden) has.
class TextForm : public Form {
 public:
  TextForm(bool locked, bool visible) : Form("TextForm") {
    SetDesignBounds(1500, 1500, 3000, 1500);
    Text1.Left = 150;
    Text1.Top = 150;
    Text1.Width = 1500;
    Text1.Height = 405;
    Text1.Locked = locked;
    Text1.Visible = visible;
    AddControl(Text1, "Text1");
  }
  TextBox Text1;
};

TEST_F(FormWindowTest, OnlyDialogsAndWindowsWithATextBoxToTypeIntoTakeTypedText) {
  QtWindowSystem windows;
  struct Case {
    const char* name;
    bool locked;
    bool visible;
    bool takes_text;
  };
  for (const Case& c : {Case{"a text box to type into", false, true, true},
                        Case{"a locked text box", true, true, false},
                        Case{"a hidden text box", false, false, false}}) {
    SCOPED_TRACE(c.name);
    TextForm form(c.locked, c.visible);
    form.AttachWindowSystem(&windows);
    form.Show();
    windows.SyncAll();
    FormWindow* window = windows.WindowOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TakesTypedText(window->winId()), c.takes_text);
    form.Close();
  }
  QMessageBox box(QMessageBox::Information, "Zembrin", "A message", QMessageBox::Ok);
  box.show();
  EXPECT_TRUE(TakesTypedText(box.winId()));
  QFileDialog files;
  files.setOption(QFileDialog::DontUseNativeDialog, true);
  files.show();
  EXPECT_TRUE(TakesTypedText(files.winId()));
  // Another program's window.
  Display* other = XOpenDisplay(nullptr);
  ASSERT_NE(other, nullptr);
  const Window foreign =
      XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 100, 100, 0, 0, 0xFFFFFF);
  XSync(other, False);
  EXPECT_FALSE(TakesTypedText(foreign));
  XCloseDisplay(other);
}

}  // namespace
}  // namespace zembrin
