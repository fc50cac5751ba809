// An arrange-row tile: its drag, kept level and reported to the puzzle, and its release glide.
#include "orvane/puzzle/types/arrange/ArrangeUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/arrange/PuzzleArrange.h"

namespace Orvane::Puzzle {

void ArrangeUnit::Setup(PuzzleArrange& processor, int32_t index) {
  m_processor = &processor;
  m_index = index;
  m_arrangeIndex = index;
  m_isArranging = false;
  m_deltaArrange = 0.0f;
  m_drag = std::make_unique<DragPiece>(GetSceneObject());
  Engine::RectTransform* rect = GetSceneObject()->GetRect();
  // Sideways only; while the puzzle cannot be played the tile does not follow the finger.
  m_drag->SetConstraint([this, rect](Engine::Vec2 wanted) {
    if (!m_processor->CanPlay()) return rect->GetAnchoredPosition();
    return Engine::Vec2{wanted.x, m_drag->Start().y};
  });
  m_drag->SetOnBegin([this](Engine::Vec2) { m_processor->Grabbed(*this); });
  m_drag->SetOnMoved([this](Engine::Vec2) { m_processor->Dragged(*this); });
  m_drag->SetOnRelease([this](Engine::Vec2 dropped) { return m_processor->Released(*this, dropped); });
}

Engine::RectTransform* ArrangeUnit::GetArrangeTransform() const {
  return GetSceneObject() ? GetSceneObject()->GetRect() : nullptr;
}

void ArrangeUnit::UpdateUnit(float dt) {
  if (m_drag) m_drag->Update(dt);
}

bool ArrangeUnit::HasSolved() const { return !IsMoving() && m_arrangeIndex == m_correctIdx; }

void ArrangeUnit::ForceSolve() {
  m_isArranging = false;
  m_deltaArrange = 0.0f;
  if (m_drag) {
    // Solved, it takes no more drags; one gliding after its release lands in its slot, and one
    // under the finger is let go there.
    const bool held = m_drag->IsDragging();
    m_drag->SetEnabled(false);
    m_drag->Finish();
    if (held && m_processor) GetSceneObject()->GetRect()->SetAnchoredPosition(m_processor->SlotPoint(m_arrangeIndex));
  }
  m_correctIdx = m_arrangeIndex;
  if (m_processor) m_processor->ForceSolved(*this);
}

}  // namespace Orvane::Puzzle
