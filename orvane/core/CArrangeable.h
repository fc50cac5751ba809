// A row of units packed edge to edge from a left end: while one unit is dragged, the neighbour it
// passes takes its slot and glides there; on release the dragged unit glides to its own slot.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "orvane/core/IArrangeable.h"

namespace Orvane::Core {

class CArrangeable {
 public:
  // The units in the order of their ArrangeIndex (0 to n - 1), the first one leftmost. The row's left
  // end is the first unit's left edge, at its height.
  explicit CArrangeable(std::vector<IArrangeable*> units);

  // Called on every drag step of `unit`: exchanges slots with a neighbour it has moved past.
  void OnArrangeStart(IArrangeable& unit);
  // Called when the drag ends: the unit glides to its slot.
  void OnArrangeEnd(IArrangeable& unit);
  // Called every frame: advances the glides (about half a second each).
  void UpdateArrangeable(float dt);

  // The resting point of slot `idx`: the left end plus the widths of the slots before it plus half
  // its own width, at the left end's height. The left end for a slot out of range.
  Engine::Vec2 GetToPos(int idx) const;

  const std::vector<IArrangeable*>& GetUnits() const { return m_arrangeUnits; }
  Engine::Vec2 GetAnchorPos() const { return m_anchorPos; }

 private:
  IArrangeable* UnitAt(int slot) const;
  void SortUnits();

  std::vector<IArrangeable*> m_arrangeUnits;  // sorted by ArrangeIndex
  Engine::Vec2 m_anchorPos;
};

}  // namespace Orvane::Core
