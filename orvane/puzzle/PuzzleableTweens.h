// A state observer that plays the tweens of authored objects, by id, as its puzzleable's state
// changes, and holds the solving phase until they have ended.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "orvane/puzzle/IPuzzleableStateObserver.h"
#include "orvane/tween/CTweenChainer.h"

namespace Orvane::Puzzle {

class PuzzleableTweens : public Engine::Component, public IPuzzleableStateObserver {
 public:
  // Authored. An empty id plays nothing.
  std::vector<Engine::SceneObject*> m_tweenObjs;
  std::string m_unsolveTweenId = "onunsolve";
  std::string m_solveTweenId = "onsolve";
  std::string m_doneSolveTweenId;
  std::string m_incompleteTweenId = "onincomplete";
  std::string m_completeTweenId = "oncomplete";
  std::string m_completeLoopTweenId;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenObjs", &PuzzleableTweens::m_tweenObjs);
    f.Field("m_unsolveTweenId", &PuzzleableTweens::m_unsolveTweenId);
    f.Field("m_solveTweenId", &PuzzleableTweens::m_solveTweenId);
    f.Field("m_doneSolveTweenId", &PuzzleableTweens::m_doneSolveTweenId);
    f.Field("m_incompleteTweenId", &PuzzleableTweens::m_incompleteTweenId);
    f.Field("m_completeTweenId", &PuzzleableTweens::m_completeTweenId);
    f.Field("m_completeLoopTweenId", &PuzzleableTweens::m_completeLoopTweenId);
  }

  // Collects the tweens on every object of m_tweenObjs into a simultaneous chainer.
  void SetupStateObserver(Core::ISceneStarter& sceneStarter, IPuzzleEntity& puzzleEntity) override;
  void OnPuzzleableIncomplete() override { PlayTween(m_incompleteTweenId); }
  // Shows the end pose at once.
  void OnPuzzleableComplete() override;
  void OnPuzzleableCompleteLoop() override { PlayTween(m_completeLoopTweenId); }
  // Not restarted while it is still playing.
  void OnPuzzleableUnsolved() override;
  void OnPuzzleableStartSolved() override;
  // True once the chainer plays nothing.
  bool OnPuzzleableSolving() override { return !m_tweener.IsPlaying(); }
  void OnPuzzleableDoneSolving() override { PlayTween(m_doneSolveTweenId); }
  void UpdatePuzzleableStateObserver(float dt) override { m_tweener.Update(dt); }

  // Stops every tween of the chainer.
  void ForceStop() { m_tweener.Stop(); }
  const Tween::CTweenChainer& Tweener() const { return m_tweener; }

 protected:
  void PlayTween(const std::string& id);

 private:
  Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
};

}  // namespace Orvane::Puzzle
