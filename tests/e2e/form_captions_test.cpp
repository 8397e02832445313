// Every caption of every form shows whole on the real screen: the letters its label, button,
// option or check box paints there are all the letters the caption has when it is painted in the
// same font with room to spare.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/program.h"
#include "platform/qt/qt_screen_capture.h"
#include "platform/qt/qt_window_system.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "qt_session_test.h"
#include "shared/key_tables.h"
#include "sim/sim_desktop.h"
#include "x_session.h"
// After Qt, whose names the X headers would otherwise hide.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zembrin {
namespace {

// Room around a caption painted alone: more than any caption runs beyond its control.
constexpr int kRoom = 120;

// The colour most pixels of the image have: the control's background.
QRgb Background(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ++counts[row[x] | 0xFF000000];
  }
  QRgb most = 0;
  int best = -1;
  for (const auto& [colour, count] : counts) {
    if (count > best) std::tie(most, best) = std::tie(colour, count);
  }
  return most;
}

// How many pixels of the image in the region are not in the background colour.
int Ink(const QImage& image, QRgb background, const QRegion& region) {
  int ink = 0;
  for (const QRect& rect : region) {
    const QRect part = rect & image.rect();
    for (int y = part.top(); y <= part.bottom(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = part.left(); x <= part.right(); ++x) {
        ink += (row[x] | 0xFF000000) != background ? 1 : 0;
      }
    }
  }
  return ink;
}

// Where a control lays out its caption and how, in the control, and the part of the control its
// caption's letters may paint in.
struct CaptionPlace {
  QRect area;
  QRect bounds;
  int flags;
  QPalette palette;
  QPalette::ColorRole role;
};

// As each kind of control lays out its caption: a label in its area, aligned as it says and
// wrapped when it wraps; a button centred inside its border; an option or a check box beside its
// mark.
CaptionPlace PlaceOf(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
    return {label->contentsRect(), label->rect(), static_cast<int>(label->alignment()) | wrap,
            label->palette(), label->foregroundRole()};
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto beside_mark = [&](QStyle::SubElement contents) {
      const QRect area = button->style()->subElementRect(contents, &option, button);
      return CaptionPlace{area, area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          button->palette(), QPalette::WindowText};
    };
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
      return beside_mark(QStyle::SE_CheckBoxContents);
    }
    if (qobject_cast<const QRadioButton*>(button) != nullptr) {
      return beside_mark(QStyle::SE_RadioButtonContents);
    }
    // A push button's caption is black inside its border, of two pixels at most.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    const QRect inside = button->rect().adjusted(2, 2, -2, -2);
    return {inside, inside, Qt::AlignCenter | Qt::TextShowMnemonic, palette, QPalette::ButtonText};
  }
  return {};
}

QString CaptionOf(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  return {};
}

class FormCaptionsTest : public QtSessionTest {
 protected:
  FormCaptionsTest() : QtSessionTest("form_captions_test") {}

  void SetUp() override {
    QtSessionTest::SetUp();
    if (HasFatalFailure()) return;
    x_ = XOpenDisplay(session_.Display().c_str());
    ASSERT_NE(x_, nullptr);
    folder_ = std::filesystem::path(TestFile("zembrin_form_captions"));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    if (x_ != nullptr) XCloseDisplay(x_);
    QtSessionTest::TearDown();
  }

  // The screen's pixels in a rectangle of the screen.
  QImage Screen(const QRect& rect) {
    QImage out(rect.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    XImage* image = XGetImage(x_, DefaultRootWindow(x_), rect.left(), rect.top(),
                              static_cast<unsigned>(rect.width()),
                              static_cast<unsigned>(rect.height()), AllPlanes, ZPixmap);
    if (image == nullptr) return out;
    for (int y = 0; y < rect.height(); ++y) {
      for (int x = 0; x < rect.width(); ++x) {
        out.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xFF000000);
      }
    }
    XDestroyImage(image);
    return out;
  }

