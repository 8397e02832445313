/*
 * Pins down what a text box, a list box and option buttons promise to the code that uses them. A
 * handler runs inside the write that sets it off and already sees the new state, a list chooses
 * nothing by itself and throws on a bad index, and a group holds at most one selected button.
 * Handlers capture the controls by reference and record what they see, and the tests compare those
 * records.
 */
#include "platform/toolkit/controls.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/failure.h"

namespace zembrin {
namespace {

using Texts = std::vector<std::string>;

TEST(TextBox, OnlyAWriteThatChangesTheTextRunsTheChangeHandlerAtOnce) {
  TextBox box("start");
  Texts seen;
  box.OnChange = [&] { seen.push_back(box.Text()); };

  struct Case {
    const char* text;
    bool changes;
  } writes[] = {{"start", false}, {"a", true}, {"a", false}, {"b", true},
                {"", true},       {"", false}, {"b", true}};
  // The box is not reset between rows, so each row depends on the text the one before it left: the
  // first "a" replaces "start" and counts as a change, the second finds "a" and does not.
  // Reordering rows alters their expected results.
  for (const Case& w : writes) {
    SCOPED_TRACE(w.text);
    seen.clear();
    box.SetText(w.text);
    // The handler has run by the time the write returns, and saw the new text.
    EXPECT_EQ(seen, w.changes ? Texts{w.text} : Texts{});
    EXPECT_EQ(box.Text(), w.text);
  }
}

TEST(TextBox, AHandlerThatRewritesTheTextRunsOnceMoreOnly) {
  TextBox box;
  Texts seen;
  box.OnChange = [&] {
    seen.push_back(box.Text());
    std::string upper = box.Text();
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // This write comes from inside the handler. "ABC" differs from "abc", so the handler runs a
    // second time; that run writes "ABC" over "ABC", which is no change, and the recursion ends
    // there.
    box.SetText(upper);
  };
  box.SetText("abc");
  EXPECT_EQ(seen, (Texts{"abc", "ABC"}));
  EXPECT_EQ(box.Text(), "ABC");
}

ListBox ListOf(const Texts& items) {
  ListBox list;
  for (const std::string& item : items) list.AddItem(item);
  return list;
}

TEST(ListBox, HasNoCurrentItemUntilOneIsChosenAndAfterClear) {
  ListBox list;
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Current(), "");

  list = ListOf({"one", "two", "three"});
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.ListIndex(), -1);  // adding items chooses none
  EXPECT_EQ(list.Current(), "");

  list.SetListIndex(2);
  EXPECT_EQ(list.Current(), "three");
  list.AddItem("four");
  EXPECT_EQ(list.ListIndex(), 2);
  list.SetListIndex(-1);
  EXPECT_EQ(list.Current(), "");

  list.SetListIndex(1);
  list.Clear();
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.Current(), "");
  list.AddItem("again");
  EXPECT_EQ(list.Current(), "");
}

TEST(ListBox, ReadsItemsByIndex) {
  ListBox list = ListOf({"a", "b", "c"});
  EXPECT_EQ(list.List(0), "a");
  EXPECT_EQ(list.List(2), "c");
}

TEST(ListBox, IndexesOutsideTheListFailAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(ListBox&)> use;
  } cases[] = {
      {"List(-1)", [](ListBox& l) { (void)l.List(-1); }},
      {"List(count)", [](ListBox& l) { (void)l.List(l.ListCount()); }},
      {"SetListIndex(-2)", [](ListBox& l) { l.SetListIndex(-2); }},
      {"SetListIndex(count)", [](ListBox& l) { l.SetListIndex(l.ListCount()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With no items the count is 0, so List(count) asks for index 0; with two it asks for index 2,
    // one past the last.
    for (const Texts& items : {Texts{}, Texts{"a", "b"}}) {
      ListBox list = ListOf(items);
      // A real choice is made first, so that a failing call has something it could disturb; the
      // empty list stays at -1.
      if (!items.empty()) list.SetListIndex(1);
      const int index = list.ListIndex();
      EXPECT_THROW(c.use(list), TickFailure);
      EXPECT_EQ(list.ListIndex(), index);
      EXPECT_EQ(list.ListCount(), static_cast<int>(items.size()));
    }
  }
}

TEST(OptionButton, SelectingOneClearsTheOthersOfItsGroup) {
  std::vector<OptionButton*> group;
  OptionButton a, b, c;
  for (OptionButton* o : {&a, &b, &c}) {
    group.push_back(o);
    // The buttons share one vector through its address, so those that joined early also see the
    // ones added later. It is declared before them and therefore outlives them.
    o->JoinGroup(&group);
  }
  OptionButton outsider;  // in no group
  outsider.SetValue(true);

  auto values = [&] { return std::vector<bool>{a.Value(), b.Value(), c.Value()}; };
  EXPECT_EQ(values(), (std::vector<bool>{false, false, false}));
  a.SetValue(true);
  EXPECT_EQ(values(), (std::vector<bool>{true, false, false}));
  c.SetValue(true);
  EXPECT_EQ(values(), (std::vector<bool>{false, false, true}));
  b.SetValue(true);
  EXPECT_EQ(values(), (std::vector<bool>{false, true, false}));
  b.SetValue(false);  // clearing one selects no other
  EXPECT_EQ(values(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(outsider.Value());
}

TEST(OptionButton, TheClickHandlerSeesTheGroupAlreadyUpdated) {
  std::vector<OptionButton*> group;
  OptionButton a, b;
  for (OptionButton* o : {&a, &b}) {
    group.push_back(o);
    o->JoinGroup(&group);
  }
  std::vector<std::string> clicks;
  a.OnClick = [&] { clicks.push_back(std::string("a, b=") + (b.Value() ? "on" : "off")); };
  b.OnClick = [&] { clicks.push_back(std::string("b, a=") + (a.Value() ? "on" : "off")); };

  a.SetValue(true);
  b.SetValue(true);
  b.SetValue(false);  // clearing is no click
  // Exactly two entries also show that a, cleared when b was selected, got no click of its own.
  EXPECT_EQ(clicks, (Texts{"a, b=off", "b, a=off"}));
}

}  // namespace
}  // namespace zembrin
