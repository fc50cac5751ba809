// The switch: its tap, its tweens and its reset.
#include "orvane/puzzle/types/composite/PuzzleCompSelectable.h"

#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleableCore.h"

namespace Orvane::Puzzle {

// Holds one on/off state that a tap flips, and tells the container about it in two steps: first
// that the switch is solved, then that it has moved. The container may answer the second by
// calling OnReset, so the state can be off again when OnTap returns.
int32_t PuzzleCompSelectable::ComponentId() const { return GetSceneObject()->GetInstanceId(); }

void PuzzleCompSelectable::InitItemComponent(PuzzleContainer& container, PuzzleItem& /*item*/) {
  _container = &container;
  _selected = _default;
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  Engine::Ref<PuzzleCompSelectable> self(this);
  m_tapHandler.OnTapListeners().push_back([self] {
    if (PuzzleCompSelectable* sw = self.Get()) sw->OnTap();
  });
  _tweener = Tween::CTweenChainer(Tween::TweenerType::Simultaneous);
  _tweener.Add(GetSceneObject(), true);
}

void PuzzleCompSelectable::OnTap() {
  if (!_container || !_container->Puzzleable() || !_container->Puzzleable()->CanPlay()) return;
  _selected = !_selected;
  PlayTween(true);
  if (HasSolved()) _container->OnSolvedComponent(*this);
  // Must follow the solved report: a tap that completes the puzzle then no longer counts towards a
  // reset.
  if (!_container->HasSolved()) _container->OnChangeState(*this, _selected == _default);
}

// Does not call OnChangeState, so the container has to clear its own count.
void PuzzleCompSelectable::OnReset() {
  _selected = false;
  PlayTween(false);
}

void PuzzleCompSelectable::PlayTween(bool withSound) {
  // The tween is chosen by the current state, so _selected must be set before this call.
  _tweener.PlayExistingTween({_selected ? TwSelect : TwUnselect});
  if (withSound && _container)
    if (Audio::SfxManager* sfx = _container->Sfx()) sfx->PlaySound(SfxOnToggle);
}

CompositePiece PuzzleCompSelectable::ToPiece() const {
  CompositePiece piece;
  piece.m_kind = CompositePiece::Kind::Switch;
  piece.m_on = _selected;
  piece.m_needOn = NeedSelected;
  return piece;
}

}  // namespace Orvane::Puzzle
