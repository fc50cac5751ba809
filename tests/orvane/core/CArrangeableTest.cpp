// The row arranger: resting points of units of different widths, slot exchanges while dragging, and
// the glide to a slot.
#include "orvane/core/CArrangeable.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

using Engine::Vec2;
using Orvane::Core::CArrangeable;
using Orvane::Core::IArrangeable;

namespace {

// Checks a row arranger against units that are real scene components, each holding its slot index,
// gliding flag and glide progress as plain fields. The arranger takes its left end from the units
// when it is built, so tests build it while the units rest and move them afterwards. Starting a
// drag may exchange slots with a neighbour, ending a drag starts a glide, and each update advances
// the glides. Tests read results both from the unit fields and from the rect positions.
struct Unit : Engine::Component, IArrangeable {
  int index = 0;
  bool arranging = false;
  float delta = 0.0f;

  int GetArrangeIndex() const override { return index; }
  void SetArrangeIndex(int i) override { index = i; }
  bool GetIsArranging() const override { return arranging; }
  void SetIsArranging(bool a) override { arranging = a; }
  Engine::RectTransform* GetArrangeTransform() const override { return GetSceneObject()->GetRect(); }
  float GetDeltaArrange() const override { return delta; }
  void SetDeltaArrange(float d) override { delta = d; }

  Engine::RectTransform& Rect() const { return *GetSceneObject()->GetRect(); }
  float X() const { return Rect().GetAnchoredPosition().x; }
};

// Three units of widths 100, 50 and 100 resting edge to edge from x = 0, at height 10.
struct CArrangeableRow : ::testing::Test {
  Engine::World world;
  std::vector<Unit*> units;

  // Appends to the unit list without clearing it, so a caller that runs it again within one test
  // must empty the list first.
  void SetUp() override {
    Engine::SceneObject* parent = world.CreateObject("row");
    const float widths[] = {100, 50, 100};
    // Positions are unit centres: 0 + 100/2 = 50, then 100 + 50/2 = 125, then 150 + 100/2 = 200.
    const float xs[] = {50, 125, 200};
    for (int i = 0; i < 3; ++i) {
      Engine::SceneObject* o = parent->CreateChild("unit" + std::to_string(i));
      o->GetRect()->SetSize({widths[i], 40});
      o->GetRect()->SetAnchoredPosition({xs[i], 10});
      Unit* unit = o->AddComponent<Unit>();
      unit->index = i;
      units.push_back(unit);
    }
  }
  // Converts each component pointer to its interface pointer, keeping creation order, which is
  // also the initial slot order.
  std::vector<IArrangeable*> Units() const { return {units.begin(), units.end()}; }
};

}  // namespace

TEST_F(CArrangeableRow, UnitsOfDifferentWidthsArePackedEdgeToEdgeFromTheFirstUnitsLeftEdge) {
  CArrangeable row(Units());
  EXPECT_EQ(row.GetAnchorPos(), (Vec2{0, 10}));
  // The left end is 50 - 100/2 = 0. A slot's centre is that end plus the widths before it plus
  // half its own, so slot 2 gives 0 + 100 + 50 + 50 = 200.
  EXPECT_EQ(row.GetToPos(0), (Vec2{50, 10}));
  EXPECT_EQ(row.GetToPos(1), (Vec2{125, 10}));
  EXPECT_EQ(row.GetToPos(2), (Vec2{200, 10}));
}

TEST_F(CArrangeableRow, DraggingPastANeighbourExchangesSlotsAndTheNeighbourGlides) {
  struct Case {
    const char* name;
    int dragged;
    float x;
    std::vector<int> indexes;  // each unit's slot afterwards
    std::vector<int> order;    // the unit list, sorted by slot
    int glider;                // the neighbour that starts gliding, or -1
  };
  // A drag exchanges slots only once the dragged centre is strictly beyond the neighbour's centre:
  // 210 passes 200, but exactly 200 does not. To the left, 40 passes 50 and 120 passes 125.
  const Case cases[] = {
      {"middle past the right unit", 1, 210, {0, 2, 1}, {0, 2, 1}, 2},
      {"middle not yet past the right unit", 1, 200, {0, 1, 2}, {0, 1, 2}, -1},
      {"middle past the left unit", 1, 40, {1, 0, 2}, {1, 0, 2}, 0},
      {"first unit past the middle", 0, 130, {1, 0, 2}, {1, 0, 2}, 1},
      {"last unit past the middle", 2, 120, {0, 2, 1}, {0, 2, 1}, 1},
      {"last unit moved right: no neighbour there", 2, 400, {0, 1, 2}, {0, 1, 2}, -1},
  };
  for (const Case& c : cases) {
    // Without this, SetUp would append and the indexes 0 to 2 would still reach the units of the
    // previous case.
    units.clear();
    SetUp();  // a fresh row for each case
    CArrangeable row(Units());
    Unit* dragged = units[static_cast<size_t>(c.dragged)];
    // Moved after the row is built; moving the first unit earlier would shift the left end that
    // the row is measured from.
    dragged->Rect().SetAnchoredX(c.x);
    row.OnArrangeStart(*dragged);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(units[static_cast<size_t>(i)]->index, c.indexes[static_cast<size_t>(i)]) << c.name << ", unit " << i;
      // Only the displaced neighbour is flagged, not the dragged unit. A glider of -1 equals no
      // index, so it expects no flag at all.
      EXPECT_EQ(units[static_cast<size_t>(i)]->arranging, i == c.glider) << c.name << ", unit " << i;
    }
    std::vector<IArrangeable*> expected;
    for (int i : c.order) expected.push_back(units[static_cast<size_t>(i)]);
    EXPECT_EQ(row.GetUnits(), expected) << c.name;
  }
}

