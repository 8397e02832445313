// A view applies only what carries a revision higher than the one it applied last, so every write
// that changes what a window shows must raise a revision, and a write that changes nothing must not.
#include "platform/toolkit/revision.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"

namespace zembrin {
namespace {

// One of everything a window can show.
class Shelf : public Form {
 public:
  Shelf() : Form("Shelf") {
    SetDesignBounds(0, 0, 1500, 1500);
    AddControl(button, "button");
    AddControl(label, "label");
    AddControl(frame, "frame");
    AddControl(option_a, "option_a", &frame);
    AddControl(option_b, "option_b", &frame);
    AddControl(text, "text");
    AddControl(check, "check");
    AddControl(list, "list");
    AddControl(picture, "picture");
    group_ = {&option_a, &option_b};
    option_a.JoinGroup(&group_);
    option_b.JoinGroup(&group_);
  }
  Button button;
  Label label;
  Frame frame;
  OptionButton option_a, option_b;
  TextBox text;
  CheckBox check;
  OptionList list;
  PictureBox picture;

  // The highest revision of anything the window shows.
  Revision Highest() const {
    Revision highest = Revised();
    for (const ControlEntry& entry : Controls()) highest = std::max(highest, RevisionOf(entry));
    return highest;
  }
  // The names of the controls whose revision is above `seen`.
  std::vector<std::string> ChangedSince(Revision seen) const {
    std::vector<std::string> names;
    for (const ControlEntry& entry : Controls()) {
      if (RevisionOf(entry) > seen) names.push_back(entry.name);
    }
    return names;
  }

