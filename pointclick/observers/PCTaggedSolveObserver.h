// A solve condition that waits for one puzzleable, here or in another entity of the place, to be
// solved with one tag (a lamp that lights once the right fuse went into the fuse box).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/core/IObserver.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleableTaggedEv.h"
#include "orvane/puzzle/OnSolvedPuzzleableTaggedEv.h"

namespace Orvane::PointClick {

class PCTaggedSolveObserver : public Engine::Component,
                              public Puzzle::IPuzzleableVariant,
                              public Puzzle::IPuzzleableSolveCondition,
                              public Core::IObserver<Puzzle::OnSolvedPuzzleableTaggedEv>,
                              public Core::IObserver<Puzzle::OnSolvedOtherPuzzleableTaggedEv> {
 public:
  // Authored: the entity, puzzleable and tag to wait for, compared exactly.
  std::string EntityId;
  std::string PuzzleableId;
  std::string Tag;

  template <class F>
  static void Describe(F& f) {
    f.Field("EntityId", &PCTaggedSolveObserver::EntityId);
    f.Field("PuzzleableId", &PCTaggedSolveObserver::PuzzleableId);
    f.Field("Tag", &PCTaggedSolveObserver::Tag);
  }

  // Listens to the tagged solves sent through its puzzleable's entity.
  void StartVariant(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float) override {}

  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override { m_hasSolved = true; }

  void ReceiveMessage(Puzzle::OnSolvedPuzzleableTaggedEv ev) override { Check(ev.PuzzleId, ev.PuzzleableId, ev.Tag); }
  void ReceiveMessage(Puzzle::OnSolvedOtherPuzzleableTaggedEv ev) override {
    Check(ev.PuzzleId, ev.PuzzleableId, ev.Tag);
  }

 private:
  void Check(const std::string& puzzleId, const std::string& puzzleableId, const std::string& tag);

  bool m_hasSolved = false;
};

}  // namespace Orvane::PointClick
