// Hit tests: drawing order across and within canvases, what does and does not take taps, and the
// geometry of rotated, scaled and pivoted rectangles.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/input/InputFixture.h"

using namespace Engine;
using namespace InputTesting;

namespace {

using HitTest = InputWorld;

}  // namespace

// Builds small trees on the InputWorld fixture, lays them out and asks which object takes a tap at
// a given point. The first tests settle the order between parents, siblings and canvases. The two
// parameterised suites start from a fixed tree, let each case's lambda alter it before the layout,
// and probe a single point. Offsets are measured from the screen centre, so a box's extents can be
// read directly from its position and half its size.
TEST_F(HitTest, LaterSiblingsAndDeeperChildrenLieOnTop) {
  SceneObject* a = Box(canvas, "a", {0, 0}, {200, 200});
  SceneObject* a1 = Box(a, "a1", {-50, 0}, {100, 100});
  SceneObject* b = Box(canvas, "b", {50, 0}, {100, 100});
  Layout();

  EXPECT_EQ(HitAt({-50, 0}), a1);  // a child over its parent
  // b spans x from 0 to 100 and a from -100 to 100, so both cover 20 and the later sibling wins.
  EXPECT_EQ(HitAt({20, 0}), b);    // a later sibling over the earlier one's child
  // a1 reaches only 50 up from the centre, so at a height of 80 just the parent is left.
  EXPECT_EQ(HitAt({-80, 80}), a);
  EXPECT_EQ(HitAt({500, 0}), nullptr);
}

TEST_F(HitTest, CanvasesAreTestedFromLastDrawnToFirst) {
  // Sort order decides; equal orders go by root order.
  SceneObject* under = world.CreateObject("under");
  under->AddComponent<Canvas>()->m_sortOrder = -1;
  SceneObject* over = world.CreateObject("over");
  SceneObject* main = Box(canvas, "main", {0, 0});
  SceneObject* low = Box(under, "low", {0, 0}, {400, 400});
  SceneObject* high = Box(over, "high", {60, 0});
  // The canvas is added after its child was made, so a canvas need not exist before the boxes
  // under it.
  over->AddComponent<Canvas>();  // the fixture canvas's sort order, a later root
  Layout();

  EXPECT_EQ(HitAt({-30, 0}), main);  // over "low", whose canvas sorts first though it is a later root
  // main spans -50 to 50 and high spans 10 to 110, so both cover x = 30. Their canvases have equal
  // sort orders, and the later root wins.
  EXPECT_EQ(HitAt({30, 0}), high);
  EXPECT_EQ(HitAt({150, 150}), low);
}

TEST_F(HitTest, OnlyCanvasesAreTested) {
  SceneObject* loose = world.CreateObject("loose");
  loose->GetRect()->m_anchoredPosition = kCentre;
  loose->AddComponent<Picture>();
  Layout();
  // The fixture's canvas holds no pictures here, so null means the loose picture was passed over.
  EXPECT_EQ(HitAt({0, 0}), nullptr);
}

// A box "top" inside a holder "layer", over a box "below"; each case changes something and says
// whether "top" still takes the tap.
struct TakeCase {
  const char* name;
  std::function<void(World&, SceneObject* layer, SceneObject* top)> change;
  bool topTakes;
};

class TakesTaps : public InputWorld, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(TakesTaps, OnlyActiveEnabledTargetsOutsideRefusingGroupsTakeTaps) {
  SceneObject* below = Box(canvas, "below", {0, 0}, {300, 300});
  // The layer has no picture and cannot take the tap itself, so whenever "top" is refused the
  // answer is "below" and not null.
  SceneObject* layer = Box(canvas, "layer", {0, 0}, {200, 200}, false);
  SceneObject* top = Box(layer, "top", {0, 0});
  // The change is made before the layout, so geometry and active state are both settled when the
  // point is tested.
  GetParam().change(world, layer, top);
  Layout();
  EXPECT_EQ(HitAt({0, 0}), GetParam().topTakes ? top : below);
}

Picture* PictureOf(SceneObject* o) { return o->GetComponent<Picture>(); }
CanvasGroup* GroupOn(SceneObject* o) { return o->AddComponent<CanvasGroup>(); }

