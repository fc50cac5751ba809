// The drag-and-collide puzzles: building the board from the pieces, the drags it answers, the
// falling item and the solved tests.
#include "orvane/puzzle/types/collide/PuzzleDragCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/PuzzleableData.h"
#include "orvane/puzzle/types/collide/CollideRules.h"
#include "orvane/puzzle/types/collide/DragColliderUnit.h"

namespace Orvane::Puzzle {

namespace {

// Runs a drag-and-collide puzzle between the scene's pieces and a CollideBoard. StartVariant
// builds and checks the board, then binds each piece to its index; from then on m_units[i] and
// m_board.Pieces()[i] are the same piece, so both lists must keep one order. Drags reach the board
// through OnPieceSwiping and OnPieceReleased, whose answers go back to the dragged piece, while
// the item's fall is stepped in OnFall and copied out by Mirror. CheckSolved follows each of these
// and can raise the solved flag but not lower it.
bool Centred(const Engine::RectTransform& rect) {
  const Engine::Vec2 centre{0.5f, 0.5f};
  return rect.m_anchorMin == centre && rect.m_anchorMax == centre && rect.m_pivot == centre;
}

}  // namespace

std::vector<DragColliderUnit*> PuzzleDragCollider::FindUnits() const {
  std::vector<DragColliderUnit*> units;
  for (DragColliderUnit* unit : GetSceneObject()->GetComponents<DragColliderUnit>(Engine::Search::All)) {
    bool active = true;
    // Tests the piece's own object and each ancestor below the puzzle's object, so a piece inside
    // a switched-off group is left out as well.
    for (Engine::SceneObject* o = unit->GetSceneObject(); o && o != GetSceneObject(); o = o->GetParent())
      active = active && o->IsActiveSelf();
    if (active) units.push_back(unit);
  }
  return units;
}

Engine::Vec2 PuzzleDragCollider::BorderSize() const {
  if (m_border) return m_border->GetSize();
  Engine::SceneObject* root = GetSceneObject();
  while (root->GetParent() && root->GetParent()->GetRect()) root = root->GetParent();
  return root->GetRect() ? root->GetRect()->GetSize() : Engine::Vec2{};
}

CollideBoard PuzzleDragCollider::BuildBoard(std::string& error) const {
  error.clear();
  CollideBoard board(BorderSize());
  const std::vector<DragColliderUnit*> units = FindUnits();
  // The first piece's parent is the reference for the rest: anchored positions are relative to the
  // parent, so pieces under different parents could not be compared on one board.
  const Engine::SceneObject* parent = units.empty() ? nullptr : units.front()->GetSceneObject()->GetParent();
  for (const DragColliderUnit* unit : units) {
    const Engine::SceneObject* object = unit->GetSceneObject();
    const std::string name = "piece \"" + object->GetName() + "\"";
    if (object->GetParent() != parent) error = name + " is not under the same parent as the other pieces";
    else if (!object->GetRect() || !Centred(*object->GetRect()))
      error = name + " must have its anchors and pivot at (0.5, 0.5), its position its centre";
    else if (unit->m_swipeAxis != 0 && unit->m_swipeAxis != 1)
      error = name + ": m_swipeAxis must be 0 (horizontal) or 1 (vertical)";
    if (!error.empty()) return CollideBoard();
    board.Pieces().push_back(unit->ToBoardPiece());
  }
  error = board.Fault();
  if (error.empty()) error = KindFault(board);
  return error.empty() ? board : CollideBoard();
}

void PuzzleDragCollider::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));

  m_hasSolved = false;
  std::string error;
  m_board = BuildBoard(error);
  m_units.clear();
  // With an error the board is empty and m_units stays cleared, so the index tests in the drag
  // handlers and in Mirror turn such a puzzle's calls away.
  m_inert = !error.empty();
  if (m_inert) {
    Engine::Log::Error(GetSceneObject()->GetPath() + ": " + error + "; the puzzle does not play");
    return;
  }
  // The same search that BuildBoard made, over an unchanged hierarchy, which is what makes index i
  // name the same piece in both lists.
  m_units = FindUnits();
  if (puzzleable.PuzzleData().m_hasSolved) {
    m_board = SolvedLayout(m_board);
    m_hasSolved = true;
  }
  for (size_t i = 0; i < m_units.size(); ++i) {
    m_units[i]->Setup(*this, i);
    Mirror(i);
  }
  // Sets the correct flags for the starting layout, and the puzzle counts as solved at once if
  // that layout already is.
  CheckSolved();
}

