// A token stack: its level places, and its part of the puzzle's board.
#include "orvane/puzzle/types/stacktokens/TokenStack.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/stacktokens/PuzzleStackTokens.h"
#include "orvane/puzzle/types/stacktokens/StackTokenUnit.h"

namespace Orvane::Puzzle {

// Measures the stack's level places once at set-up and afterwards answers from the controller's
// board, so it keeps no second record of its contents. This set-up must come first: until then the
// controller is null and the queries about tokens and room answer no or -1. AddUnit changes the
// board through the controller, then turns the token's new level into a position.
void TokenStack::InitTokenStack(PuzzleStackTokens& controller, int32_t index) {
  m_controller = &controller;
  m_index = index;
  // The puzzle has checked that every entry names a token.
  if (!m_units.empty() && m_units.back()) {
    // The authored list runs from the top down, so its last entry is the bottom token.
    const Engine::RectTransform* bottom = m_units.back()->GetSceneObject()->GetRect();
    m_firstStackPos = bottom->GetAnchoredPosition();
    m_unitHeight = bottom->GetSize().y;
  } else {
    m_firstStackPos = GetSceneObject()->GetRect()->GetAnchoredPosition();
    m_unitHeight = 0.0f;
  }
}

bool TokenStack::CanStack() const { return m_controller && m_controller->Board().HasRoom(static_cast<size_t>(m_index)); }

bool TokenStack::IsPeek(const StackTokenUnit& unit) const {
  return m_controller && unit.Index() >= 0 && m_controller->GetStackIndex(unit) == m_index &&
         m_controller->Board().IsTop(static_cast<size_t>(unit.Index()));
}

int32_t TokenStack::IndexInStack(const StackTokenUnit& unit) const {
  // The stack must be compared here because LevelOf gives a level in whichever stack holds the
  // token.
  if (!m_controller || unit.Index() < 0 || m_controller->GetStackIndex(unit) != m_index) return -1;
  return m_controller->Board().LevelOf(static_cast<size_t>(unit.Index()));
}

bool TokenStack::IsAnyUnitsMoving(const StackTokenUnit* except) const {
  if (!m_controller) return false;
  for (int32_t token : m_controller->Board().m_stacks[static_cast<size_t>(m_index)].m_tokens) {
    const StackTokenUnit* unit = m_controller->Units()[static_cast<size_t>(token)];
    if (unit != except && unit->IsMoving()) return true;
  }
  return false;
}

std::optional<Engine::Vec2> TokenStack::AddUnit(StackTokenUnit& unit) {
  if (!m_controller || unit.Index() < 0) return std::nullopt;
  if (!m_controller->LayOn(unit, *this)) return std::nullopt;
  // Read after laying, so the level is the token's own. With level 0 at y 100 and a height of 20,
  // a third token gets level 2 and lands at y 140.
  return LevelPosition(IndexInStack(unit));
}

Engine::Vec2 TokenStack::LevelPosition(int32_t level) const {
  return {m_firstStackPos.x, m_firstStackPos.y + m_unitHeight * static_cast<float>(level)};
}

}  // namespace Orvane::Puzzle