// A group refuses taps only through m_blocksRaycasts, and only while it is enabled. Zero alpha, on
// the group or on the picture, and a group that is not interactable leave the target hittable. The
// refusing group counts whether it sits on an ancestor or on the target itself.
INSTANTIATE_TEST_SUITE_P(
    HitTest, TakesTaps,
    ::testing::Values(
        TakeCase{"Plain", [](World&, SceneObject*, SceneObject*) {}, true},
        TakeCase{"FullyTransparent", [](World&, SceneObject*, SceneObject* t) { PictureOf(t)->SetAlpha(0); }, true},
        TakeCase{"UnderGroupWithZeroAlpha", [](World&, SceneObject* l, SceneObject*) { GroupOn(l)->m_alpha = 0; },
                 true},
        TakeCase{"UnderGroupNotInteractable",
                 [](World&, SceneObject* l, SceneObject*) { GroupOn(l)->m_interactable = false; }, true},
        TakeCase{"UnderDisabledRefusingGroup",
                 [](World&, SceneObject* l, SceneObject*) {
                   CanvasGroup* g = GroupOn(l);
                   g->m_blocksRaycasts = false;
                   g->SetEnabled(false);
                 },
                 true},
        TakeCase{"UnderRefusingGroup",
                 [](World&, SceneObject* l, SceneObject*) { GroupOn(l)->m_blocksRaycasts = false; }, false},
        TakeCase{"WithRefusingGroupOnItself",
                 [](World&, SceneObject*, SceneObject* t) { GroupOn(t)->m_blocksRaycasts = false; }, false},
        TakeCase{"Inactive", [](World&, SceneObject*, SceneObject* t) { t->SetActive(false); }, false},
        TakeCase{"UnderInactiveParent", [](World&, SceneObject* l, SceneObject*) { l->SetActive(false); }, false},
        TakeCase{"PictureDisabled", [](World&, SceneObject*, SceneObject* t) { PictureOf(t)->SetEnabled(false); },
                 false},
        TakeCase{"NotARaycastTarget",
                 [](World&, SceneObject*, SceneObject* t) { PictureOf(t)->m_raycastTarget = false; }, false},
        TakeCase{"PictureRemoved",
                 [](World& w, SceneObject*, SceneObject* t) {
                   PictureOf(t)->Destroy();
                   // The end of the frame really removes the picture, leaving a live object with
                   // nothing to hit. The MarkedForDestruction case skips this step and shows that
                   // the mark alone is enough.
                   w.EndFrame();
                 },
                 false},
        TakeCase{"MarkedForDestruction", [](World&, SceneObject*, SceneObject* t) { t->Destroy(); }, false}),
    [](const ::testing::TestParamInfo<TakeCase>& info) { return std::string(info.param.name); });

// A 200x50 box at the centre of a holder; each case shapes box or holder and probes one point.
struct ShapeCase {
  const char* name;
  std::function<void(RectTransform* holder, RectTransform* box)> shape;
  Vec2 point;  // offset from the screen centre
  bool hit;
};

class HitShape : public InputWorld, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(HitShape, RectanglesAreTestedWithRotationScaleAndPivot) {
  // The holder is only 10x10 and has no picture. The box is still hit far outside it, so a
  // parent's rectangle does not clip its children, and a miss gives null.
  SceneObject* holder = Box(canvas, "holder", {0, 0}, {10, 10}, false);
  SceneObject* box = Box(holder, "box", {0, 0}, {200, 50});
  GetParam().shape(holder->GetRect(), box->GetRect());
  Layout();
  EXPECT_EQ(HitAt(GetParam().point), GetParam().hit ? box : nullptr);
}

// The unrotated box reaches 100 sideways and 25 up. At 45 degrees the point (60, 60) lies about 85
// along its length and 0 across, so it hits; (90, 0) lies about 64 along and 64 across, past the
// 25, so it misses. Scale 2 stretches the reach to 200 by 50, which puts a height of 45 inside and
// 55 outside. With the pivot at the lower left the box covers 0 to 200 and 0 to 50, so x = -10
// falls outside. A zero scale leaves no width to hit, even at the centre.
INSTANTIATE_TEST_SUITE_P(
    HitTest, HitShape,
    ::testing::Values(
        ShapeCase{"PlainInsideNearEdge", [](RectTransform*, RectTransform*) {}, {99, 24}, true},
        ShapeCase{"PlainOutsideAbove", [](RectTransform*, RectTransform*) {}, {0, 30}, false},
        ShapeCase{"Rotated90Inside", [](RectTransform*, RectTransform* b) { b->m_localRotation = 90; }, {0, 90}, true},
        ShapeCase{"Rotated90Outside", [](RectTransform*, RectTransform* b) { b->m_localRotation = 90; }, {90, 0},
                  false},
        ShapeCase{"Rotated45AlongItsLength", [](RectTransform*, RectTransform* b) { b->m_localRotation = 45; },
                  {60, 60}, true},
        ShapeCase{"Rotated45AcrossIt", [](RectTransform*, RectTransform* b) { b->m_localRotation = 45; }, {90, 0},
                  false},
        ShapeCase{"ScaledUpInside", [](RectTransform*, RectTransform* b) { b->m_localScale = {2, 2}; }, {190, 45},
                  true},
        ShapeCase{"ScaledUpOutside", [](RectTransform*, RectTransform* b) { b->m_localScale = {2, 2}; }, {0, 55},
                  false},
        ShapeCase{"ParentRotatedAndScaled",
                  [](RectTransform* h, RectTransform*) {
                    // The holder's transform carries over to the box: doubled and turned a
                    // quarter, it reaches 50 sideways and 200 up, which takes in (-40, 190).
                    h->m_localRotation = 90;
                    h->m_localScale = {2, 2};
                  },
                  {-40, 190}, true},
        ShapeCase{"PivotAtLowerLeftInside", [](RectTransform*, RectTransform* b) { b->m_pivot = {0, 0}; }, {190, 40},
                  true},
        ShapeCase{"PivotAtLowerLeftOutside", [](RectTransform*, RectTransform* b) { b->m_pivot = {0, 0}; },
                  {-10, 10}, false},
        ShapeCase{"ZeroScaleIsNeverHit", [](RectTransform*, RectTransform* b) { b->m_localScale = {0, 1}; }, {0, 0},
                  false}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });
