// Keeps a puzzleable from being played until puzzles elsewhere (in this place or another) are
// solved; asked afresh at every check.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleablePlayCondition.h"
#include "pointclick/navigation/PCOtherPuzzleLookup.h"

namespace Orvane::PointClick {

class PCPuzzleablePlayBlocker : public Engine::Component, public Puzzle::IPuzzleablePlayCondition {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_puzEntLookups", &PCPuzzleablePlayBlocker::m_puzEntLookups);
  }

  std::vector<PCLookupData> m_puzEntLookups;

  void InitPlayCondition(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity& puzzleEntity) override;
  // False before InitPlayCondition.
  bool CanPlayPuzzleable() const override;

 private:
  std::unique_ptr<PCOtherPuzzleLookup> m_lookup;
};

}  // namespace Orvane::PointClick
