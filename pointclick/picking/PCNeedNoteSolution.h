// Keeps a puzzle closed (unsolved, and not skippable) until certain note solutions have been found.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/puzzle/IPuzzleablePreSolveCondition.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"

namespace Orvane::PointClick {

class IDiaryPersister;

class PCNeedNoteSolution : public Engine::Component,
                           public Puzzle::IPuzzleEntityListener,
                           public Puzzle::IPuzzleableSolveCondition,
                           public Puzzle::IPuzzleablePreSolveCondition {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_noteSolutionIds", &PCNeedNoteSolution::m_noteSolutionIds);
  }

  std::vector<std::string> m_noteSolutionIds;

  // Takes the scene's note-solution record, or else the host's saved one.
  void InitObserver(Puzzle::IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) override;
  // Every id found (true for none). Without a record only an empty list is found.
  bool HasSolved() const override;
  void ForceSolve() override {}
  bool IsSolveable() const override { return HasSolved(); }

 private:
  IDiaryPersister* m_noteSolutionPersister = nullptr;
};

}  // namespace Orvane::PointClick
