// A drag-and-drop piece: its drag, its drop answered by the puzzle, and the glide that follows.
#include "orvane/puzzle/types/dragdrop/DragDropUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/dragdrop/PuzzleDragDrop.h"

namespace Orvane::Puzzle {

void DragDropUnit::Setup(PuzzleDragDrop& processor, int32_t index) {
  m_processor = &processor;
  m_index = index;
  Engine::RectTransform* rect = GetSceneObject()->GetRect();
  m_originScale = rect->GetLocalScale();
  m_drag = std::make_unique<DragPiece>(GetSceneObject());
  m_drag->SetSnapSeconds(m_snapDuration);
  m_drag->SetEnabled(!m_isPlaced);
  // Pieces may rest shrunk in their tray; carried and placed they show at full size.
  m_drag->SetOnBegin([rect](Engine::Vec2) { rect->SetLocalScale({1.0f, 1.0f}); });
  m_drag->SetOnRelease([this](Engine::Vec2 dropped) { return OnRelease(dropped); });
  m_drag->SetOnSettled([this](Engine::Vec2, bool) { m_hasSolved = m_isPlaced; });
}

std::optional<Engine::Vec2> DragDropUnit::OnRelease(Engine::Vec2 dropped) {
  const PuzzleDragDrop::DropAnswer answer = m_processor->Drop(m_index, dropped);
  // Let go while the puzzle cannot be played: it stays where it was dropped.
  if (!answer.played) return dropped;
  if (!answer.place) {
    GetSceneObject()->GetRect()->SetLocalScale(m_originScale);
    return std::nullopt;
  }
  m_isPlaced = true;
  m_drag->SetEnabled(false);
  return answer.place;
}

void DragDropUnit::UpdateUnit(float dt) {
  if (m_drag) m_drag->Update(dt);
}

void DragDropUnit::ForceSolve() {
  m_isPlaced = true;
  m_hasSolved = true;
  if (m_drag) m_drag->SetEnabled(false);
}

}  // namespace Orvane::Puzzle
