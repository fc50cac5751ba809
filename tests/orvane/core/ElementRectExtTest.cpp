// Element rectangle helpers: resizing around the pivot, rotation readings, rectangle records against
// ancestors, overlap, and placement against the root canvas and the screen.
#include "orvane/core/ElementRectExt.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using Engine::Rect;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vec2;
namespace Ext = Orvane::Core::ElementRectExt;

namespace {

// Checks the rectangle helpers on small element trees, most of them under a canvas at scale 0.5,
// where one screen pixel is two canvas units. The fixture builds that canvas before each test, and
// the tests hang boxes below it, call a helper and read the element back. Tests that need no
// canvas, or one in another place, build their own world. Results that pass through scales or
// world matrices are compared within 0.001, while plainly stored values are compared exactly.
void ExpectVec(Vec2 actual, Vec2 expected, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// A root canvas fitted to a 960 x 540 screen at half the 1920 x 1080 reference: scale 0.5, canvas
// 1920 x 1080 units, its centre at screen (480, 270).
struct ElementRectExtCanvas : ::testing::Test {
  // GoogleTest constructs a new fixture for each test, so every test starts with an empty world
  // and SetUp fills the two pointers below again.
  Engine::World world;
  SceneObject* root = nullptr;
  Engine::Canvas* canvas = nullptr;

  void SetUp() override {
    root = world.CreateObject("canvas");
    canvas = root->AddComponent<Engine::Canvas>();
    // The screen, world position and root scale expectations all rest on this fit, so changing the
    // size here changes their numbers.
    canvas->FitToScreen({960, 540});
  }
  // Creates a child, sets its anchored position and size, and returns its rectangle. To nest
  // further, a test passes that rectangle's GetSceneObject() as the next parent. Names may repeat
  // under one parent: the SetMaxSize test makes several boxes called "item".
  RectTransform& Box(SceneObject* parent, const char* name, Vec2 pos, Vec2 size = {100, 40}) {
    SceneObject* o = parent->CreateChild(name);
    o->GetRect()->SetAnchoredPosition(pos);
    o->GetRect()->SetSize(size);
    return *o->GetRect();
  }
};

}  // namespace

TEST_F(ElementRectExtCanvas, PositionSettersAndAdders) {
  RectTransform& rt = Box(root, "item", {1, 2});
  // Each call touches one axis only: (1, 2) becomes (5, 2), then (5, 5).
  Ext::SetX(rt, 5);
  Ext::AddPosY(rt, 3);
  EXPECT_EQ(Ext::Pos(rt), (Vec2{5, 5}));
  Ext::AddPos(rt, {1, 1});
  // (5, 5) plus (1, 1) is (6, 6), and -2 on x alone leaves (4, 6).
  Ext::AddPosX(rt, -2);
  EXPECT_EQ(Ext::X(rt), 4.0f);
  EXPECT_EQ(Ext::Y(rt), 6.0f);
  Ext::SetPos(rt, std::array<float, 2>{7, 8});
  EXPECT_EQ(Ext::Pos(rt), (Vec2{7, 8}));
  Ext::SetPos(rt, std::vector<float>{9});  // a short list sets what it holds
  EXPECT_EQ(Ext::Pos(rt), (Vec2{9, 8}));
  Ext::SetY(rt, -1);
  Ext::SetPos(rt, Vec2{0, -1});
  EXPECT_EQ(Ext::Pos(rt), (Vec2{0, -1}));
}

// The pivot point stays put while the size changes. The lower-left corner therefore moves by minus
// the change times the pivot, and the upper-right by the change times one minus the pivot. With
// pivot (1, 0.25) and a change of 40 that is (-40, -10) and (0, 30).
TEST(ElementRectExt, SetSizeMovesTheCornersAroundThePivot) {
  struct Case {
    Vec2 pivot;
    // Expected travel of each corner, its place after the resize minus its place before.
    Vec2 lowerLeftMove, upperRightMove;
  };
  // From 100 x 50 to 140 x 90: a change of 40 on each axis.
  const Case cases[] = {
      {{0, 0}, {0, 0}, {40, 40}},
      {{0.5f, 0.5f}, {-20, -20}, {20, 20}},
      {{1, 0.25f}, {-40, -10}, {0, 30}},
  };
  for (const Case& c : cases) {
    // A world without a canvas for each case, so no root scale enters the corner positions.
    Engine::World world;
    RectTransform& rt = *world.CreateObject("plain")->CreateChild("item")->GetRect();
    // The pivot comes before the size and position, so the corners recorded first already belong
    // to this case's pivot.
    rt.m_pivot = c.pivot;
    rt.SetSize({100, 50});
    rt.SetAnchoredPosition({10, 20});
    // Taken by value, so the resize cannot alter the recorded corners. Index 0 is the lower-left
    // corner and index 2 the upper-right.
    const auto before = rt.GetWorldCorners();
    Ext::SetSize(rt, Vec2{140, 90});
    const auto after = rt.GetWorldCorners();
    EXPECT_EQ(Ext::Size(rt), (Vec2{140, 90}));
    ExpectVec(after[0] - before[0], c.lowerLeftMove, "lower-left");
    ExpectVec(after[2] - before[2], c.upperRightMove, "upper-right");
  }
}

TEST_F(ElementRectExtCanvas, SizeOfAStretchedElementFollowsTheRequestedSize) {
  RectTransform& parent = Box(root, "parent", {0, 0}, {200, 100});
  RectTransform& rt = Box(parent.GetSceneObject(), "stretched", {0, 0});
  rt.StretchToParent();
  // The element is stretched over a 200 x 100 parent, yet the size read back must be the one asked
  // for, not one added to the parent's.
  Ext::SetSize(rt, Vec2{150, 80});
  EXPECT_EQ(Ext::Size(rt), (Vec2{150, 80}));
  Ext::SetWidth(rt, 50);
  Ext::SetHeight(rt, 60);
  EXPECT_EQ(Ext::Width(rt), 50.0f);
  EXPECT_EQ(Ext::Height(rt), 60.0f);
}

TEST_F(ElementRectExtCanvas, SizeHelpers) {
  RectTransform& rt = Box(root, "item", {0, 0}, {10.345f, 20.355f});
  // The flag rounds each side to two decimals with halves to even: 10.345 goes down to 10.34 and
  // 20.355 up to 20.36.
  EXPECT_EQ(Ext::Size(rt, true), (Vec2{10.34f, 20.36f}));

  // The last argument tells whether the element keeps its position: false also takes (5, 6) from
  // the rectangle, while true, further down, ignores (50, 60) and takes only the size.
  Ext::SetSize(rt, Rect{5, 6, 30, 40}, false);
  EXPECT_EQ(Ext::Pos(rt), (Vec2{5, 6}));
  EXPECT_EQ(Ext::Size(rt), (Vec2{30, 40}));
  Ext::SetSize(rt, Rect{50, 60, 10, 20}, true);
  EXPECT_EQ(Ext::Pos(rt), (Vec2{5, 6}));
  EXPECT_EQ(Ext::Size(rt), (Vec2{10, 20}));

  Ext::MultiplySize(rt, 3);
  EXPECT_EQ(Ext::Size(rt), (Vec2{30, 60}));
  Ext::DivideSize(rt, 2);
  EXPECT_EQ(Ext::Size(rt), (Vec2{15, 30}));
}

TEST_F(ElementRectExtCanvas, SetMaxSizeShrinksTheLargerSideToTheLimitInProportion) {
  struct Case {
    Vec2 size;
    float max;
    Vec2 result;
  };
  // The factor is the limit over the larger side: 100 / 200 = 0.5 turns 200 x 100 into 100 x 50. A
  // size within the limit, such as 50 x 80, is not enlarged, and one exactly at it stays as it is.
  const Case cases[] = {{{200, 100}, 100, {100, 50}}, {{100, 300}, 150, {50, 150}}, {{50, 80}, 100, {50, 80}},
                        {{100, 100}, 100, {100, 100}}};
  for (const Case& c : cases) {
    RectTransform& rt = Box(root, "item", {0, 0}, c.size);
    Ext::SetMaxSize(rt, c.max);
    ExpectVec(Ext::Size(rt), c.result);
  }
}

TEST_F(ElementRectExtCanvas, ScaleHelpers) {
  RectTransform& rt = Box(root, "item", {0, 0});
  Ext::SetScale(rt, Vec2{2, 3});
  EXPECT_EQ(Ext::Scale(rt), (Vec2{2, 3}));
  Ext::SetScale(rt, std::array<float, 2>{0.5f, 4});
  EXPECT_EQ(Ext::Scale(rt), (Vec2{0.5f, 4}));
  Ext::SetDefaultScale(rt);
  EXPECT_EQ(Ext::Scale(rt), (Vec2{1, 1}));
}

// (Halves to even are covered by MathExtensions' RoundHalfToEven: a rotation read back through the
// world matrix is never exactly a half.)
TEST_F(ElementRectExtCanvas, RotationReadsTheWorldRotationInZeroTo360AndRoundsToWholeDegrees) {
  RectTransform& parent = Box(root, "parent", {0, 0});
  RectTransform& rt = Box(parent.GetSceneObject(), "item", {0, 0});
  struct Case {
    // Rotations set on the parent and on the item. Their sum, brought into 0 to 360, is the world
    // reading: 30 - 50 = -20 reads 340, and 200 + 200 = 400 reads 40.
    float parentLocal, local;
    // The rounded reading is not wrapped again, so 359.6 gives 360 and not 0.
    float world, rounded;
  };
  const Case cases[] = {
      {30, -50, 340, 340}, {0, 359.6f, 359.6f, 360}, {10, 34.7f, 44.7f, 45}, {-10, -0.3f, 349.7f, 350},
      {200, 200, 40, 40},
  };
  for (const Case& c : cases) {
    parent.SetLocalRotation(c.parentLocal);
    rt.SetLocalRotation(c.local);
    EXPECT_NEAR(Ext::Rotation(rt), c.world, 1e-3f) << c.parentLocal << " + " << c.local;
    EXPECT_EQ(Ext::Rotation(rt, true), c.rounded) << c.parentLocal << " + " << c.local;
  }
}

TEST_F(ElementRectExtCanvas, RotationSettersWriteWorldOrLocalRotation) {
  RectTransform& parent = Box(root, "parent", {0, 0});
  parent.SetLocalRotation(30);
  RectTransform& rt = Box(parent.GetSceneObject(), "item", {0, 0});

  // A world rotation of 90 under a parent turned by 30 has to be stored as a local 60.
  Ext::SetRotation(rt, 90.0f);
  EXPECT_NEAR(rt.GetLocalRotation(), 60, 1e-3f);
  EXPECT_NEAR(Ext::Rotation(rt), 90, 1e-3f);
  // The local setter ignores the parent, so the world reading is 30 + 10 = 40.
  Ext::SetLocalRotation(rt, 10);
  EXPECT_NEAR(Ext::Rotation(rt), 40, 1e-3f);
  // Only the third angle turns a flat element, and it is taken as a world rotation.
  Ext::SetRotation(rt, Ext::EulerAngles{0, 0, 45});
  EXPECT_NEAR(Ext::Rotation(rt), 45, 1e-3f);
  // The first value of a list is the rotation, and the 5 after it is ignored.
  Ext::SetRotation(rt, std::vector<float>{120, 5});
  EXPECT_NEAR(Ext::Rotation(rt), 120, 1e-3f);
  Ext::SetRotation(rt, std::vector<float>{});  // nothing to take
  EXPECT_NEAR(Ext::Rotation(rt), 120, 1e-3f);
}

TEST_F(ElementRectExtCanvas, RectRecordsSumAnchoredPositionsUpToTheRootOrAnotherElement) {
  // The chain is a, then b, then c. Summed up to the root, c lies at 1 + 20 + 100 = 121 across and
  // 2 + 5 + 0 = 7 up.
  RectTransform& a = Box(root, "a", {100, 0});
  RectTransform& b = Box(a.GetSceneObject(), "b", {20, 5});
  RectTransform& c = Box(b.GetSceneObject(), "c", {1, 2}, {10, 20});
  RectTransform& elsewhere = Box(root, "elsewhere", {-300, -300});

  ExpectRect(Ext::Rect(c), {1, 2, 10, 20}, "own");
  ExpectRect(Ext::RectAgainstRoot(c), {121, 7, 10, 20}, "against the root (its position left out)");
  // The sum stops before a's own position, so its 100 is left out: 1 + 20 = 21.
  ExpectRect(Ext::RectAgainstOther(c, a), {21, 7, 10, 20}, "against a");
  ExpectRect(Ext::RectAgainstOther(c, b), {1, 2, 10, 20}, "against its parent");
  ExpectRect(Ext::RectAgainstOther(c, elsewhere), {121, 7, 10, 20}, "not above: up to the root");
  // The root has nothing above it, so its own position, the screen centre in pixels, is given with
  // its size in canvas units.
  ExpectRect(Ext::RectAgainstRoot(*root->GetRect()), {480, 270, 1920, 1080}, "the root itself");
  // Adds just b's own anchored position to c's, without climbing on to a.
  ExpectRect(Ext::RectWithOffset(c, b), {21, 7, 10, 20}, "offset");
  // An element offset by itself keeps its position and is not doubled to (2, 4).
  ExpectRect(Ext::RectWithOffset(c, c), {1, 2, 10, 20}, "offset by itself");
}

TEST_F(ElementRectExtCanvas, RectWorldPosIsTheWorldPositionWithTheSize) {
  // Only the position takes on the canvas scale. The 30 x 10 size stays in the element's own
  // units.
  RectTransform& rt = Box(root, "item", {100, -40}, {30, 10});
  // Canvas centre (480, 270) plus the position at scale 0.5.
  ExpectRect(Ext::RectWorldPos(rt), {530, 250, 30, 10});
}

TEST_F(ElementRectExtCanvas, IntersectsComparesTheRectRecordsOrTheFirstAtAnOffset) {
  // The boxes are 10 apart and 10 wide, so they just touch, and touching counts as an overlap.
  RectTransform& a = Box(root, "a", {0, 0}, {10, 10});
  RectTransform& b = Box(root, "b", {10, 0}, {10, 10});
  EXPECT_TRUE(Ext::Intersects(a, b));
  Ext::SetX(b, 10.01f);
  EXPECT_FALSE(Ext::Intersects(a, b));
  // With b at 10.01, moving a to 5 leaves a distance of 5.01, less than the width of 10. Moving a
  // to -1 widens it to 11.01.
  EXPECT_TRUE(Ext::Intersects(a, b, {5, 0}));
  EXPECT_FALSE(Ext::Intersects(a, b, {-1, 0}));
}

TEST_F(ElementRectExtCanvas, ScreenPointsBecomeAnchoredPositionsFromTheCanvasCentre) {
  struct Case {
    Vec2 screen, anchored;
  };
  // The distance from the screen centre is divided by the scale: (720, 135) is (240, -135) away
  // from (480, 270), which at 0.5 gives (480, -270).
  const Case cases[] = {{{480, 270}, {0, 0}},
                        {{0, 0}, {-960, -540}},
                        {{960, 540}, {960, 540}},
                        {{720, 135}, {480, -270}}};
  RectTransform& rt = Box(root, "item", {0, 0});
  for (const Case& c : cases) {
    ExpectVec(Ext::ScreenToAnchoredPos(*root->GetRect(), c.screen), c.anchored);
    // The item hangs directly below the root, so the converted point can serve as its anchored
    // position unchanged.
    Ext::SetFromScreenPos(rt, *root->GetRect(), c.screen);
    ExpectVec(Ext::Pos(rt), c.anchored);
  }
}

TEST(ElementRectExt, ScreenToAnchoredPosOnARectangleWithoutACanvasUsesItsSizeAndScale) {
  Engine::World world;
  RectTransform& rt = *world.CreateObject("panel")->GetRect();
  rt.SetSize({200, 100});
  rt.SetLocalScale({2, 2});  // 400 x 200 pixels
  // Half of 400 x 200 is (200, 100). The point lies (-100, -50) from there, and dividing by the
  // scale of 2 gives (-50, -25).
  ExpectVec(Ext::ScreenToAnchoredPos(rt, {100, 50}), {-50, -25});
}

TEST_F(ElementRectExtCanvas, ScreenVectorsAreDividedByTheRootScale) {
  // The item is nested one level down to show that the scale comes from the root and not from the
  // direct parent.
  RectTransform& rt = Box(Box(root, "parent", {0, 0}).GetSceneObject(), "item", {1, 1});
  EXPECT_EQ(Ext::GetScaledPos(rt, {10, 4}), (Vec2{20, 8}));
  // Adds to the position instead of replacing it: (1, 1) plus the scaled (20, 8) is (21, 9).
  Ext::SetScaledPos(rt, {10, 4});
  EXPECT_EQ(Ext::Pos(rt), (Vec2{21, 9}));
  EXPECT_EQ(Ext::CenterRootPoint(rt), (Vec2{960, 540}));

  // This step stays last, because it overwrites the scale that the checks above depend on.
  root->GetRect()->SetLocalScale({0, 0.5f});  // a collapsed axis gives 0, not infinity
  EXPECT_EQ(Ext::GetScaledPos(rt, {10, 4}), (Vec2{0, 8}));
}

TEST_F(ElementRectExtCanvas, PlacementFromTheRootAndFromTheSize) {
  RectTransform& rt = Box(root, "item", {0, 0}, {100, 40});
  // A direction of 1 puts the element's edge on the root's edge: 960 - 50 = 910, and the offset of
  // 5 makes 915. A direction of 0 stays at the centre, so y is the offset alone.
  ExpectVec(Ext::AnchoredPosFromRoot(rt, {1, 0}, {5, 5}), {915, 5});
  // Minus one mirrors the same distance to -910, and on y the element fits at 540 - 20 = 520.
  ExpectVec(Ext::AnchoredPosFromRoot(rt, {-1, 1}, {0, 0}), {-910, 520});
  // Each side times its factor: 100 * 0.5 = 50 and 40 * 0.25 = 10.
  EXPECT_EQ(Ext::AnchorFromSize(rt, {0.5f, 0.25f}), (Vec2{50, 10}));

  Ext::SetPos(rt, Vec2{-50, 70});
  // Each axis has its own bounds: x rises from -50 to -20 and y falls from 70 to 60.
  Ext::Clamp(rt, {-20, 0}, {20, 60});
  EXPECT_EQ(Ext::Pos(rt), (Vec2{-20, 60}));
}

TEST_F(ElementRectExtCanvas, PivotAgainstOtherIsPlusOneWhereFurtherRightOrUp) {
  RectTransform& other = Box(root, "other", {0, 10});
  struct Case {
    Vec2 pos, pivot;
  };
  // A tie counts as not further, so the same position gives -1 on both axes and never 0.
  const Case cases[] = {{{10, 20}, {1, 1}}, {{-5, 20}, {-1, 1}}, {{0, 10}, {-1, -1}}, {{3, 0}, {1, -1}}};
  RectTransform& rt = Box(root, "item", {0, 0});
  for (const Case& c : cases) {
    Ext::SetPos(rt, c.pos);
    EXPECT_EQ(Ext::PivotAgainstOther(rt, other), c.pivot);
  }
}

TEST_F(ElementRectExtCanvas, OutOfWidthOrHeightOfTheRoot) {
  // The canvas is 1920 x 1080 units: half-extents 960 and 540.
  RectTransform& parent = Box(root, "parent", {100, 0}, {10, 10});
  // Positions in the cases are relative to the parent, which adds 100 across. At x = 800 the
  // centre is at 900, and half the width of 100 puts the right edge at 950.
  RectTransform& rt = Box(parent.GetSceneObject(), "item", {0, 0}, {100, 40});
  struct Case {
    Vec2 pos;
    // Shifts the element for the height check only: at y = 500 the top is 520, and 30 more makes
    // 550, beyond 540. A negative offset does the same at the bottom.
    float offset;
    bool outWidth, outHeight;
  };
  const Case cases[] = {
      {{800, 500}, 0, false, false},  // right edge 950, top 520
      {{820, 0}, 0, true, false},     // right edge 970
      {{-1020, 0}, 0, true, false},   // left edge -970
      {{0, 530}, 0, false, true},     // top 550
      {{0, 500}, 30, false, true},
      {{0, -500}, -30, false, true},
      {{810, 520}, 0, false, false},  // exactly at the edges: not beyond
  };
  for (const Case& c : cases) {
    Ext::SetPos(rt, c.pos);
    EXPECT_EQ(Ext::IsOutOfWidth(rt), c.outWidth) << c.pos.x << "," << c.pos.y;
    EXPECT_EQ(Ext::IsOutOfHeight(rt, c.offset), c.outHeight) << c.pos.x << "," << c.pos.y << " + " << c.offset;
  }
}

TEST(ElementRectExt, RootScalerIsTheRootsCanvasOrWhenAskedTheFirstBelowIt) {
  Engine::World world;
  SceneObject* top = world.CreateObject("top");
  SceneObject* inner = top->CreateChild("inner");
  Engine::Canvas* canvas = inner->AddComponent<Engine::Canvas>();
  RectTransform& leaf = *inner->CreateChild("leaf")->GetRect();

  // By default only the topmost object is looked at, so the canvas on "inner" is not found
  // although it is nearer to the leaf.
  EXPECT_EQ(Ext::GetRootScaler(leaf), nullptr);
  EXPECT_EQ(Ext::GetRootScaler(leaf, true), canvas);
  // The rectangle returned belongs to the object that carries the canvas, not to the topmost one.
  EXPECT_EQ(Ext::GetRootScalerRect(leaf, true), inner->GetRect());
  EXPECT_EQ(Ext::GetRootScalerRect(leaf), nullptr);

  Engine::Canvas* rootCanvas = top->AddComponent<Engine::Canvas>();
  EXPECT_EQ(Ext::GetRootScaler(leaf), rootCanvas);
  // Once the topmost object has a canvas of its own, it wins over the one below even when the
  // wider search is allowed.
  EXPECT_EQ(Ext::GetRootScaler(leaf, true), rootCanvas);
}
