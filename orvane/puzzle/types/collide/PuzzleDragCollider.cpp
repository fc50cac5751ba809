// The drag-and-collide puzzles: building the board from the pieces, the drags it answers, the
// falling item and the solved test.
#include "orvane/puzzle/types/collide/PuzzleDragCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxData.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/PuzzleableData.h"
#include "orvane/puzzle/types/collide/DragColliderUnit.h"

namespace Orvane::Puzzle {

std::vector<DragColliderUnit*> PuzzleDragCollider::FindUnits() const {
  std::vector<DragColliderUnit*> units;
  for (DragColliderUnit* unit : GetSceneObject()->GetComponents<DragColliderUnit>(Engine::Search::All)) {
    bool active = true;
    for (Engine::SceneObject* o = unit->GetSceneObject(); o && o != GetSceneObject(); o = o->GetParent())
      active = active && o->IsActiveSelf();
    if (active) units.push_back(unit);
  }
  return units;
}

CollideBoard PuzzleDragCollider::BuildBoard(std::string& error) const {
  CollideBoard board(m_cols, m_rows);
  error.clear();
  if (!(m_cellSize >= 1.0f)) error = "m_cellSize must be 1 or more";
  for (const DragColliderUnit* unit : FindUnits()) {
    if (!error.empty()) break;
    const std::string name = unit->GetSceneObject()->GetName();
    if (unit->m_swipeAxis != 0 && unit->m_swipeAxis != 1)
      error = "piece \"" + name + "\": m_swipeAxis must be 0 (horizontal) or 1 (vertical)";
    else if (dynamic_cast<const TetrisItemUnit*>(unit))
      board.Item() ? (void)(error = "more than one falling item") : (void)(board.Item() = unit->ToBoardPiece());
    else
      board.Pieces().push_back(unit->ToBoardPiece());
  }
  if (board.Item()) {
    board.Item()->m_axis = CollideBoard::Axis::Vertical;
    board.Item()->m_draggable = false;
  }
  if (error.empty()) error = board.Fault();
  if (error.empty()) error = KindFault(board);
  return error.empty() ? board : CollideBoard();
}

void PuzzleDragCollider::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  Audio::SfxManager* sfx = nullptr;
  if (Core::OrvaneEngine* engine = sceneStarter.Engine())
    if (auto* audio = engine->GetSystem<Audio::AudioSystem>()) sfx = audio->GetManager<Audio::SfxManager>();
  m_sfxManager.Reset(sfx);
  m_falling = false;

  std::string error;
  m_board = BuildBoard(error);
  m_inert = !error.empty();
  if (m_inert) {
    Engine::Log::Error(GetSceneObject()->GetPath() + ": " + error + "; the puzzle does not play");
    return;
  }
  m_units.clear();
  m_item = nullptr;
  for (DragColliderUnit* unit : FindUnits()) {
    if (auto* item = dynamic_cast<TetrisItemUnit*>(unit)) {
      m_item = item;
      continue;
    }
    unit->Setup(*this, m_units.size());
    m_units.push_back(unit);
  }
  // A solved record shows the pieces where they ended.
  if (puzzleable.PuzzleData().m_hasSolved) {
    for (CollideBoard::Piece& piece : m_board.Pieces())
      if (piece.m_target) piece.m_at = *piece.m_target;
    if (m_board.Item()) m_board.Item()->m_at = *m_board.Item()->m_target;
    m_hasSolved = true;
  }
  m_board.Settle();
  PlaceAll();
}

Engine::Vec2 PuzzleDragCollider::CellPosition(CollideBoard::Cell at, int32_t width, int32_t height) const {
  return {(static_cast<float>(at.m_col) + static_cast<float>(width) * 0.5f - static_cast<float>(m_cols) * 0.5f) * m_cellSize,
          (static_cast<float>(m_rows) * 0.5f - static_cast<float>(at.m_row) - static_cast<float>(height) * 0.5f) * m_cellSize};
}

void PuzzleDragCollider::PlaceAll() {
  const auto place = [this](DragColliderUnit* unit, const CollideBoard::Piece& piece) {
    if (Engine::RectTransform* rect = unit->GetSceneObject()->GetRect()) {
      rect->SetSize({static_cast<float>(piece.m_width) * m_cellSize, static_cast<float>(piece.m_height) * m_cellSize});
      rect->SetAnchoredPosition(CellPosition(piece.m_at, piece.m_width, piece.m_height));
    }
  };
  for (size_t i = 0; i < m_units.size(); ++i) place(m_units[i], m_board.Pieces()[i]);
  if (m_item) place(m_item, *m_board.Item());
}

