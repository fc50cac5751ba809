// A state observer that asks the scene flow to move to another place once its puzzleable is
// solved, or when the player tries to go on while it is unsolved. An empty scene id means no move.
#pragma once

#include "pointclick/observers/PCStateObserver.h"
#include "pointclick/game/NextSceneEv.h"

namespace Orvane::PointClick {

class PCStateNavigator : public PCStateObserver {
 public:
  // Authored.
  NextSceneEv m_onSolvedEv;
  NextSceneEv m_onUnsolvedEv;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_onSolvedEv", &PCStateNavigator::m_onSolvedEv);
    f.Field("m_onUnsolvedEv", &PCStateNavigator::m_onUnsolvedEv);
  }

  void SetupStateObserver(Core::ISceneStarter&, Puzzle::IPuzzleEntity& puzzleEntity) override { m_puzzleEntity = &puzzleEntity; }
  void OnPuzzleableUnsolved() override { Navigate(m_onUnsolvedEv); }
  void OnPuzzleableDoneSolving() override { Navigate(m_onSolvedEv); }

 private:
  void Navigate(const NextSceneEv& ev);

  Puzzle::IPuzzleEntity* m_puzzleEntity = nullptr;  // the entity is an ancestor and outlives this
};

}  // namespace Orvane::PointClick
