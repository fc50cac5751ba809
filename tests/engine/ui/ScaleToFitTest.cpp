// Scaling a panel to fit its parent: whole on a short wide screen, its own size where it fits,
// refitted by the next layout pass when the screen changes, and hit where it is drawn.
#include "engine/ui/ScaleToFit.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/engine/input/InputFixture.h"

using namespace Engine;
using namespace InputTesting;

namespace {

struct Fits : InputWorld {
  SceneObject* area = nullptr;
  SceneObject* panel = nullptr;
  ScaleToFit* fit = nullptr;

  void SetUp() override {
    InputWorld::SetUp();
    area = Box(canvas, "area", {0, 0}, {1920, 1080}, false);
    panel = Box(area, "panel", {0, 0}, {1600, 960});
    fit = panel->AddComponent<ScaleToFit>();
    fit->m_margin = {80, 88};
  }
  float Scale() const { return panel->GetRect()->GetLocalScale().x; }
};

TEST_F(Fits, ScalesDownToTheTighterSideAndNeverUp) {
  struct Case {
    Vec2 area;
    float scale;
  };
  // The margin counts: 1600+80 wide, 960+88 high.
  for (const Case& c : {Case{{1920, 1080}, 1.0f}, Case{{2217, 935}, 935.0f / 1048.0f},
                        Case{{1663, 1247}, 1663.0f / 1680.0f}, Case{{4000, 3000}, 1.0f}}) {
    SCOPED_TRACE(c.area.x);
    area->GetRect()->m_sizeDelta = c.area;
    Layout();
    EXPECT_FLOAT_EQ(Scale(), c.scale);
    EXPECT_FLOAT_EQ(panel->GetRect()->GetLocalScale().y, c.scale);
  }
}

TEST_F(Fits, TheScaledPanelIsHitWhereItIsDrawnAndADisabledFitLeavesTheScale) {
  area->GetRect()->m_sizeDelta = {1048, 524};  // half the panel's needs: scale 0.5
  Layout();
  ASSERT_FLOAT_EQ(Scale(), 0.5f);
  // 0.5 × 800 = 400 from the centre is inside; 500 is outside the drawn panel.
  EXPECT_EQ(HitAt({390, 0}), panel);
  EXPECT_NE(HitAt({500, 0}), panel);

  fit->SetEnabled(false);
  area->GetRect()->m_sizeDelta = {1920, 1080};
  Layout();
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

}  // namespace
