// Places the active children of its object in a grid of equal cells, row by row from the top left,
// the whole grid centred in the object's rectangle. It runs in the layout pass, so children made at
// run time (one button per language, say) are in place on the frame they first draw.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

class GridLayout : public Component {
 public:
  Vec2 m_cellSize{100.0f, 100.0f};
  Vec2 m_spacing{0.0f, 0.0f};
  int m_columns = 1;  // at least one

  template <class F>
  static void Describe(F& f) {
    f.Field("cellSize", &GridLayout::m_cellSize);
    f.Field("spacing", &GridLayout::m_spacing);
    f.Field("columns", &GridLayout::m_columns);
  }

  // Sets each active child's anchors and pivot to the centre, its size to a cell and its position
  // to its cell's centre, relative to the centre of the object's rectangle.
  void Arrange(SceneObject& object) const;

  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace Engine
