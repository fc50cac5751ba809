/*
 * Registers itself as its rectangle's child layout and gives active children cells by their order.
 * Inactive children take no cell, so later ones close the gap.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void GridLayout::OnCreated() { GetSceneObject()->GetRect()->m_childLayout = this; }

void GridLayout::OnDestroyed() {
  RectTransform* rect = GetSceneObject()->GetRect();
  // Clears the pointer only while it is still this layout, so another one registered since stays
  // in place.
  if (rect->m_childLayout == this) rect->m_childLayout = nullptr;
}

void GridLayout::Arrange(SceneObject& object) const {
  const int columns = std::max(1, m_columns);
  int count = 0;
  for (const auto& child : object.Children())
    if (child->IsActiveSelf()) ++count;
  if (count == 0) return;
  // A single short row is centred by the cells it fills, not by the full column count.
  const int usedColumns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  const Vec2 step{m_cellSize.x + m_spacing.x, m_cellSize.y + m_spacing.y};
  const float width = usedColumns * m_cellSize.x + (usedColumns - 1) * m_spacing.x;
  const float height = rows * m_cellSize.y + (rows - 1) * m_spacing.y;
  int index = 0;
  for (const auto& child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    RectTransform* rect = child->GetRect();
    const int row = index / columns;
    const int column = index % columns;
    rect->m_anchorMin = rect->m_anchorMax = rect->m_pivot = Vec2{0.5f, 0.5f};
    rect->m_sizeDelta = m_cellSize;
    // Five children in 3 columns of 100x100 cells with spacing 10 make a 320x210 grid; index 4 is
    // row 1, column 1, at (0, -55).
    rect->SetAnchoredPosition({-width / 2 + m_cellSize.x / 2 + column * step.x,
                               height / 2 - m_cellSize.y / 2 - row * step.y});
    ++index;
  }
}

}  // namespace Engine
