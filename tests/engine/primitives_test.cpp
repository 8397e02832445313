#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "glyphs/glyph_loaders.h"

namespace zembrin {
namespace {

using PrimitivesTest = EngineTest;

TEST_F(PrimitivesTest, ModifierTestsAnswerForEitherKeyAndOnlyWhileItIsDown) {
  struct Case {
    int key;
    bool ctrl;
    bool shift;
  } cases[] = {{vk::kLControl, true, false},
               {vk::kRControl, true, false},
               {vk::kLShift, false, true},
               {vk::kRShift, false, true}};
  for (const Case& c : cases) {
    desk.UserKeyDown(c.key);
    EXPECT_EQ(p.keyboard.IsCtrlDown(), c.ctrl) << c.key;
    EXPECT_EQ(p.keyboard.IsShiftDown(), c.shift) << c.key;
    desk.UserKeyUp(c.key);
  }
  desk.UserTap(vk::kLControl);  // tapped before the call: not down
  EXPECT_FALSE(p.keyboard.IsCtrlDown());
  desk.UserLeftDown();
  EXPECT_TRUE(p.keyboard.IsLeftButtonDown());
  desk.UserLeftUp();
  EXPECT_FALSE(p.keyboard.IsLeftButtonDown());
}

TEST_F(PrimitivesTest, CapsLockCountsWhenToggledOnWhetherHeldOrNot) {
  EXPECT_FALSE(p.keyboard.CapsLockOn());
  desk.UserKeyDown(vk::kCapital);
  EXPECT_TRUE(p.keyboard.CapsLockOn());  // -127
  desk.UserKeyUp(vk::kCapital);
  EXPECT_TRUE(p.keyboard.CapsLockOn());  // 1
  desk.UserKeyDown(vk::kCapital);
  EXPECT_FALSE(p.keyboard.CapsLockOn());  // -128: toggled off while held
  desk.UserKeyUp(vk::kCapital);
  EXPECT_FALSE(p.keyboard.CapsLockOn());
}

TEST_F(PrimitivesTest, SyntheticKeysEnterTheInputStreamButNeverTheKeyState) {
  p.keyboard.SendKeyDown(vk::kLControl);
  p.keyboard.SendKeyDown(vk::kZ);
  p.keyboard.SendKeyUp(vk::kZ);
  p.keyboard.SendKeyUp(vk::kLControl);
  EXPECT_EQ(Moves(), "K+162 K+90 K-90 K-162");
  // The program's own keys never count as the user's: no latch, and never down.
  EXPECT_EQ(desk.GetAsyncKeyState(vk::kZ), 0);
  EXPECT_EQ(desk.GetAsyncKeyState(vk::kLControl), 0);
  EXPECT_EQ(desk.GetAsyncKeyState(vk::kControl), 0);
  p.keyboard.ActivateUsLayout();
  EXPECT_EQ(desk.layout_activations, 1);
}

TEST_F(PrimitivesTest, CursorReadersFillTheirOwnPairs) {
  desk.SetCursorPos(-250, 40);  // a screen left of the primary one
  p.cursor.ReadPen();
  EXPECT_EQ(p.g.CurX, -250);
  EXPECT_EQ(p.g.CurY, 40);
  desk.SetCursorPos(10, 20);
  p.cursor.ReadCheck();
  p.cursor.ReadHover();
  EXPECT_EQ((ScreenPoint{p.g.CheckX, p.g.CheckY}), (ScreenPoint{10, 20}));
  EXPECT_EQ((ScreenPoint{p.g.HoverX, p.g.HoverY}), (ScreenPoint{10, 20}));
  EXPECT_EQ(p.g.CurX, -250);
  // A failed query copies what the last good one read.
  desk.FailCursorQueries(true);
  desk.UserMove(30, 30);
  p.cursor.ReadPen();
  EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), (ScreenPoint{10, 20}));
}

TEST_F(PrimitivesTest, ACursorBeyondSixteenBitsCannotBeThePen) {
  SimDesktop wide(host, ScreenRect{0, 0, 40000, 1000});
  Program q(wide.PlatformWith(host), lib);
  wide.SetCursorPos(33000, 10);
  EXPECT_THROW(q.cursor.ReadPen(), TickFailure);
}

TEST_F(PrimitivesTest, MoveAndClickPressesAndReleasesWhereTheCursorLands) {
  p.cursor.MoveAndClick(5000, 200, board.id);  // off the screen: the cursor stays on it
  EXPECT_EQ(Moves(), "M2999,200 D U");
  ASSERT_EQ(board.strokes.size(), 1u);
  EXPECT_EQ(board.strokes[0].points, Points({{2999, 200}}));
}

TEST(GlyphLoaders, LoadersCopyTheirElementsAndLeaveTheRest) {
  const GlyphLibrary lib = BuildGlyphLibrary();
  WorkingSteps gx{};
  WorkingSteps gy{};
  const GlyphTable& twenty = lib.At(50);
  const GlyphTable& ten = lib.At(6);
  LoadGlyph21(twenty.X(), twenty.Y(), gx, gy);
  LoadGlyph11(ten.X(), ten.Y(), gx, gy);
  for (std::size_t i = 0; i < 21; ++i) {
    EXPECT_EQ(gx[i], i <= 10 ? ten.x[i] : twenty.x[i]) << i;
    EXPECT_EQ(gy[i], i <= 10 ? ten.y[i] : twenty.y[i]) << i;
  }
  EXPECT_EQ(gx[0], 9);  // 4.5 is copied as it stands, in half pixels
  // The twenty-one-element loader skips what an eleven-element table does not hold.
  LoadGlyph21(twenty.X(), twenty.Y(), gx, gy);
  LoadGlyph21(ten.X(), ten.Y(), gx, gy);
  EXPECT_EQ(gx[17], twenty.x[17]);
  EXPECT_EQ(gx[5], ten.x[5]);
  // Too short for the eleven-element loader.
  const std::array<HalfPixels, 5> short_table{};
  EXPECT_THROW(LoadGlyph11(short_table, short_table, gx, gy), TickFailure);
}

}  // namespace
}  // namespace zembrin
