// One tile of an arrange-row puzzle: dragged sideways by the finger through a DragPiece, it tells
// its puzzle each step (the row may hand its slot to a neighbour it passed) and, let go, glides
// into its slot. Neighbours that gave up their slot glide there with the row's own glide.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "orvane/core/IArrangeable.h"
#include "orvane/puzzle/DragPiece.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableUnit.h"

namespace Orvane::Puzzle {

class PuzzleArrange;

class ArrangeUnit : public Engine::Component,
                    public Core::IArrangeable,
                    public IPuzzleableUnit,
                    public IPuzzleableSolveCondition {
 public:
  // Authored: the tile's own slot in the row (0 = leftmost).
  int32_t m_correctIdx = 0;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_correctIdx", &ArrangeUnit::m_correctIdx);
  }

  // Makes the tile draggable as tile `index` of `processor`, standing in slot `index`.
  void Setup(PuzzleArrange& processor, int32_t index);
  // Advances its release glide.
  void UpdateUnit(float dt) override;

  // ---- IArrangeable: the row's slot and its glide ----
  int GetArrangeIndex() const override { return m_arrangeIndex; }
  void SetArrangeIndex(int index) override { m_arrangeIndex = index; }
  bool GetIsArranging() const override { return m_isArranging; }
  void SetIsArranging(bool arranging) override { m_isArranging = arranging; }
  Engine::RectTransform* GetArrangeTransform() const override;
  float GetDeltaArrange() const override { return m_deltaArrange; }
  void SetDeltaArrange(float delta) override { m_deltaArrange = delta; }

  // In its own slot and at rest there: not held by the finger, not gliding.
  bool HasSolved() const override;
  // Its slot becomes its own, its glides end (a release glide lands at once, a held tile is let go
  // in its slot) and it takes no more drags: it counts as solved.
  void ForceSolve() override;

  int32_t Index() const { return m_index; }
  bool IsHeld() const { return m_drag && m_drag->IsDragging(); }
  // Held, gliding after its release, or gliding aside for a neighbour.
  bool IsMoving() const { return m_isArranging || (m_drag && m_drag->IsBusy()); }
  DragPiece* Drag() const { return m_drag.get(); }

 private:
  PuzzleArrange* m_processor = nullptr;
  int32_t m_index = 0;
  std::unique_ptr<DragPiece> m_drag;
  int m_arrangeIndex = 0;
  bool m_isArranging = false;
  float m_deltaArrange = 0.0f;
};

}  // namespace Orvane::Puzzle