  // What is wrong with the caption the control shows now; empty when it shows whole.
  std::string Fault(FormWindow& window, const QWidget& widget) {
    const QString caption = CaptionOf(widget);
    if (caption.isEmpty() || !widget.isVisible()) return "";
    const std::string name = widget.objectName().toStdString();
    const CaptionPlace place = PlaceOf(widget);
    // The part the window shows of where the letters may be, inside every container and the
    // window, in the control's pixels.
    QRect shown = place.bounds;
    for (const QWidget* w = widget.parentWidget(); w != nullptr; w = w->parentWidget()) {
      shown &= QRect(widget.mapFrom(w, QPoint(0, 0)), w->size());
      if (w == &window) break;
    }
    if (shown.isEmpty()) return name + " is not on the screen";
    // Where another caption overlaps this control, either may show: neither counts there.
    QRegion counted(shown);
    for (const QWidget* other :
         widget.parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (other != &widget && other->isVisible() && !CaptionOf(*other).isEmpty()) {
        counted -= QRect(widget.mapFrom(widget.parentWidget(), other->pos()), other->size());
      }
    }
    int window_x = 0, window_y = 0;
    Window child;
    XTranslateCoordinates(x_, static_cast<Window>(window.winId()), DefaultRootWindow(x_), 0, 0,
                          &window_x, &window_y, &child);
    const QPoint on_screen = widget.mapTo(&window, QPoint(0, 0)) + QPoint(window_x, window_y);
    const QImage seen = Screen(shown.translated(on_screen));
    const QRgb background = Background(seen);
    // The caption painted alone on the control's background, laid out in the same area, with
    // room all round.
    const QPoint margin(kRoom, kRoom);
    QImage alone(widget.width() + 2 * kRoom, widget.height() + 2 * kRoom, QImage::Format_RGB32);
    alone.fill(background);
    {
      QPainter painter(&alone);
      painter.setFont(widget.font());
      widget.style()->drawItemText(&painter, place.area.translated(margin),
                                   place.flags | Qt::TextDontClip, place.palette, true, caption,
                                   place.role);
    }
    const QRegion overlaps = (QRegion(shown) - counted).translated(margin);
    const int want = Ink(alone, background, QRegion(alone.rect()) - overlaps);
    const int got = Ink(seen, background, counted.translated(-shown.topLeft()));
    if (want == 0) return name + " \"" + caption.toStdString() + "\" paints no letters";
    if (want == got) return "";
    std::ostringstream fault;
    fault << name << " \"" << caption.toStdString() << "\" shows " << got << " of its " << want
          << " pixels";
    return fault.str();
  }

  // Checks the named controls of the form's window with the captions they hold now.
  void ExpectWhole(QtWindowSystem& windows, Form& form, const std::vector<const char*>& names,
                   const std::string& when) {
    windows.SyncAll();
    FormWindow* window = windows.WindowOf(form);
    ASSERT_NE(window, nullptr) << form.Name();
    std::string faults;
    WaitFor(
        [&] {
          QApplication::processEvents();
          XSync(x_, False);
          faults.clear();
          for (const char* name : names) {
            const auto* widget = window->findChild<QWidget*>(name);
            if (widget == nullptr) {
              faults += std::string(name) + " is not on the window; ";
              continue;
            }
            const std::string fault = Fault(*window, *widget);
            if (!fault.empty()) faults += fault + "; ";
          }
          return faults.empty();
        },
        std::chrono::milliseconds(1500));
    EXPECT_EQ(faults, "") << form.Name() << " " << when;
  }

  ::Display* x_ = nullptr;
  std::filesystem::path folder_;
};