TEST_F(CArrangeableRow, AGlidingNeighbourIsNotExchanged) {
  CArrangeable row(Units());
  // The same drag to 210 exchanges slots in the table above, so this flag alone is what prevents
  // it here.
  units[2]->arranging = true;
  units[1]->Rect().SetAnchoredX(210);
  row.OnArrangeStart(*units[1]);
  EXPECT_EQ(units[1]->index, 1);
  EXPECT_EQ(units[2]->index, 2);
}

TEST_F(CArrangeableRow, ResultingSlotsRestOnTheNewPacking) {
  CArrangeable row(Units());
  units[1]->Rect().SetAnchoredX(210);
  row.OnArrangeStart(*units[1]);
  // Now 100-wide, 100-wide, 50-wide.
  EXPECT_EQ(row.GetToPos(1), (Vec2{150, 10}));
  // Widths travel with the units: slot 1 now holds a 100-wide unit, centred at 100 + 50 = 150, and
  // the 50-wide one follows at 200 + 25 = 225.
  EXPECT_EQ(row.GetToPos(2), (Vec2{225, 10}));
}

TEST_F(CArrangeableRow, AGlideClosesInOnTheSlotForAboutHalfASecondWithoutAFinalJump) {
  CArrangeable row(Units());
  // Starts 50 left of and 20 above the resting point (50, 10), so both axes have a distance to
  // close.
  units[0]->Rect().SetAnchoredPosition({0, 30});
  // Only starts the glide; the position changes in the updates that follow.
  row.OnArrangeEnd(*units[0]);
  ASSERT_TRUE(units[0]->arranging);

  // Each frame moves by the glide's progress (2 x elapsed) of what remains.
  const float expectedX[] = {10, 26, 40.4f, 48.08f};
  for (float x : expectedX) {
    row.UpdateArrangeable(0.1f);
    EXPECT_NEAR(units[0]->X(), x, 1e-3f);
    EXPECT_TRUE(units[0]->arranging);
  }
  // The fifth frame brings the progress to 1, which ends the glide instead of moving the unit. The
  // progress goes back to 0, ready for a later glide.
  row.UpdateArrangeable(0.1f);
  EXPECT_FALSE(units[0]->arranging);
  EXPECT_EQ(units[0]->delta, 0.0f);
  EXPECT_NEAR(units[0]->X(), 48.08f, 1e-3f);  // left a small remainder short
  // Height shrinks by the same factors: each frame leaves 0.8, 0.6, 0.4 and then 0.2 of the
  // remaining 20, about 0.77 above the slot.
  EXPECT_NEAR(units[0]->Rect().GetAnchoredPosition().y, 10.0f + 20.0f * 0.8f * 0.6f * 0.4f * 0.2f, 1e-3f);

  row.UpdateArrangeable(0.1f);  // no longer gliding: it stays
  EXPECT_NEAR(units[0]->X(), 48.08f, 1e-3f);
}

TEST_F(CArrangeableRow, OnlyGlidingUnitsMove) {
  CArrangeable row(Units());
  // Far from its slot at 125 but not flagged as gliding, so an update must not pull it back.
  units[1]->Rect().SetAnchoredX(300);
  row.UpdateArrangeable(0.1f);
  EXPECT_EQ(units[1]->X(), 300.0f);
}

TEST(CArrangeable, EmptyAndOneUnitRowsAreHarmless) {
  CArrangeable empty({});
  empty.UpdateArrangeable(0.1f);
  // With no units there is no left edge to measure, and the origin is given.
  EXPECT_EQ(empty.GetToPos(0), (Vec2{0, 0}));

  Engine::World world;
  Engine::SceneObject* o = world.CreateObject("only");
  o->GetRect()->SetSize({60, 20});
  o->GetRect()->SetAnchoredPosition({100, 5});
  Unit* unit = o->AddComponent<Unit>();
  CArrangeable row({unit});
  // With no neighbour on either side, even a long drag leaves the index at 0.
  unit->Rect().SetAnchoredX(500);
  row.OnArrangeStart(*unit);
  EXPECT_EQ(unit->index, 0);
  // Still 100 although the unit is now at 500: the left end, 100 - 60/2 = 70, was fixed when the
  // row was built, and half the width is added to it.
  EXPECT_EQ(row.GetToPos(0), (Vec2{100, 5}));
  EXPECT_EQ(row.GetToPos(3), (Vec2{70, 5}));  // no such slot: the left end
}
