// The pressed-key display on the real screen shows every caption it can show whole: each label's
// letters all lie inside the label and the strip, and a label's trailing blank stays blank before
// the next one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/qt/qt_screen_capture.h"
#include "platform/qt/qt_window_system.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "shared/key_tables.h"
#include "sim/sim_desktop.h"
#include "qt_session_test.h"
#include "x_session.h"
// After Qt, whose names the X headers would otherwise hide.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zembrin {
namespace {

constexpr QRgb kGrey = 0xFF808080;

// Where a caption's letters are: how many pixels, and the first and last column with any.
struct Ink {
  int pixels = 0;
  int first = -1;
  int last = -1;
};

// The caption drawn alone in the label's font, as a label draws it: from its top left corner.
Ink ReferenceInk(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  const int width = metrics.horizontalAdvance(label.text()) + 40;
  QImage image(width, std::max(label.height(), metrics.height()) + 10, QImage::Format_RGB32);
  image.fill(Qt::red);
  {
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, label.text());
  }
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] != kGrey) continue;
      ++ink.pixels;
      if (ink.first < 0 || x < ink.first) ink.first = x;
      ink.last = std::max(ink.last, x);
    }
  }
  return ink;
}

class StripCaptionsTest : public QtSessionTest {
 protected:
  StripCaptionsTest() : QtSessionTest("strip_captions_test") {}

  void SetUp() override {
    QtSessionTest::SetUp();
    if (HasFatalFailure()) return;
    x_ = XOpenDisplay(session_.Display().c_str());
    ASSERT_NE(x_, nullptr);
    folder_ = std::filesystem::path(TestFile("zembrin_strip_captions"));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    if (x_ != nullptr) XCloseDisplay(x_);
    QtSessionTest::TearDown();
  }

  // The screen's ink in a screen rectangle, column by column from `left`.
  Ink ScreenInk(int left, int top, int width, int height) {
    Ink ink;
    if (width <= 0 || height <= 0) return ink;
    XImage* image = XGetImage(x_, DefaultRootWindow(x_), left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return ink;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if ((XGetPixel(image, x, y) & 0xFFFFFF) != (kGrey & 0xFFFFFF)) continue;
        ++ink.pixels;
        if (ink.first < 0 || x < ink.first) ink.first = x;
        ink.last = std::max(ink.last, x);
      }
    }
    XDestroyImage(image);
    return ink;
  }

  // What is wrong with the line the strip shows now; empty when every shown caption is whole.
  std::string LineFault(FormWindow& window, const Form3& strip) {
    int window_x = 0, window_y = 0;
    Window child;
    XTranslateCoordinates(x_, static_cast<Window>(window.winId()), DefaultRootWindow(x_), 0, 0,
                          &window_x, &window_y, &child);
    std::ostringstream fault;
    std::optional<int> previous_end;  // the screen column after the last label's blank
    std::string previous;
    for (const char* name : {"Label1", "Label111", "Label222", "Label7"}) {
      const auto* label = window.findChild<QLabel*>(name);
      if (label == nullptr || !label->isVisible() || label->text().isEmpty()) continue;
      const QRect box = label->geometry();
      const Ink want = ReferenceInk(*label);
      // The label's own columns, as far as the window reaches.
      const int right = std::min(box.right() + 1, strip.Width() / kTwipsPerPixel);
      const Ink seen =
          ScreenInk(window_x + box.left(), window_y + box.top(), right - box.left(), box.height());
      const std::string caption = label->text().toStdString();
      if (seen.pixels != want.pixels) {
        fault << "\"" << caption << "\" shows " << seen.pixels << " of its " << want.pixels
              << " pixels; ";
      }
      // The blank that ends the last caption stays blank up to this one's letters.
      if (previous_end && seen.first >= 0 && box.left() + seen.first < *previous_end) {
        fault << "\"" << caption << "\" starts " << *previous_end - box.left() - seen.first
              << " pixels into the end of \"" << previous << "\"; ";
      }
      const QFontMetrics metrics(label->font());
      previous_end = box.left() + metrics.horizontalAdvance(label->text());
      previous = caption;
    }
    return fault.str();
  }

  ::Display* x_ = nullptr;
  std::filesystem::path folder_;
};

TEST_F(StripCaptionsTest, EveryCaptionShowsWholeWithItsPrefixes) {
  VirtualTimerHost host;
  SimDesktop sim(host, {0, 0, 1280, 800});
  QtWindowSystem windows;
  QtScreenCapture capture(windows);
  const GlyphLibrary library = BuildGlyphLibrary();
  Program p({sim, host, windows, sim.dialogs, capture}, library, folder_.string());
  Form3& s = p.form3;
  s.Show();
  s.SetLeft(40 * kTwipsPerPixel);
  s.SetTop(200 * kTwipsPerPixel);
  windows.SyncAll();
  FormWindow* window = windows.WindowOf(s);
  ASSERT_NE(window, nullptr);

  // Every description, with the prefix its case brings, then again after "Caps Lock +"; the
  // program's own notes after the longest prefix.
  struct Feed {
    std::string code, case_flag, note;
  };
  std::vector<Feed> feeds;
  for (int code = 0; code <= 6000; ++code) {
    for (const char* case_flag : {"0", "1"}) {
      const std::string text = std::to_string(code);
      const auto name = PressedKeyDescription(text, case_flag);
      if (name && !name->empty()) feeds.push_back({text, case_flag, ""});
    }
  }
  for (const char* note : {"nothing", "only one F4", "double mouse click => New value by X",
                           " right mouse button and move"}) {
    feeds.push_back({"49", "1", note});
  }
  ASSERT_GT(feeds.size(), 120u);

  int faults = 0;
  for (const bool caps : {false, true}) {
    if (p.keyboard.CapsLockOn() != caps) sim.UserTap(20);
    ASSERT_EQ(p.keyboard.CapsLockOn(), caps);
    for (const Feed& feed : feeds) {
      s.Text2.SetText(feed.case_flag);
      s.Text1.SetText("");
      s.Text1.SetText(feed.code);
      if (feed.note == "nothing" || feed.note == "only one F4") {
        // The items of a program action: the rebuild puts its note in place of the key.
        p.g.ActionRangeFirst = p.form1.Queue.List1().ListIndex() - 1;
        p.g.ActionRangeEnd = p.form1.Queue.List1().ListIndex() + 1;
        p.g.ActionIsF4 = feed.note == "nothing" ? 0 : 1;
        s.Text1.SetText("");
        s.Text1.SetText(feed.code);
        p.g.ActionRangeFirst = p.g.ActionRangeEnd = 0;
        ASSERT_EQ(s.Label7.Caption.get(), feed.note);
      } else if (!feed.note.empty()) {
        // A click's or a selection's note, and the strip's width after it.
        s.SetLabel7Caption(feed.note);
        s.SetWidth(s.Label7.Left + s.Label7.Width + 100);
      }
      windows.SyncAll();
      std::string fault;
      WaitFor(
          [&] {
            QApplication::processEvents();
            XSync(x_, False);
            fault = LineFault(*window, s);
            return fault.empty();
          },
          std::chrono::milliseconds(1500));
      if (!fault.empty()) {
        ADD_FAILURE() << feed.code << "/" << feed.case_flag << (caps ? " with Caps Lock" : "")
                      << ": " << fault;
        if (++faults == 12) return;
      }
    }
  }
}

}  // namespace
}  // namespace zembrin