CollideBoard PuzzleDragCollider::SolvedLayout(const CollideBoard& board) {
  // Most boards show solved with their pieces simply on their places.
  CollideBoard placed = board;
  for (CollideBoard::Piece& piece : placed.Pieces())
    if (piece.m_kind != CollideBoard::Kind::Block) piece.m_position = piece.m_correctPosition;
  if (placed.Fault().empty()) return placed;
  // Where that would put a piece inside another (the item's place under a block that started
  // there), the way there is played out from the start.
  const CollideRules rules(board.ItemIndex().has_value());
  const RulesSolution solution = rules.Solve(rules.StateToJson(board), kSolvedLayoutBound);
  // The caller still marks the puzzle solved in this case; only the layout stays as authored.
  if (!solution.found) return board;
  RulesJson state = rules.StateToJson(board);
  // The moves were found from this same start state, so replaying them in order yields a next
  // state each time, which the dereferences rely on.
  for (const RulesJson& move : solution.moves) state = *rules.Apply(state, move).next;
  return *rules.StateFromJson(state).value;
}

bool PuzzleDragCollider::CanPlay() const { return !m_inert && m_puzzleable && m_puzzleable->CanPlay(); }

void PuzzleDragCollider::PlayDragSound() { PlaySfx(m_dragSound); }

void PuzzleDragCollider::PlaySfx(const Audio::SfxData& sound) {
  if (sound.m_sfxName.empty()) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(sound);
}

void PuzzleDragCollider::Mirror(size_t index) {
  if (index >= m_units.size()) return;
  if (Engine::RectTransform* rect = m_units[index]->GetSceneObject()->GetRect())
    rect->SetAnchoredPosition(m_board.Pieces()[index].m_position);
}

void PuzzleDragCollider::UpdateVariant(float dt) {
  if (m_inert) return;
  const bool canPlay = CanPlay();
  for (DragColliderUnit* unit : m_units)
    if (DragPiece* drag = unit->Drag()) {
      // Runs even while the puzzle cannot be played, so a glide already begun still advances.
      drag->Update(dt);
      // A drag under way is only held still (see OnPieceSwiping): taking it away would send the
      // piece back to where it was grabbed, past the board's answer.
      if (!drag->IsBusy()) drag->SetEnabled(canPlay);
    }
  // A frame time that is zero, negative, infinite or not a number gives no fall step.
  if (std::isfinite(dt) && dt > 0.0f) UpdateFall(dt);
}

Engine::Vec2 PuzzleDragCollider::OnPieceSwiping(size_t index, Engine::Vec2 wanted) {
  if (index >= m_board.Pieces().size()) return wanted;
  const CollideBoard::Piece& piece = m_board.Pieces()[index];
  // A copy, because `piece` refers into the board that DragStep works on; the old place is needed
  // below to tell whether the drag moved anything.
  const Engine::Vec2 before = piece.m_position;
  if (!CanPlay() || !std::isfinite(wanted.x) || !std::isfinite(wanted.y)) return before;
  // Only the coordinate along the piece's axis is passed on: for a horizontal piece wanted at
  // (120, 35), the board is asked for 120 and the 35 is ignored.
  const Engine::Vec2 after =
      m_board.DragStep(index, piece.m_axis == CollideBoard::Axis::Horizontal ? wanted.x : wanted.y);
  DragColliderUnit* unit = m_units[index];
  // A drag that only pushes against an obstacle stays silent; the sound waits for the first report
  // that moves the piece, and the flag then holds it back until the next drag.
  if (!(after == before) && !unit->m_soundPlaying) {
    PlayDragSound();
    unit->m_soundPlaying = true;
  }
  CheckSolved();
  return after;
}

