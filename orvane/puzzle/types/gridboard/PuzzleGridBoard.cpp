// The grid board path puzzle: building the rules from its cells and pieces, and answering their taps.
#include "orvane/puzzle/types/gridboard/PuzzleGridBoard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/gridboard/GridBoardPiece.h"
#include "orvane/puzzle/types/gridboard/GridBoardUnit.h"

namespace Orvane::Puzzle {

// A cell's index in the rules is its position in this search, and a piece's likewise. StartVariant
// fills m_units and m_boardPieces from its own search, and IndexOf and UnitAt rely on both giving
// the same order.
std::optional<GridPathBoard> PuzzleGridBoard::AuthoredBoard(std::string& error) const {
  const std::vector<GridBoardUnit*> units = GetSceneObject()->GetComponents<GridBoardUnit>(Engine::Search::All);
  GridPathBoard board;
  for (const GridBoardUnit* unit : units) board.m_cells.push_back({unit->m_location, unit->m_correctOccupierId});
  for (const GridBoardPiece* piece : GetSceneObject()->GetComponents<GridBoardPiece>(Engine::Search::All)) {
    // The distance from the front of the list is the cell's index, so a piece starting on the
    // third cell gets the trail {2}.
    const auto start = std::find(units.begin(), units.end(), piece->m_initialUnit);
    if (start == units.end()) {
      error = piece->GetSceneObject()->GetPath() + ": m_initialUnit names none of the board's cells";
      return std::nullopt;
    }
    board.m_pieces.push_back({piece->m_id, {static_cast<int32_t>(start - units.begin())}});
  }
  if (std::string fault = board.Fault(); !fault.empty()) {
    error = fault;
    return std::nullopt;
  }
  return board;
}

void PuzzleGridBoard::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_tappedPiece = nullptr;
  m_gridObjects = GetSceneObject()->GetComponents<GridBoardObject>(Engine::Search::All);
  m_units.clear();
  m_pieces.clear();
  for (GridBoardObject* object : m_gridObjects) {
    object->SetGridBoardController(this);
    Tween::CTweenChainer chainer(Tween::TweenerType::Simultaneous);
    chainer.Add(object->GetSceneObject(), true);
    object->SetTweener(std::move(chainer));
    if (auto* unit = dynamic_cast<GridBoardUnit*>(object)) m_units.push_back(unit);
    if (auto* piece = dynamic_cast<GridBoardPiece*>(object)) m_pieces.push_back(piece);
  }
  // Copied before RealignPieces sorts m_pieces for drawing. This list keeps the order in which the
  // rules number the pieces, so the first piece stays index 0 even when it is drawn last.
  m_boardPieces = m_pieces;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));

  std::string error;
  std::optional<GridPathBoard> board = AuthoredBoard(error);
  // Settled before the objects are set up, so StepPiece already answers by the new board. A
  // refused board is replaced by an empty one, leaving nothing of an earlier start behind.
  m_inert = !board;
  m_board = board ? std::move(*board) : GridPathBoard();
  if (m_inert) Engine::Log::Error("PuzzleGridBoard: " + GetSceneObject()->GetPath() + ": " + error + "; the puzzle does not play");
  // The cells are clear before any piece shows its trail on them.
  for (GridBoardUnit* unit : m_units) unit->InitGridBoardObject();
  for (GridBoardPiece* piece : m_pieces) piece->InitGridBoardObject();
  // Sorting reads the pieces' positions, so it has to wait until each piece has been put on its
  // start cell.
  if (!m_inert) RealignPieces();
}

void PuzzleGridBoard::UpdateVariant(float dt) {
  for (GridBoardObject* object : m_gridObjects) object->Tweener().Update(dt);
}

// Only the piece picked before is unfocused here; the tapped one learns its state from the answer.
// With A picked, a tap on B clears A's focus, makes B the pick and returns true, and a second tap
// on B returns false.
bool PuzzleGridBoard::ProcessTapPiece(GridBoardPiece& piece) {
  if (m_inert || !m_puzzleable || !m_puzzleable->CanPlay()) {
    // What shows unpicked is not picked.
    if (m_tappedPiece == &piece) m_tappedPiece = nullptr;
    return false;
  }
  if (m_tappedPiece) {
    if (m_tappedPiece == &piece) {
      m_tappedPiece = nullptr;
      return false;
    }
    m_tappedPiece->SetFocus(false);
  }
  m_tappedPiece = &piece;
  return true;
}

void PuzzleGridBoard::ProcessTapUnit(GridBoardUnit& unit) {
  if (m_inert || !m_puzzleable || !m_puzzleable->CanPlay() || !m_tappedPiece) return;
  // A refused move returns before the pick is cleared, so the player can try another cell with the
  // same piece.
  if (!m_tappedPiece->TryMove(unit)) return;
  // The pick lasts for one step; the next one needs a new tap on the piece.
  m_tappedPiece = nullptr;
  RealignPieces();
  // The sound is optional: without a manager or a sound name the move still stands, silently.
  if (Audio::SfxManager* sfx = m_sfxManager.Get(); sfx && !m_movePieceSfx.m_sfxName.empty()) sfx->PlaySound(m_movePieceSfx);
}

GridPathBoard::Step PuzzleGridBoard::StepPiece(const GridBoardPiece& piece, const GridBoardUnit& unit) {
  // The piece is looked up in m_boardPieces, not in m_pieces, whose order changes with drawing and
  // would name the wrong trail.
  const int32_t p = IndexOf(piece), cell = IndexOf(unit);
  if (m_inert || p < 0 || cell < 0) {
    // A new Step is already Refused with no freed cell, so only the reason has to be filled in.
    GridPathBoard::Step refused;
    refused.m_why = "the board does not know the piece or the cell";
    return refused;
  }
  return m_board.StepTo(p, cell);
}

GridBoardUnit* PuzzleGridBoard::UnitAt(int32_t cell) const {
  // An index of -1, such as m_freed after a step forward, gives null rather than a cell.
  return cell >= 0 && static_cast<size_t>(cell) < m_units.size() ? m_units[static_cast<size_t>(cell)] : nullptr;
}

int32_t PuzzleGridBoard::IndexOf(const GridBoardUnit& unit) const {
  const auto it = std::find(m_units.begin(), m_units.end(), &unit);
  return it == m_units.end() ? -1 : static_cast<int32_t>(it - m_units.begin());
}

int32_t PuzzleGridBoard::IndexOf(const GridBoardPiece& piece) const {
  const auto it = std::find(m_boardPieces.begin(), m_boardPieces.end(), &piece);
  return it == m_boardPieces.end() ? -1 : static_cast<int32_t>(it - m_boardPieces.begin());
}

void PuzzleGridBoard::RealignPieces() {
  // Stable, so pieces at the same height keep their order and do not swap places after a move.
  // Heights 30, 10, 20 become 30, 20, 10, and as each piece in turn is made the last sibling, the
  // one at 10 ends up on top.
  std::stable_sort(m_pieces.begin(), m_pieces.end(),
                   [](const GridBoardPiece* a, const GridBoardPiece* b) { return a->Position().y > b->Position().y; });
  for (GridBoardPiece* piece : m_pieces) piece->GetSceneObject()->SetAsLastSibling();
}

}  // namespace Orvane::Puzzle
