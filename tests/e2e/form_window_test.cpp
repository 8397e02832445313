// A real window builds first the widgets of what it can show: none before it is shown, then
// those not under a panel; the rest once it has shown, stacked as the form orders them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/qt/qt_window_system.h"
#include "platform/toolkit/form.h"
#include "x_session.h"

namespace zembrin {
namespace {

// A button beside the panel, one under it, the panel over the whole window and a button on it.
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
    AddControl(Panel, "Panel");
    AddControl(OnPanel, "OnPanel", &Panel);
  }
  Button Beside;
  Button Under;
  Frame Panel;
  Button OnPanel;
};

TEST(FormWindowTest, WidgetsAreBuiltForWhatShowsFirstAndTheRestOnceTheWindowHasShown) {
  XSession session;
  ASSERT_TRUE(session.Ok()) << session.Error();
  // The application outlives the windows and ends with the test, as in the program.
  int argc = 1;
  char program_name[] = "form_window_test";
  char* argv[] = {program_name, nullptr};
  qputenv("QT_QPA_PLATFORM", "xcb");
  // No session bus: the toolkit's attempt to start one leaks in the bus library.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  QApplication app(argc, argv);
  QtWindowSystem windows;
  PanelForm form;
  form.AttachWindowSystem(&windows);
  form.Open();
  windows.SyncAll();
  FormWindow* window = windows.WindowOf(form);
  ASSERT_NE(window, nullptr);
  auto widget = [&](const char* name) { return window->findChild<QWidget*>(name); };
  // Not shown yet: nothing is built.
  for (const char* name : {"Beside", "Under", "Panel", "OnPanel"}) {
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
  // The panel goes: the button under it is there, with what the form holds.
  form.Panel.Visible = false;
  form.Under.Caption = "under, changed";
  windows.SyncAll();
  EXPECT_FALSE(widget("Panel")->isVisibleTo(window));
  EXPECT_TRUE(widget("Under")->isVisibleTo(window));
  EXPECT_EQ(widget("Under")->property("text").toString(), QString("under, changed"));
  form.Close();
}

}  // namespace
}  // namespace zembrin
