// A stack token: its grab, asked of the puzzle, its release, answered by the puzzle, and the glide
// that follows.
#include "orvane/puzzle/types/stacktokens/StackTokenUnit.h"

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/stacktokens/PuzzleStackTokens.h"
#include "orvane/puzzle/types/stacktokens/TokenStack.h"

namespace Orvane::Puzzle {

void StackTokenUnit::InitTokenUnit(PuzzleStackTokens& controller, int32_t index) {
  m_controller = &controller;
  m_index = index;
  m_isDragging = false;
  m_drag = std::make_unique<DragPiece>(GetSceneObject());
  m_drag->SetOnBegin([this](Engine::Vec2) { OnBegin(); });
  m_drag->SetOnRelease([this](Engine::Vec2 dropped) { return OnRelease(dropped); });
}

void StackTokenUnit::OnBegin() {
  if (m_controller->CanDrag(*this)) {
    m_isDragging = true;
    return;
  }
  // Refused: this drag ends where it began, and the token still takes the next one.
  const bool grabbable = m_drag->IsEnabled();
  m_drag->SetEnabled(false);
  m_drag->SetEnabled(grabbable);
}

std::optional<Engine::Vec2> StackTokenUnit::OnRelease(Engine::Vec2 dropped) {
  m_isDragging = false;
  return m_controller->OnEndDrag(*this, dropped);
}

void StackTokenUnit::SetGrabbable(bool grabbable) {
  // A carried token is never disabled: that would drop it where its drag began.
  if (m_drag && !m_drag->IsDragging()) m_drag->SetEnabled(grabbable);
}

void StackTokenUnit::UpdateUnit(float dt) {
  if (m_drag) m_drag->Update(dt);
}

bool StackTokenUnit::IsPeek() const {
  TokenStack* stack = CurStack();
  return stack && stack->IsPeek(*this);
}

TokenStack* StackTokenUnit::CurStack() const {
  if (!m_controller) return nullptr;
  const int32_t stack = m_controller->GetStackIndex(*this);
  return stack < 0 ? nullptr : m_controller->Stacks()[static_cast<size_t>(stack)];
}

bool StackTokenUnit::HasSolved() const {
  if (m_correctIndexesInStack.empty()) return true;
  if (!m_controller || m_controller->IsInert() || IsMoving()) return false;
  return m_controller->Board().IsRight(static_cast<size_t>(m_index));
}

void StackTokenUnit::ForceSolve() {
  m_correctIndexesInStack.clear();
  if (m_controller && !m_controller->IsInert()) m_controller->ForgetLevels(*this);
}

}  // namespace Orvane::Puzzle
