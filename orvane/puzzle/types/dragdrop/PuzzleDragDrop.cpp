// The drag-and-drop puzzle: building the board from its pieces and answering their drops.
#include "orvane/puzzle/types/dragdrop/PuzzleDragDrop.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxData.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/dragdrop/DragDropRules.h"
#include "orvane/puzzle/types/dragdrop/DragDropUnit.h"

namespace Orvane::Puzzle {

void PuzzleDragDrop::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  // Units and board are emptied before the CanPlay test, so a puzzle that cannot be played keeps
  // nothing from an earlier start and UpdateVariant has no unit to update.
  m_dragDropUnits.clear();
  m_board = DragDropBoard();
  if (!puzzleable.CanPlay()) return;

  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));

  m_dragDropUnits = GetSceneObject()->GetComponents<DragDropUnit>(Engine::Search::All);
  std::string error;
  // ReadBoard repeats the search made just above, so a unit's index in m_dragDropUnits is also its
  // piece's index on the board. Drop relies on that match.
  std::optional<DragDropBoard> board = ReadBoard(*this, error);
  m_inert = !board;
  if (m_inert) {
    Engine::Log::Error("PuzzleDragDrop: " + GetSceneObject()->GetPath() + ": " + error + "; the puzzle does not play");
    return;
  }
  m_board = std::move(*board);
  // Comes only after the board was accepted: the units of an inert puzzle are not made draggable
  // by this start.
  for (size_t i = 0; i < m_dragDropUnits.size(); ++i) m_dragDropUnits[i]->Setup(*this, static_cast<int32_t>(i));
}

// Reads the authored places afresh from the units and leaves m_board alone, so it does not need
// StartVariant to have run.
std::optional<DragDropBoard> PuzzleDragDrop::ReadBoard(const PuzzleDragDrop& puzzle, std::string& error) {
  DragDropBoard board;
  for (DragDropUnit* unit : puzzle.GetSceneObject()->GetComponents<DragDropUnit>(Engine::Search::All)) {
    if (unit->m_correctPositions.empty()) {
      error = "the piece " + unit->GetSceneObject()->GetPath() + " has no m_correctPositions";
      return std::nullopt;
    }
    board.m_pieces.push_back({unit->m_correctPositions, std::nullopt});
  }
  if (board.m_pieces.empty()) {
    error = "no DragDropUnit below";
    return std::nullopt;
  }
  return board;
}

void PuzzleDragDrop::UpdateVariant(float dt) {
  if (m_inert) return;
  for (DragDropUnit* unit : m_dragDropUnits) unit->UpdateUnit(dt);
}

// Tells apart two ways of not landing: `played` false leaves the piece where it was let go, while
// `played` true without a place sends it back.
PuzzleDragDrop::DropAnswer PuzzleDragDrop::Drop(int32_t piece, Engine::Vec2 dropped) {
  if (m_inert || !m_puzzleable || !m_puzzleable->CanPlay()) return {};
  // Played before the rules are asked, so a drop that misses sounds the same as one that lands.
  if (!m_dropSound.m_sfxName.empty())
    if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_dropSound);
  const RulesOutcome<DragDropBoard> out = DragDropRules().ApplyTo(m_board, {piece, dropped});
  if (!out.next) return {true, std::nullopt};
  m_board = *out.next;
  // Read from the new board, where the accepted drop has just set m_placedAt; acceptance also
  // proves that `piece` is a valid index.
  const DragDropBoard::Piece& placed = m_board.m_pieces[static_cast<size_t>(piece)];
  return {true, placed.m_places[static_cast<size_t>(*placed.m_placedAt)]};
}

}  // namespace Orvane::Puzzle
