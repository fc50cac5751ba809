// A swap piece's place, its moves onto other places, its select look and its tap.
#include "orvane/puzzle/types/swap/SwapUnitBase.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Puzzle {

float SwapUnitBase::Rotation() const {
  if (!m_rectTransform) return 0.0f;
  return m_isUseLocalRotation ? m_rectTransform->GetLocalRotation() : m_rectTransform->GetWorldRotation();
}

void SwapUnitBase::SetupSwapUnit(Processor& processor, int32_t index) {
  Engine::SceneObject* object = GetSceneObject();
  m_rectTransform = object->GetRect();
  if (!m_rectTransform) Engine::Log::Error("swap piece " + object->GetPath() + " has no rectangle; it does not move");
  m_processor = &processor;
  m_processorComponent.Reset(dynamic_cast<Engine::Component*>(&processor));
  // Whole degrees, halves to even (the default rounding of nearbyint).
  m_swapData = m_rectTransform ? CommonSwapData(index, m_rectTransform->GetAnchoredPosition(), std::nearbyint(Rotation()),
                                                m_rectTransform->GetLocalScale(), object->GetSiblingIndex())
                               : CommonSwapData(index, {}, 0.0f, {1.0f, 1.0f}, object->GetSiblingIndex());
  m_isSelected = false;
  m_tweener = Tween::CTweenChainer(Tween::TweenerType::Simultaneous);
  m_tweener.Add(object, true);
  SetupCorrectTweener();
  m_tapHandler = UI::CGestureHandler(object);
  m_tapHandler.SetTappable();
  m_tapHandler.OnTapListeners().push_back([this] { OnTap(); });
}

void SwapUnitBase::UpdateUnit(float dt) { m_tweener.Update(dt); }

void SwapUnitBase::SetSwapData(CommonSwapData data) {
  m_swapData = data;
  if (!m_rectTransform) return;
  m_rectTransform->SetAnchoredPosition(data.m_pos);
  if (!m_rotationRemain) {
    // Read and set in the same frame, so that a piece on a turned ring takes the place's own turn.
    if (m_isUseLocalRotation) m_rectTransform->SetLocalRotation(data.m_rotation);
    else m_rectTransform->SetWorldRotation(data.m_rotation);
  }
  if (!m_scaleRemain) m_rectTransform->SetLocalScale(data.m_scale);
  if (m_isSwapSiblingIndex) GetSceneObject()->SetSiblingIndex(data.m_childIndex);
}

void SwapUnitBase::SetIsSelected(bool selected) {
  m_isSelected = selected;
  // A select look cut short by the unselect one (or the other way round) gives way to it.
  m_tweener.StopTween(selected ? UnselectedTweenId : SelectedTweenId);
  m_tweener.PlayExistingTween({selected ? SelectedTweenId : UnselectedTweenId});
}

void SwapUnitBase::OnTap() {
  if (m_tweener.IsPlaying() || !m_processor || !m_processorComponent.Get()) return;
  m_processor->Process(this);
}

}  // namespace Orvane::Puzzle
