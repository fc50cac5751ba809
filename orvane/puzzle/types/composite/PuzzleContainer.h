// A composite puzzle: a set of items (PuzzleItem), each made of item components that are one
// behaviour of a piece (a dial that turns, a switch that toggles), with validators that veto
// combinations. It is solved when, at a component's own solved report, every validator accepts and
// every item is solved; the rules themselves are CompositeBoard's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/composite/CompositeBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class PuzzleItem;

class PuzzleContainer : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // One behaviour of a piece.
  class IItemComponent {
   public:
    virtual ~IItemComponent() = default;
    // Unique among the puzzle's objects.
    virtual int32_t ComponentId() const = 0;
    virtual bool HasSolved() const = 0;
    virtual void InitItemComponent(PuzzleContainer& container, PuzzleItem& item) = 0;
    virtual void StartItemComponent() = 0;
    virtual void UpdateItemComponent(float dt) = 0;
    // The piece as the rules see it.
    virtual CompositePiece ToPiece() const = 0;
  };
  // A veto over the combination of all items.
  class IItemValidator {
   public:
    virtual ~IItemValidator() = default;
    virtual bool ValidateItems(const std::vector<PuzzleItem*>& items) const = 0;
    // Adds what it forbids to the rules' board.
    virtual void AddToBoard(CompositeBoard& board) const = 0;
  };
  // A value a component shows to validators.
  template <class T>
  class IDataProvider {
   public:
    virtual ~IDataProvider() = default;
    virtual T DataSource() const = 0;
  };

  // ---- IPuzzleableVariant ----
  // Finds the items and validators below (inactive ones too, in hierarchy order), sets up each item
  // and starts them. Authored pieces the rules refuse (a dial that never reaches a correct angle)
  // are logged naming the piece and field.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Only marks the puzzle solved: no piece moves.
  void ForceSolve() override { m_hasSolved = true; }

  // A component has reached its own solved state: the puzzle is solved when every validator accepts
  // and every item is solved. It never becomes unsolved again.
  void OnSolvedComponent(IItemComponent& component);
  // A toggle has changed; `isDefault` when it is back at its initial state. Nothing in the base.
  virtual void OnChangeState(IItemComponent& component, bool isDefault);

  IPuzzleableCore* Puzzleable() const { return m_puzzleable; }
  Core::ISceneStarter* SceneStarter() const { return m_sceneStarter; }
  Audio::SfxManager* Sfx() const { return m_sfxManager.Get(); }
  const std::vector<PuzzleItem*>& Items() const { return m_puzzleItems; }

  // The authored puzzle as the rules see it, read from the items and validators below without
  // starting anything (the lab reads placed puzzles this way). Empty, with `error` naming the piece
  // and field, when the rules refuse it.
  static std::optional<CompositeBoard> ReadBoard(const PuzzleContainer& container, std::string& error);

 protected:
  // How many switches on throw them all off (0: never); the resetting container overrides it.
  virtual int32_t ResetCount() const { return 0; }

  std::vector<PuzzleItem*> m_puzzleItems;
  std::vector<IItemValidator*> m_validators;

 private:
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  IPuzzleableCore* m_puzzleable = nullptr;
  Core::ISceneStarter* m_sceneStarter = nullptr;
  bool m_hasSolved = false;
};

}  // namespace Orvane::Puzzle
