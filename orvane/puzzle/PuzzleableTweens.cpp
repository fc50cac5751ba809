// Playing a companion's tweens by id.
#include "orvane/puzzle/PuzzleableTweens.h"

namespace Orvane::Puzzle {

// Starts from a new chainer, so a second call would not add the same objects twice.
void PuzzleableTweens::SetupStateObserver(Core::ISceneStarter&, IPuzzleEntity&) {
  std::vector<Engine::SceneObject*> objects;
  for (Engine::SceneObject* object : m_tweenObjs)
    if (object) objects.push_back(object);  // a reference that found nothing reads as null
  m_tweener = Tween::CTweenChainer(Tween::TweenerType::Simultaneous);
  m_tweener.Add(objects);
}

void PuzzleableTweens::PlayTween(const std::string& id) {
  if (id.empty()) return;
  m_tweener.PlayExistingTween({id});
}

// Init sends the loop call after this one, so the fast-forward ends only the complete tween and
// does not cut the loop short.
void PuzzleableTweens::OnPuzzleableComplete() {
  PlayTween(m_completeTweenId);
  m_tweener.FastForward();
}

void PuzzleableTweens::OnPuzzleableUnsolved() {
  if (m_tweener.IsTweenPlaying(m_unsolveTweenId)) return;
  PlayTween(m_unsolveTweenId);
}

void PuzzleableTweens::OnPuzzleableStartSolved() {
  // Ends a running unsolved tween first; otherwise OnPuzzleableSolving would wait for that one as
  // well.
  m_tweener.Stop();
  PlayTween(m_solveTweenId);
}

}  // namespace Orvane::Puzzle