 private:
  std::vector<OptionButton*> group_;
};

Picture Drawn(const std::string& key) { return Picture{key, 1, 1, std::vector<std::uint32_t>{0xFF000000u}}; }

struct Write {
  const char* what;
  const char* control;  // the one control that must show a change
  std::function<void(Shelf&)> write;
};

TEST(Revision, EveryWriteThatChangesAShownValueMarksOnlyItsControl) {
  const std::vector<Write> writes = {
      {"button caption", "button", [](Shelf& s) { s.button.Caption = "Start"; }},
      {"button colour", "button", [](Shelf& s) { s.button.BackColor = Rgb(255, 128, 128); }},
      {"button place", "button", [](Shelf& s) { s.button.Left += 15; }},
      {"button picture", "button", [](Shelf& s) { s.button.picture = Drawn("a"); }},
      {"button hidden", "button", [](Shelf& s) { s.button.Visible = false; }},
      {"label caption", "label", [](Shelf& s) { s.label.Caption = "Shift + "; }},
      {"label size", "label", [](Shelf& s) { s.label.Width = 975; }},
      {"label centred", "label", [](Shelf& s) { s.label.Alignment = Align::Center; }},
      {"frame colour", "frame", [](Shelf& s) { s.frame.BackColor = Rgb(0, 0, 255); }},
      {"frame border", "frame", [](Shelf& s) { s.frame.BorderWidth = 2; }},
      {"text typed", "text", [](Shelf& s) { s.text.SetText("2+3"); }},
      {"text locked", "text", [](Shelf& s) { s.text.Locked = true; }},
      {"check ticked", "check", [](Shelf& s) { s.check.SetValue(1); }},
      {"list chosen", "list", [](Shelf& s) { s.list.SetListIndex(1); }},
      {"list items", "list", [](Shelf& s) { s.list.Items = {"rad", "deg"}; }},
      {"picture shown", "picture", [](Shelf& s) { s.picture.picture = Drawn("p"); }},
      {"picture hidden", "picture", [](Shelf& s) { s.picture.visible = false; }},
  };
  for (const Write& w : writes) {
    Shelf shelf;
    const Revision seen = shelf.Highest();
    w.write(shelf);
    EXPECT_EQ(shelf.ChangedSince(seen), std::vector<std::string>{w.control}) << w.what;
    EXPECT_LE(shelf.Revised(), seen) << w.what << ": the window itself did not change";
  }
}

TEST(Revision, WritingTheValueAlreadyShownChangesNothing) {
  Shelf shelf;
  shelf.button.Caption = "Start";
  shelf.label.Caption = "Pressed:";
  shelf.text.SetText("77");
  shelf.check.SetValue(1);
  shelf.list.SetListIndex(0);
  shelf.button.picture = Drawn("a");
  shelf.SetLeft(300);
  shelf.Show();
  const Revision seen = shelf.Highest();
  // What a tick does again and again while nothing happens.
  for (int tick = 0; tick < 3; ++tick) {
    shelf.button.Caption = "Start";
    shelf.label.Caption = std::string("Pressed:");
    shelf.text.SetText("77");
    shelf.check.SetValue(1);
    shelf.list.SetListIndex(0);
    shelf.button.picture = Drawn("a");  // the same key is the same picture
    shelf.SetLeft(300);
    shelf.Show();
    shelf.SetBackColor(shelf.BackColor());
  }
  EXPECT_EQ(shelf.Highest(), seen);
  EXPECT_TRUE(shelf.ChangedSince(seen).empty());
}

TEST(Revision, SelectingAnOptionMarksTheOneItClearsAsWell) {
  Shelf shelf;
  shelf.option_a.SetValue(true);
  const Revision seen = shelf.Highest();
  shelf.option_b.SetValue(true);
  EXPECT_FALSE(shelf.option_a.Value());
  EXPECT_EQ(shelf.ChangedSince(seen), (std::vector<std::string>{"option_a", "option_b"}));
}

TEST(Revision, PuttingAControlBackIntoItsDesignStateIsAChange) {
  // A window that is closed puts its controls back by assigning fresh ones; the view must see
  // that, although the fresh control was made before the writes it undoes.
  Shelf shelf;
  PictureBox design;
  TextBox design_text;
  shelf.picture.picture = Drawn("p");
  shelf.picture.visible = false;
  shelf.text.SetText("typed");
  const Revision seen = shelf.Highest();
  shelf.picture = design;
  shelf.text = design_text;
  EXPECT_TRUE(shelf.picture.picture->Empty());
  EXPECT_EQ(shelf.text.Text(), "");
  EXPECT_EQ(shelf.ChangedSince(seen), (std::vector<std::string>{"text", "picture"}));
  // A control already in its design state is not marked by the same reset.
  const Revision after = shelf.Highest();
  shelf.picture = design;
  EXPECT_EQ(shelf.Highest(), after);
}

TEST(Revision, TheWindowsOwnPropertiesRaiseTheWindowsRevision) {
  const std::vector<std::pair<const char*, std::function<void(Shelf&)>>> writes = {
      {"caption", [](Shelf& s) { s.Caption = "Timer"; }},
      {"shown", [](Shelf& s) { s.Show(); }},
      {"left", [](Shelf& s) { s.SetLeft(900); }},
      {"height", [](Shelf& s) { s.SetHeight(11070); }},
      {"colour", [](Shelf& s) { s.SetBackColor(Rgb(0, 0, 255)); }},
      {"topmost", [](Shelf& s) { s.SetTopmost(true); }},
      {"minimised", [](Shelf& s) { s.SetState(WindowState::Minimized); }},
  };
  for (const auto& [what, write] : writes) {
    Shelf shelf;
    shelf.Open();
    const Revision seen = shelf.Highest();
    write(shelf);
    EXPECT_GT(shelf.Revised(), seen) << what;
    EXPECT_TRUE(shelf.ChangedSince(seen).empty()) << what;
  }
  // Hiding and closing are changes too; closing puts the design geometry back.
  Shelf shelf;
  shelf.Show();
  shelf.SetWidth(3000);
  Revision seen = shelf.Highest();
  shelf.Hide();
  EXPECT_GT(shelf.Revised(), seen);
  seen = shelf.Highest();
  shelf.Close();
  EXPECT_GT(shelf.Revised(), seen);
  EXPECT_EQ(shelf.Width(), 1500);
}

TEST(Revision, AShownValueReadsAndComparesAsItsValue) {
  Label label;
  label.Caption = "Shift";
  label.Caption = label.Caption + " + ";
  EXPECT_EQ(label.Caption, "Shift + ");
  EXPECT_EQ(label.Caption->size(), 8u);
  label.Width = 975;
  label.Width -= 75;
  const int width = label.Width;
  EXPECT_EQ(width, 900);
  const Revision before = label.Revised();
  label.Width += 0;
  EXPECT_EQ(label.Revised(), before);
}

}  // namespace
}  // namespace zembrin
