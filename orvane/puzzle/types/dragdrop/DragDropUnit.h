// One piece of a drag-and-drop puzzle: dragged by the finger through a DragPiece, it asks its
// puzzle where a drop lands and glides there, or back to where it began. Solved once it rests on
// one of its places.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/puzzle/DragPiece.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableUnit.h"

namespace Orvane::Puzzle {

class PuzzleDragDrop;

class DragDropUnit : public Engine::Component, public IPuzzleableUnit, public IPuzzleableSolveCondition {
 public:
  // Authored: the anchored positions where this piece may lie, tried in this order.
  std::vector<Engine::Vec2> m_correctPositions;
  // Seconds of the glide into place and of the glide back.
  float m_snapDuration = DragPiece::kSnapSeconds;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_correctPositions", &DragDropUnit::m_correctPositions);
    f.Field("m_snapDuration", &DragDropUnit::m_snapDuration);
  }

  // Makes the piece draggable as piece `index` of `processor`; remembers where it rests.
  void Setup(PuzzleDragDrop& processor, int32_t index);
  void UpdateUnit(float dt) override;

  // Placed and resting there.
  bool HasSolved() const override { return m_hasSolved; }
  // Counts it placed where it is, without moving it; it takes no more drags.
  void ForceSolve() override;

  bool IsPlaced() const { return m_isPlaced; }
  const DragPiece* Drag() const { return m_drag.get(); }

 private:
  std::optional<Engine::Vec2> OnRelease(Engine::Vec2 dropped);

  PuzzleDragDrop* m_processor = nullptr;
  int32_t m_index = 0;
  std::unique_ptr<DragPiece> m_drag;
  Engine::Vec2 m_originScale{1.0f, 1.0f};
  bool m_isPlaced = false;
  bool m_hasSolved = false;
};

}  // namespace Orvane::Puzzle
