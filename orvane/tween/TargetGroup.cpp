// The group opacity channel.
#include "orvane/tween/TargetGroup.h"

namespace Orvane::Tween {

// Fades a whole group through its CanvasGroup, which is fetched or added once at construction.
// Each opacity write also sets whether the group takes input.
TargetGroup::TargetGroup(Engine::SceneObject* go) {
  if (!go) return;
  Engine::CanvasGroup* group = go->GetComponent<Engine::CanvasGroup>();
  if (!group) group = go->AddComponent<Engine::CanvasGroup>();
  m_group.Reset(group);
}

TweenFadeData& TargetGroup::GetTargetData(TweenFadeData& data) {
  if (Engine::CanvasGroup* group = m_group.Get()) data.TargetData = TweenValues(group->m_alpha);
  return data;
}

void TargetGroup::SetTargetData(const TweenFadeData& data) {
  Engine::CanvasGroup* group = m_group.Get();
  if (!group || data.TargetData.empty()) return;
  group->m_alpha = data.TargetData[0];
  // The test has no tolerance: at 0.99 the group still refuses input.
  const bool opaque = group->m_alpha >= 1.0f;
  group->m_interactable = opaque;
  group->m_blocksRaycasts = opaque;
}

}  // namespace Orvane::Tween
