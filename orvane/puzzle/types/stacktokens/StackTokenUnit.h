// One token of a stack tokens puzzle: only the top token of a stack can be picked up; the finger
// carries it through a DragPiece, and once let go it glides onto the top of the stack its puzzle
// lands it on. As a solve condition it holds while it lies at a level that is right for its stack.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/puzzle/DragPiece.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableUnit.h"

namespace Orvane::Puzzle {

class PuzzleStackTokens;
class TokenStack;

class StackTokenUnit : public Engine::Component, public IPuzzleableUnit, public IPuzzleableSolveCondition {
 public:
  // Authored: entry i is the level (0 at the bottom) at which this token is right in stack i. A
  // negative entry, or none (the list may stop before the last stack), means never right there;
  // an empty list means always right.
  std::vector<int32_t> m_correctIndexesInStack;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_correctIndexesInStack", &StackTokenUnit::m_correctIndexesInStack);
  }

  // Makes the token draggable as token `index` of `controller`.
  void InitTokenUnit(PuzzleStackTokens& controller, int32_t index);
  // Advances its glide.
  void UpdateUnit(float dt) override;

  // On top of its stack.
  bool IsPeek() const;
  // Carried or still gliding onto its stack.
  bool IsMoving() const { return m_drag && m_drag->IsBusy(); }
  // The stack it lies in; null while it is carried, or before the puzzle has set it up.
  TokenStack* CurStack() const;
  // Its number in its puzzle; -1 before the puzzle has set it up.
  int32_t Index() const { return m_index; }

  // Always with an empty list; otherwise only while it rests (not carried, not gliding) at its
  // right level for the stack it lies in.
  bool HasSolved() const override;
  // Empties its list, so it counts as right from now on; nothing moves.
  void ForceSolve() override;

  // Let go at `dropped` (its anchored position): where its puzzle lands it.
  std::optional<Engine::Vec2> OnRelease(Engine::Vec2 dropped);
  // Lets the finger pick it up, or not (while another token is carried it may still be taken).
  void SetGrabbable(bool grabbable);
  const DragPiece* Drag() const { return m_drag.get(); }

 private:
  void OnBegin();

  PuzzleStackTokens* m_controller = nullptr;
  int32_t m_index = -1;
  std::unique_ptr<DragPiece> m_drag;
  bool m_isDragging = false;
};

}  // namespace Orvane::Puzzle