Engine::Vec2 PuzzleDragCollider::OnPieceReleased(size_t index, Engine::Vec2 dropped) {
  if (index >= m_board.Pieces().size()) return dropped;
  m_units[index]->m_soundPlaying = false;
  const CollideBoard::Piece& piece = m_board.Pieces()[index];
  // Answers with the board's position and not `dropped`, which may lie beyond where the board let
  // the piece go.
  if (!CanPlay() || piece.m_kind != CollideBoard::Kind::Position || !piece.GetCorrectStatus()) return piece.m_position;
  // The snap goes through DragStep too, so a piece in the way still stops it. With its place at x
  // = -230 and a leeway of 16, a horizontal piece let go at -220 is asked to go on to -230.
  const Engine::Vec2 place = m_board.DragStep(
      index, piece.m_axis == CollideBoard::Axis::Horizontal ? piece.m_correctPosition.x : piece.m_correctPosition.y);
  CheckSolved();
  return place;
}

void PuzzleDragPosition::CheckSolved() {
  bool all = true, any = false;
  for (size_t i = 0; i < m_units.size(); ++i) {
    auto* unit = dynamic_cast<DragPositionUnit*>(m_units[i]);
    if (!unit) continue;
    any = true;
    unit->m_isCorrect = m_board.Pieces()[i].GetCorrectStatus();
    all = all && unit->m_isCorrect;
  }
  // Without `any`, a list with no position piece would count as solved, since no piece in it could
  // fail the test.
  if (any && all) m_hasSolved = true;
}

std::string PuzzleDragPosition::KindFault(const CollideBoard& board) const {
  if (board.ItemIndex()) return "a TetrisItemUnit belongs to a PuzzleTetris";
  for (const CollideBoard::Piece& piece : board.Pieces())
    if (piece.m_kind == CollideBoard::Kind::Position) return {};
  return "no DragPositionUnit below the puzzle: nothing to arrange";
}

void PuzzleTetris::OnFall(float dt) {
  const std::optional<size_t> item = m_board.ItemIndex();
  if (!item || *item >= m_units.size()) return;
  auto* unit = static_cast<TetrisItemUnit*>(m_units[*item]);
  const CollideBoard::Piece& piece = m_board.Pieces()[*item];
  // The step must stand first in the `||`: with m_falling first, the item would stop after its
  // first step, as FallStep would no longer be called. An m_acceleration of 8 and a dt of 0.02
  // make a step of 100 x 8 x 0.02 = 16 units.
  m_falling = m_board.FallStep(100.0f * piece.m_acceleration * dt) || m_falling;
  unit->SetCollides(piece.m_isCollide);
  Mirror(*item);
  // A step may end just where it comes to rest and find what holds it only on the next one.
  if (m_falling && piece.m_isCollide) {
    // Cleared on landing so that the sound plays once a fall, not on each frame the item then
    // rests.
    m_falling = false;
    PlaySfx(m_landSound);
  }
  CheckSolved();
}

void PuzzleTetris::CheckSolved() {
  const std::optional<size_t> item = m_board.ItemIndex();
  if (!item || *item >= m_units.size()) return;
  auto* unit = static_cast<TetrisItemUnit*>(m_units[*item]);
  unit->m_isCorrect = m_board.Pieces()[*item].GetCorrectStatus();
  if (unit->m_isCorrect) m_hasSolved = true;
}

std::string PuzzleTetris::KindFault(const CollideBoard& board) const {
  return board.ItemIndex() ? "" : "no TetrisItemUnit below the puzzle";
}

}  // namespace Orvane::Puzzle
