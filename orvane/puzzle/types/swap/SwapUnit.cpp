// A swapping piece's right places and its correct and wrong looks.
#include "orvane/puzzle/types/swap/SwapUnit.h"

#include <algorithm>

namespace Orvane::Puzzle {

// Judges a piece by its recorded place number, m_swapData.m_index, and shows the result as a
// tween. PlayCorrectTween picks the look through HasSolved, so the number must be updated before
// it is called; UpdateUnit then advances the tween.
void SwapUnit::SetupCorrectTweener() {
  m_correctTweener = Tween::CTweenChainer(Tween::TweenerType::Simultaneous);
  if (!m_isUsingCorrectTween) return;
  std::vector<Engine::SceneObject*> objects;
  for (Engine::SceneObject* object : m_correctTweenObjs)
    if (object) objects.push_back(object);
  m_correctTweener.Add(objects);
}

void SwapUnit::UpdateUnit(float dt) {
  SwapUnitBase::UpdateUnit(dt);
  if (m_isUsingCorrectTween) m_correctTweener.Update(dt);
}

void SwapUnit::PlayCorrectTween() {
  if (!m_isUsingCorrectTween) return;
  m_correctTweener.PlayExistingTween({HasSolved() ? m_onCorrectTweenId : m_onWrongTweenId});
}

bool SwapUnit::HasSolved() const {
  return m_correctOrders.empty() ||
         std::find(m_correctOrders.begin(), m_correctOrders.end(), m_swapData.m_index) != m_correctOrders.end();
}

void SwapUnit::ForceSolve() {
  // With right places {2, 3} the number becomes 2, so HasSolved is true from then on. An empty
  // list already counts as solved.
  if (!m_correctOrders.empty()) m_swapData.m_index = m_correctOrders[0];
}

}  // namespace Orvane::Puzzle
