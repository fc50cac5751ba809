// One solvable thing inside a puzzle entity. It owns none of the puzzle's rules: it gathers the
// variants, conditions and state observers on its object and below, and drives them through the
// unsolved -> solving -> solved life cycle, writing the solved flag into its record.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/puzzle/CompanionSet.h"
#include "orvane/puzzle/IPuzzleable.h"
#include "orvane/puzzle/PuzzleableData.h"
#include "orvane/puzzle/PuzzleableState.h"

namespace Orvane::UI {
class AlertManager;
}

namespace Orvane::Puzzle {

class IPuzzleEntity;
class IPuzzleHintPresenter;
class IPuzzleableVariant;
class IPuzzleableSolveCondition;
class IPuzzleablePreSolveCondition;
class IPuzzleablePlayCondition;
class IPuzzleableStateObserver;

class Puzzleable : public Engine::Component, public IPuzzleable {
 public:
  // Authored.
  bool HasHint = false;
  std::string HintLocaleId;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_data", &Puzzleable::m_ownData);
    f.Field("HasHint", &Puzzleable::HasHint);
    f.Field("HintLocaleId", &Puzzleable::HintLocaleId);
  }

  // ---- IPuzzleableCore ----
  IPuzzleEntity* PuzzleEntity() const override { return m_puzzleEntity; }
  PuzzleableData& PuzzleData() override { return *m_data; }
  const PuzzleableData& PuzzleData() const override { return *m_data; }
  void SetPuzzleData(PuzzleableData& data) override { m_data = &data; }
  bool CanPlay() const override;
  bool IsBusy() const override { return m_isBusy; }
  void SetIsBusy(bool busy) override { m_isBusy = busy; }
  void BroadcastUnsolved() override;

  // ---- IPuzzleable ----
  void Init(Core::ISceneStarter& sceneStarter, IPuzzleEntity& puzzleEntity) override;
  void UpdatePuzzleable(float dt) override;

  bool HasSolved() const { return m_data->m_hasSolved; }
  bool IsInitialised() const { return m_puzzleEntity != nullptr; }
  PuzzleableState State() const;

  // Bound to the puzzle's skip button: asks for confirmation, then force-solves every solve
  // condition; the ordinary solving sequence follows on the next frames.
  void SkipPuzzle();
  // Bound to the puzzle's hint button.
  void ShowHint();

  // All solve conditions report solved (true with none).
  bool CheckPuzzleableSolved() const;

  // The gathered companions, in the order Init found them.
  std::vector<IPuzzleableVariant*> Variants() const { return m_puzzleableVariants.Members(); }
  std::vector<IPuzzleableSolveCondition*> SolveConditions() const { return m_solveConditions.Members(); }
  std::vector<IPuzzleableStateObserver*> Observers() const { return m_observers.Members(); }
  std::vector<IPuzzleablePlayCondition*> PlayConditions() const { return m_playConditions.Members(); }
  std::vector<IPuzzleablePreSolveCondition*> PreSolveConditions() const { return m_preSolveConditions.Members(); }

 private:
  void SetPuzzleableSolved();
  void ForceSolveAll();

  PuzzleableData m_ownData;             // the authored record, in use until the entity binds its own
  PuzzleableData* m_data = &m_ownData;  // the record in use
  IPuzzleEntity* m_puzzleEntity = nullptr;
  CompanionSet<IPuzzleableVariant> m_puzzleableVariants;
  CompanionSet<IPuzzleableSolveCondition> m_solveConditions;
  CompanionSet<IPuzzleableStateObserver> m_observers;
  CompanionSet<IPuzzleablePlayCondition> m_playConditions;
  CompanionSet<IPuzzleablePreSolveCondition> m_preSolveConditions;
  Engine::Ref<UI::AlertManager> m_alertManager;
  CompanionSet<IPuzzleHintPresenter> m_hintPuzController;  // at most one; empty when the scene has none
  bool m_isBusy = false;
};

}  // namespace Orvane::Puzzle
