// The wheel: its turn to a whole degree and the report when it stops.
#include "orvane/puzzle/types/twoways/TwoWaysRotationUnit.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationRules.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationTapArea.h"
#include "orvane/tween/CTweenRotationV2.h"

namespace Orvane::Puzzle {

// Turns a wheel with a linear tween held in a chainer that exists only while a turn runs.
// RotateClockwise builds it, updates advance it, and OnTurned drops it and reports to the area.
// Init must come first, or the angle reads 0.
void TwoWaysRotationUnit::InitTwoWaysRotationUnit() { m_rect = GetSceneObject()->GetRect(); }

float TwoWaysRotationUnit::WorldAngle() const { return m_rect ? m_rect->GetWorldRotation() : 0.0f; }

void TwoWaysRotationUnit::UpdateTwoWaysRotationUnit(float dt) {
  if (m_chainer) m_chainer->Update(dt);
}

void TwoWaysRotationUnit::RotateClockwise(bool isClockWise, TwoWaysRotationTapArea& tapArea) {
  // Areas update only wheels whose TapArea() is themselves, so this assignment decides who
  // advances the turn.
  m_tapArea = &tapArea;
  const float end = TwoWaysBoard::TurnEnd(WorldAngle(), m_rotation, isClockWise);
  m_chainer = std::make_unique<Tween::CTweenChainer>();
  auto turn = std::make_shared<Tween::CTweenRotationV2>(GetSceneObject(), end, m_duration, Tween::Easing::Linear,
                                                        Tween::TargetType::Rect);
  Engine::Ref<TwoWaysRotationUnit> self(this);
  m_chainer->PlayOnly(std::vector<std::shared_ptr<Tween::CTweenRotationV2>>{turn}, [self] {
    if (TwoWaysRotationUnit* unit = self.Get()) unit->OnTurned();
  });
}

void TwoWaysRotationUnit::OnTurned() {
  // Called from inside the chainer's update, which allows it to be dropped here.
  m_chainer.reset();
  // Cleared before the report, so code called from OnRotateDone finds the wheel idle, and a turn
  // started there keeps its area.
  TwoWaysRotationTapArea* area = std::exchange(m_tapArea, nullptr);
  if (area) area->OnRotateDone(*this);
}

}  // namespace Orvane::Puzzle
