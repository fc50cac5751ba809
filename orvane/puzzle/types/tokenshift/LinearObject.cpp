// A token of the token-shifting puzzle: its tap and its slide.
#include "orvane/puzzle/types/tokenshift/LinearObject.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/tokenshift/PuzzleObjectLinearMove.h"

namespace Orvane::Puzzle {

void LinearObject::Setup(PuzzleObjectLinearMove& processor, int32_t index) {
  m_processor = &processor;
  m_index = index;
  m_tweenMove.reset();
  // Once per token: the object's trigger keeps the first tap entry it is given, so a handler made
  // again on a second start would hear nothing.
  if (m_tapHandler.EventTrigger()) return;
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  m_tapHandler.OnTapListeners().push_back([this] { OnTap(); });
}

void LinearObject::OnTap() {
  if (m_processor) m_processor->OnTap(*this);
}

void LinearObject::MoveTo(Engine::Vec2 to, float seconds) {
  m_tweenMove = std::make_unique<Tween::CTweenMove>(GetSceneObject(), to, seconds, Tween::Easing::OutQuad,
                                                    Tween::TargetType::Rect);
  m_tweenMove->Play();
}

void LinearObject::PlaceAt(Engine::Vec2 to) {
  m_tweenMove.reset();
  if (Engine::RectTransform* rect = GetSceneObject()->GetRect()) rect->SetAnchoredPosition(to);
}

void LinearObject::UpdateUnit(float dt) {
  if (!m_tweenMove || m_tweenMove->UpdateTween(dt)) return;
  m_tweenMove.reset();
  if (m_processor) m_processor->OnMoveDone(*this);
}

}  // namespace Orvane::Puzzle