void PuzzleDragCollider::UpdateVariant(float dt) {
  if (m_inert) return;
  bool moving = m_falling;
  for (DragColliderUnit* unit : m_units)
    if (DragPiece* drag = unit->Drag()) {
      drag->Update(dt);
      moving = moving || drag->IsBusy();
    }
  // One piece at a time, and none while the item falls: each drag is measured against the board
  // as it stood when the piece was grabbed.
  const bool canGrab = !moving && !m_hasSolved && m_puzzleable && m_puzzleable->CanPlay();
  for (DragColliderUnit* unit : m_units)
    if (DragPiece* drag = unit->Drag(); drag && !drag->IsBusy()) drag->SetEnabled(canGrab);

  if (!m_falling || !m_item) return;
  Engine::RectTransform* rect = m_item->GetSceneObject()->GetRect();
  const CollideBoard::Piece& item = *m_board.Item();
  const float bottom = CellPosition(item.m_at, item.m_width, item.m_height).y;
  const float y = rect->GetAnchoredPosition().y - 100.0f * std::max(m_item->m_acceleration, 0.01f) * dt;
  if (y > bottom) {
    rect->SetAnchoredY(y);
    return;
  }
  rect->SetAnchoredY(bottom);
  m_falling = false;
  PlaySfx(m_landSound);
  Judge();
}

void PuzzleDragCollider::OnPieceGrabbed(size_t index) { m_grabRange = m_board.FreeRange(index); }

Engine::Vec2 PuzzleDragCollider::ConstrainPiece(size_t index, Engine::Vec2 start, Engine::Vec2 wanted) const {
  if (index >= m_board.Pieces().size()) return start;
  const float lo = static_cast<float>(m_grabRange.m_min) * m_cellSize;
  const float hi = static_cast<float>(m_grabRange.m_max) * m_cellSize;
  // Rows count downwards and y upwards.
  if (m_board.Pieces()[index].m_axis == CollideBoard::Axis::Horizontal)
    return {std::clamp(wanted.x, start.x + lo, start.x + hi), start.y};
  return {start.x, std::clamp(wanted.y, start.y - hi, start.y - lo)};
}

std::optional<Engine::Vec2> PuzzleDragCollider::OnPieceDropped(size_t index, Engine::Vec2 start, Engine::Vec2 dropped) {
  if (index >= m_board.Pieces().size()) return std::nullopt;
  const bool horizontal = m_board.Pieces()[index].m_axis == CollideBoard::Axis::Horizontal;
  const float cells = (horizontal ? dropped.x - start.x : start.y - dropped.y) / m_cellSize;
  const auto by = std::clamp(static_cast<int32_t>(std::lround(cells)), m_grabRange.m_min, m_grabRange.m_max);
  if (by == 0 || !m_board.Slide(index, by)) return std::nullopt;
  PlaySfx(m_dragSound);
  const CollideBoard::Piece& piece = m_board.Pieces()[index];
  return CellPosition(piece.m_at, piece.m_width, piece.m_height);
}

void PuzzleDragCollider::OnPieceSettled() {
  if (m_item && m_board.Item()) {
    const CollideBoard::Piece& item = *m_board.Item();
    // The board dropped the item already; it is shown falling to where it stopped.
    if (m_item->GetSceneObject()->GetRect()->GetAnchoredPosition().y >
        CellPosition(item.m_at, item.m_width, item.m_height).y + 0.5f) {
      m_falling = true;
      return;
    }
  }
  Judge();
}

void PuzzleDragCollider::Judge() {
  if (m_board.IsSolved()) m_hasSolved = true;
}

void PuzzleDragCollider::PlaySfx(const std::string& name) {
  if (name.empty()) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(Audio::SfxData(name));
}

std::string PuzzleDragPosition::KindFault(const CollideBoard& board) const {
  return board.Item() ? "a falling item belongs to a PuzzleTetris" : "";
}

std::string PuzzleTetris::KindFault(const CollideBoard& board) const {
  return board.Item() ? "" : "no TetrisItemUnit below the puzzle";
}

}  // namespace Orvane::Puzzle
