// Takes a story hint off the list as soon as the puzzle it points to begins to be solved, so the hint
// button always tells the next step.
#pragma once

#include <string>

#include "pointclick/observers/PCStateObserver.h"

namespace Orvane::PointClick {

class HintController;

class PCHintRemover : public PCStateObserver {
 public:
  // Authored: the hint ("hint" + n) this puzzle answers.
  std::string m_id;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &PCHintRemover::m_id);
  }

  // The scene's hint controller; without one nothing is removed.
  void SetupStateObserver(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity& puzzleEntity) override;
  void OnPuzzleableStartSolved() override;

 private:
  Engine::Ref<HintController> m_hintController;
};

}  // namespace Orvane::PointClick