TEST_F(FormCaptionsTest, EveryCaptionOfEveryFormShowsWhole) {
  VirtualTimerHost host;
  SimDesktop sim(host, {0, 0, 1280, 800});
  QtWindowSystem windows;
  QtScreenCapture capture(windows);
  const GlyphLibrary library = BuildGlyphLibrary();
  Program p({sim, host, windows, sim.dialogs, capture}, library, folder_.string());

  // The main window stopped: the start panel with its message.
  Form1& main = p.form1;
  main.Show();
  main.Label13.Caption = "Open Rozerizi in Chrome and switch the keyboard to English ";
  ExpectWhole(windows, main, {"Command3", "Label13"}, "stopped");

  // Writing, the window grown to show its lower panel: the buttons, the result bar, the help
  // drawing, the speed choice, and the F-key row with every name it shows.
  main.Frame1.Visible = false;
  main.Command10.Click();
  main.Text1.Visible = main.Text8.Visible = main.Command17.Visible = true;
  main.Check1.Visible = main.Shape1.Visible = main.Gradusi.Visible = true;
  ExpectWhole(windows, main,
              {"Command2", "Command10", "Command14", "Command17", "Check1", "Option1", "Option2",
               "Command62", "Command38", "HelpUpperIndex", "HelpLowerIndex", "HelpOnTheLine",
               "HelpBelowTheLine", "HelpAfterTheLine", "HelpLine"},
              "writing");
  PaletteControls& row = main.Palette;
  row.Label7.Visible = row.Label8.Visible = row.Label9.Visible = true;
  std::set<std::string> names;
  for (int code = 0; code <= 300; ++code) {
    for (const char* case_flag : {"0", "1"}) {
      const auto name = FKeyName(std::to_string(code), case_flag);
      if (name && !name->empty()) names.insert(*name);
    }
  }
  ASSERT_GT(names.size(), 60u);
  for (const std::string& name : names) {
    row.Label7.Caption = row.Label8.Caption = row.Label9.Caption = name;
    ExpectWhole(windows, main, {"Label7", "Label8", "Label9"}, "with the key name " + name);
  }
  for (Button* shown : {&main.Command60, &main.Command61}) {
    main.Command60.Visible = shown == &main.Command60;
    main.Command61.Visible = shown == &main.Command61;
    ExpectWhole(windows, main, {"Command60", "Command61"}, "with one alphabet button");
  }
  // The memory full: its note over the row of the result bar.
  main.Text1.Visible = main.Text8.Visible = main.Command17.Visible = false;
  main.LabelMemoryFull.Visible = true;
  ExpectWhole(windows, main, {"LabelMemoryFull"}, "with the memory full");

  // The limits dialogs with each message, one at a time.
  for (LimitsDialog* dialog :
       {static_cast<LimitsDialog*>(&p.form4), static_cast<LimitsDialog*>(&p.form5)}) {
    dialog->Show();
    dialog->Label1.Visible = true;
    for (const char* message : {"There is no upper limit", "There is no lower limit"}) {
      dialog->Label1.Caption = message;
      ExpectWhole(windows, *dialog, {"Command1", "Label1"}, message);
    }
    dialog->Close();
  }

  // The stopwatch, stopped and running, with two digits and with three.
  Form6& stopwatch = p.form6;
  stopwatch.Show();
  struct Count {
    const char *hours, *minutes_and_seconds;
  };
  for (const Count count : {Count{"00", "00"}, Count{"99", "59"}, Count{"100", "59"}}) {
    for (const char* button : {"Start timer", "Stop timer"}) {
      stopwatch.Label1.Caption = count.hours;
      stopwatch.Label2.Caption = stopwatch.Label3.Caption = count.minutes_and_seconds;
      stopwatch.Command1.Caption = button;
      ExpectWhole(windows, stopwatch,
                  {"Label1", "Label2", "Label3", "Label4", "Label5", "Command1"},
                  std::string(count.hours) + ":" + count.minutes_and_seconds + " " + button);
    }
  }
  stopwatch.Close();

  // The pressed-key display's prefixes.
  Form3& strip = p.form3;
  strip.Show();
  strip.Label111.Visible = true;
  ExpectWhole(windows, strip, {"Label1", "Label111"}, "with Caps Lock");
  strip.Label111.Visible = false;
  strip.Label222.Visible = true;
  ExpectWhole(windows, strip, {"Label1", "Label222"}, "with Shift");
}

}  // namespace
}  // namespace zembrin
