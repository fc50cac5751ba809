// One disk (weight) of the weights puzzle: its authored weight and the drag that carries it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/puzzle/DragPiece.h"

namespace Orvane::Puzzle {

class HanoiStack;
class PuzzleHanoi;

class HanoiUnit : public Engine::Component {
 public:
  // Authored: a disk may only lie on disks of equal or greater weight.
  int32_t m_weight = 0;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_weight", &HanoiUnit::m_weight);
  }

  // Listens for drags; `index` is the disk's place in the puzzle's list.
  void SetupUnit(PuzzleHanoi& processor, int32_t index);
  int32_t Index() const { return m_index; }
  float Height() const;
  Engine::Vec2 Position() const;
  // Puts the disk at rest there at once.
  void PlaceAt(Engine::Vec2 position);
  DragPiece* Drag() const { return m_drag.get(); }

  bool CanDrag = false;
  HanoiStack* CurStack = nullptr;
  Engine::Vec2 StackedPos;

 private:
  std::unique_ptr<DragPiece> m_drag;
  int32_t m_index = 0;
};

}  // namespace Orvane::Puzzle
