// The composite puzzle's container and items: setting up, ticking, and the solved report.
#include "orvane/puzzle/types/composite/PuzzleContainer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/composite/CompositeRules.h"
#include "orvane/puzzle/types/composite/PuzzleItem.h"

namespace Orvane::Puzzle {

// Runs the puzzle from its scene objects: the container finds items and validators, the items find
// their components, and ticks pass down the same way. Solved reports come back up to
// OnSolvedComponent, which checks the whole puzzle afresh. ReadBoard walks the same objects on its
// own to build the board the rules use, and needs no earlier StartVariant.
void PuzzleContainer::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_sceneStarter = &sceneStarter;
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));

  std::string error;
  // The board is dropped here; a fault is logged and the puzzle starts all the same.
  if (!ReadBoard(*this, error)) Engine::Log::Error(error);

  m_puzzleItems = GetSceneObject()->GetComponents<PuzzleItem>(Engine::Search::All);
  for (PuzzleItem* item : m_puzzleItems) item->SetupPuzItem(*this);
  m_validators = GetSceneObject()->GetComponents<IItemValidator>(Engine::Search::All);
  // Starting comes last because a dial already on a correct angle reports from here, and that
  // check needs all items set up and the validators found.
  for (PuzzleItem* item : m_puzzleItems) item->StartPuzItem();
}

void PuzzleContainer::UpdateVariant(float dt) {
  for (PuzzleItem* item : m_puzzleItems) item->UpdatePuzItem(dt);
}

// A report that fails a check leaves no trace. With two items, the first one's report ends at the
// unsolved second, and the second's later report checks both again.
void PuzzleContainer::OnSolvedComponent(IItemComponent& /*component*/) {
  for (const IItemValidator* validator : m_validators)
    if (!validator->ValidateItems(m_puzzleItems)) return;
  for (const PuzzleItem* item : m_puzzleItems)
    if (!item->HasSolved()) return;
  m_hasSolved = true;
}

void PuzzleContainer::OnChangeState(IItemComponent& /*component*/, bool /*isDefault*/) {}

std::optional<CompositeBoard> PuzzleContainer::ReadBoard(const PuzzleContainer& container, std::string& error) {
  const std::string where = container.GetSceneObject()->GetPath() + ": ";
  CompositeBoard board;
  board.m_resetCount = container.ResetCount();
  const std::vector<PuzzleItem*> items = container.GetSceneObject()->GetComponents<PuzzleItem>(Engine::Search::All);
  if (items.empty()) {
    error = where + "no PuzzleItem below the container; the puzzle can never be solved";
    return std::nullopt;
  }
  for (const PuzzleItem* item : items) {
    size_t dials = 0;
    // Searches afresh, since an item's stored list is empty until SetupPuzItem has run.
    for (const IItemComponent* component : item->FindComponents()) {
      const CompositePiece piece = component->ToPiece();
      if (piece.m_kind == CompositePiece::Kind::Dial) {
        if (std::string fault = CompositeRules::DialFault(piece); !fault.empty()) {
          // The component interface does not derive from Engine::Component, so the scene path is
          // reached by a cast across to it; a piece class must inherit both.
          error = where + "PuzzleCompRotatable " + dynamic_cast<const Engine::Component*>(component)->GetSceneObject()->GetPath() +
                  ": DeltaRotation / CorrectRotations: " + fault;
          return std::nullopt;
        }
        // Counted per item: two items with a dial each are accepted.
        if (++dials > 1) {
          error = where + "PuzzleItem " + item->GetSceneObject()->GetPath() +
                  ": more than one dial; a validator sees only the first";
          return std::nullopt;
        }
      }
      board.m_pieces.push_back(piece);
    }
  }
  // The limit covers the pieces of all items together, as in StateFromJson.
  if (board.m_pieces.size() > CompositeRules::kMaxPieces) {
    error = where + std::to_string(board.m_pieces.size()) + " pieces, more than the " +
            std::to_string(CompositeRules::kMaxPieces) + " a puzzle may have";
    return std::nullopt;
  }
  for (const IItemValidator* validator : container.GetSceneObject()->GetComponents<IItemValidator>(Engine::Search::All))
    validator->AddToBoard(board);
  return board;
}

// Fills the list that starting, ticking and HasSolved go through, so it must come before them.
void PuzzleItem::SetupPuzItem(PuzzleContainer& container) {
  m_components = FindComponents();
  for (PuzzleContainer::IItemComponent* c : m_components) c->InitItemComponent(container, *this);
}

void PuzzleItem::StartPuzItem() {
  for (PuzzleContainer::IItemComponent* c : m_components) c->StartItemComponent();
}

void PuzzleItem::UpdatePuzItem(float dt) {
  for (PuzzleContainer::IItemComponent* c : m_components) c->UpdateItemComponent(dt);
}

// An item without components counts as solved and so does not hold the puzzle back.
bool PuzzleItem::HasSolved() const {
  return std::all_of(m_components.begin(), m_components.end(),
                     [](const PuzzleContainer::IItemComponent* c) { return c->HasSolved(); });
}

std::vector<PuzzleContainer::IItemComponent*> PuzzleItem::FindComponents() const {
  return GetSceneObject()->GetComponents<PuzzleContainer::IItemComponent>(Engine::Search::All);
}

}  // namespace Orvane::Puzzle
