// The resetting container: counting toggles away from their initial state and snapping them back.
#include "orvane/puzzle/types/composite/PuzzleContainerResetable.h"

#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/types/composite/PuzzleItem.h"

namespace Orvane::Puzzle {

// Keeps a map of the switches that are away from their initial state and throws the switches back
// when CompositeBoard says there are too many. The base start must run before the switches are
// collected, because it fills the item list they are found through.
void PuzzleContainerResetable::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  _selected.clear();
  PuzzleContainer::StartVariant(sceneStarter, puzzleable);
  _resetables.clear();
  for (PuzzleItem* item : m_puzzleItems)
    if (auto* resetable = item->GetItemComponent<IResetable>()) _resetables.push_back(resetable);
  m_resetTweener = Tween::CTweenChainer(Tween::TweenerType::Simultaneous);
  m_resetTweener.Add(GetSceneObject(), true);
}

void PuzzleContainerResetable::UpdateVariant(float dt) {
  PuzzleContainer::UpdateVariant(dt);
  m_resetTweener.Update(dt);
}

void PuzzleContainerResetable::OnChangeState(IItemComponent& component, bool isDefault) {
  if (isDefault) {
    _selected.erase(component.ComponentId());
    return;
  }
  // A switch already in the map is not counted twice and cannot set off a reset again.
  if (!_selected.emplace(component.ComponentId(), &component).second) return;
  if (CompositeBoard::ShouldReset(static_cast<int32_t>(_selected.size()), ResetCounter)) Reset();
}

void PuzzleContainerResetable::Reset() {
  // Cleared here because OnReset does not report back; otherwise the old entries would still count
  // after the switches are off.
  _selected.clear();
  for (IResetable* resetable : _resetables) resetable->OnReset();
  if (Audio::SfxManager* sfx = Sfx()) sfx->PlaySound(SfxOnReset);
  m_resetTweener.PlayExistingTween({TwReset});
}

}  // namespace Orvane::Puzzle
