/*
 * Pins down the life cycle of a Form through two small subclasses. SideWindow counts the load,
 * close and reset hooks and lets a test add steps to the first two; FocusWindow reports as focused
 * whatever address the test picks. The life-cycle tests drive a fresh window through its public
 * calls, then compare counters, handle and geometry with the design bounds. Two tables repeat the
 * same checks over several ways of opening a window and of reaching Close.
 */
#include "platform/toolkit/form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zembrin {
namespace {

struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};

// The four values differ, so a getter that returns the wrong edge fails the comparison.
constexpr Bounds kDesign{1200, 900, 4800, 3600};

// A side window that counts its load, close and reset steps.
class SideWindow : public Form {
 public:
  SideWindow() : Form("SideWindow") {
    SetDesignBounds(kDesign.left, kDesign.top, kDesign.width, kDesign.height);
  }

  int loads = 0;
  int unloads = 0;
  int resets = 0;
  std::function<void()> on_load;    // more load steps
  std::function<void()> on_unload;  // more close steps

  Bounds Geometry() const { return {Left(), Top(), Width(), Height()}; }

 protected:
  void OnLoad() override {
    ++loads;
    // An empty std::function throws when called, hence the test; the count goes up first, so an
    // added step already sees its own load.
    if (on_load) on_load();
  }
  void OnUnload() override {
    ++unloads;
    if (on_unload) on_unload();
  }
  void ResetControls() override { ++resets; }
};

TEST(Form, AskingAClosedWindowNeverOpensIt) {
  SideWindow w;
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.Handle(), 0u);
  EXPECT_EQ(w.Geometry(), kDesign);
  w.Hide();
  EXPECT_FALSE(w.IsOpen());
  EXPECT_EQ(w.loads, 0);
}

TEST(Form, ShowOpensOnceAndMakesVisible) {
  SideWindow w;
  w.Show();
  EXPECT_EQ(w.loads, 1);
  EXPECT_TRUE(w.IsOpen());
  EXPECT_TRUE(w.Visible());
  // Kept for comparison: hiding and showing again must leave the handle as it is.
  const std::uint64_t handle = w.Handle();
  EXPECT_NE(handle, 0u);

  w.Hide();
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(w.IsOpen());
  EXPECT_EQ(w.Handle(), handle);
  w.Show();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.loads, 1);
  EXPECT_EQ(w.Handle(), handle);
}

TEST(Form, PlacingAClosedWindowOpensItWithoutShowingIt) {
  // Each expected value changes one edge at most: SetLeft(30) must give {30, 900, 4800, 3600}.
  struct Case {
    const char* what;
    std::function<void(Form&)> place;
    Bounds expected;
  } cases[] = {
      {"Left", [](Form& f) { f.SetLeft(30); }, {30, kDesign.top, kDesign.width, kDesign.height}},
      {"Top", [](Form& f) { f.SetTop(45); }, {kDesign.left, 45, kDesign.width, kDesign.height}},
      {"Width", [](Form& f) { f.SetWidth(600); }, {kDesign.left, kDesign.top, 600, kDesign.height}},
      {"Height",
       [](Form& f) { f.SetHeight(750); },
       {kDesign.left, kDesign.top, kDesign.width, 750}},
      {"Open", [](Form& f) { f.Open(); }, kDesign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SideWindow w;
    c.place(w);
    EXPECT_EQ(w.loads, 1);
    EXPECT_TRUE(w.IsOpen());
    EXPECT_FALSE(w.Visible());
    EXPECT_NE(w.Handle(), 0u);
    EXPECT_EQ(w.Geometry(), c.expected);
    c.place(w);  // an open window does not load again
    EXPECT_EQ(w.loads, 1);
  }
}

TEST(Form, LoadStepsThatPlaceOrShowTheWindowDoNotLoadItAgain) {
  SideWindow w;
  w.on_load = [&] {
    w.SetLeft(15);
    w.SetWidth(3000);
    w.Show();
  };
  // SetTop opens the window, which runs on_load while SetTop is still at work. The three calls in
  // there must find the window already opening, or they would load it again and recurse. The end
  // result keeps both sides' edges: {15, 60, 3000, 3600}.
  w.SetTop(60);
  EXPECT_EQ(w.loads, 1);
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Geometry(), (Bounds{15, 60, 3000, kDesign.height}));
}

