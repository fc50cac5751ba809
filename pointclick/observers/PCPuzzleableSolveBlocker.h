// A solve condition that holds its puzzleable unsolved until named puzzles (of this place or
// others) are solved: asked when the entity is built and again whenever a puzzle of the place is
// solved, so it opens on the first solved event after the last named puzzle.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/core/IObserver.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleableEv.h"
#include "orvane/puzzle/OnSolvedPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedPuzzleableEv.h"
#include "pointclick/navigation/PCOtherPuzzleLookup.h"

namespace Orvane::PointClick {

class PCPuzzleableSolveBlocker : public Engine::Component,
                                 public Puzzle::IPuzzleEntityListener,
                                 public Puzzle::IPuzzleableSolveCondition,
                                 public Core::IObserver<Puzzle::OnSolvedPuzzleEntityEv>,
                                 public Core::IObserver<Puzzle::OnSolvedPuzzleableEv>,
                                 public Core::IObserver<Puzzle::OnSolvedOtherPuzzleEntityEv>,
                                 public Core::IObserver<Puzzle::OnSolvedOtherPuzzleableEv> {
 public:
  // Authored.
  std::vector<PCLookupData> m_lookupData;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_lookupData", &PCPuzzleableSolveBlocker::m_lookupData);
  }

  // Builds the lookup, listens to the entity's solved events and takes a first answer.
  void InitObserver(Puzzle::IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) override;

  bool HasSolved() const override { return m_hasSolved; }
  // Nothing: a skip must not open what other puzzles keep closed.
  void ForceSolve() override {}

  void ReceiveMessage(Puzzle::OnSolvedPuzzleEntityEv) override { Refresh(); }
  void ReceiveMessage(Puzzle::OnSolvedPuzzleableEv) override { Refresh(); }
  void ReceiveMessage(Puzzle::OnSolvedOtherPuzzleEntityEv) override { Refresh(); }
  void ReceiveMessage(Puzzle::OnSolvedOtherPuzzleableEv) override { Refresh(); }

 private:
  // Asks the lookup afresh. Once solved it stays solved, as the puzzleable requires of its
  // conditions (it would otherwise stay busy in its solving phase).
  void Refresh();

  std::unique_ptr<PCOtherPuzzleLookup> m_lookup;
  bool m_hasSolved = false;
};

}  // namespace Orvane::PointClick
