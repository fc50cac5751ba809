// The lamp puzzle's lamps.
#include "orvane/puzzle/types/cargear/BrackmerePuzzleCarGear.h"

#include "engine/core/SceneObject.h"

namespace Quenby::Brackmere {

// Lights a gear's lamp when that gear is right and plays the reset tween on the lamps when the
// sequence starts over. Both share m_tweener, and each emplace destroys the chainer before it, so
// UpdatePieces advances just the latest animation. The lamp check needs a loaded board for its
// gear count.
void BrackmerePuzzleCarGear::StartPieces() {
  m_tweener.reset();
  for (int32_t gear = 0; gear < m_board.GearCount(); ++gear)
    if (static_cast<size_t>(gear) >= m_indicatorObj.size() || !m_indicatorObj[static_cast<size_t>(gear)]) {
      ReportOnce("m_indicatorObj has no lamp for gear " + std::to_string(gear) + " of " +
                 std::to_string(m_board.GearCount()) + "; it lights nothing");
      // ReportOnce writes one line per start, so looking for further gaps would tell nothing more.
      break;
    }
}

void BrackmerePuzzleCarGear::UpdatePieces(float dt) {
  if (m_tweener) m_tweener->Update(dt);
}

void BrackmerePuzzleCarGear::OnCorrectGear(int32_t gear) {
  // Returning before the emplace leaves an animation already under way running when this gear has
  // no lamp.
  if (gear < 0 || static_cast<size_t>(gear) >= m_indicatorObj.size() || !m_indicatorObj[static_cast<size_t>(gear)])
    return;
  m_tweener.emplace(Orvane::Tween::TweenerType::Simultaneous);
  m_tweener->Add(m_indicatorObj[static_cast<size_t>(gear)], true);
  m_tweener->PlayExistingTween({m_onCorrectIndicatorTweenId});
}

void BrackmerePuzzleCarGear::ResetSequence() {
  std::vector<Engine::SceneObject*> lamps;
  for (Engine::SceneObject* lamp : m_indicatorObj)
    if (lamp) lamps.push_back(lamp);
  m_tweener.emplace(Orvane::Tween::TweenerType::Simultaneous);
  m_tweener->Add(lamps);
  m_tweener->PlayExistingTween({m_onResetTweenId});
  m_targetGear = 0;
}

}  // namespace Quenby::Brackmere