TEST(Form, CloseRunsTheCloseStepsAndReturnsToTheDesignState) {
  SideWindow w;
  Bounds seen_on_unload{};
  bool open_on_unload = false;
  // Copies the state out during Close, because afterwards the getters report the design bounds
  // again.
  w.on_unload = [&] {
    seen_on_unload = w.Geometry();
    open_on_unload = w.IsOpen();
  };
  w.Show();
  const std::uint64_t first_handle = w.Handle();
  w.SetLeft(10);
  w.SetTop(20);
  w.SetWidth(30);
  w.SetHeight(40);

  w.Close();
  EXPECT_EQ(w.unloads, 1);
  EXPECT_EQ(w.resets, 1);
  // The close steps still see the window open where the user left it (to save its place, say).
  EXPECT_TRUE(open_on_unload);
  EXPECT_EQ(seen_on_unload, (Bounds{10, 20, 30, 40}));
  EXPECT_FALSE(w.IsOpen());
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.Handle(), 0u);
  EXPECT_EQ(w.Geometry(), kDesign);

  w.Close();  // already closed: nothing
  EXPECT_EQ(w.unloads, 1);
  EXPECT_EQ(w.resets, 1);

  w.Show();  // opens afresh, as a new window
  EXPECT_EQ(w.loads, 2);
  EXPECT_TRUE(w.Visible());
  EXPECT_NE(w.Handle(), 0u);
  // The reopened window may not reuse the old handle, so a holder of the old one can tell the two
  // apart.
  EXPECT_NE(w.Handle(), first_handle);
}

TEST(Form, CloseStepsRunOnlyForAnOpenWindow) {
  // `closes` is the count after two Close calls, so a 1 also shows that the second call added
  // nothing.
  struct Case {
    const char* what;
    std::function<void(Form&)> before;
    int closes;
  } cases[] = {
      {"never opened", [](Form&) {}, 0},
      {"asked only",
       [](Form& f) {
         (void)f.Visible();
         (void)f.Handle();
       },
       0},
      {"opened, never shown", [](Form& f) { f.SetWidth(100); }, 1},
      {"shown, then hidden",
       [](Form& f) {
         f.Show();
         // Hide leaves the window open, so the close steps are still due.
         f.Hide();
       },
       1},
      {"shown", [](Form& f) { f.Show(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SideWindow w;
    c.before(w);
    w.Close();
    w.Close();
    EXPECT_EQ(w.unloads, c.closes);
    EXPECT_EQ(w.resets, c.closes);
    EXPECT_FALSE(w.IsOpen());
    EXPECT_EQ(w.Geometry(), kDesign);
  }
}

// A window that names the control with the keyboard focus.
class FocusWindow : public Form {
 public:
  FocusWindow() : Form("FocusWindow") {
    // The order of these calls sets the index: panel 0, upper 1, lower 2. A child is counted in
    // the same run as its parent.
    AddControl(panel, "Panel");
    AddControl(upper, "Upper", &panel);
    AddControl(lower, "Lower", &panel);
  }
  Frame panel;
  TextBox upper, lower;
  const void* focused = nullptr;
  const void* FocusedControl() const override { return focused; }
};

TEST(Form, TheFocusedControlIsFoundByItsPlaceAmongTheControls) {
  FocusWindow w;
  // Never added to the window, so its address matches no entry and gives no index.
  TextBox unlisted;
  const struct {
    const void* focused;
    std::optional<std::size_t> index;
  } cases[] = {{nullptr, std::nullopt}, {&w.panel, 0}, {&w.lower, 2}, {&unlisted, std::nullopt}};
  for (const auto& c : cases) {
    w.focused = c.focused;
    // The 99 only stands for "no index" in the failure message.
    EXPECT_EQ(w.FocusedIndex(), c.index) << (c.index ? *c.index : 99);
  }
}

}  // namespace
}  // namespace zembrin
