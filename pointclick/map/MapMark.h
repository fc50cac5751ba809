// A drawing on the map that is no place of its own (a way found, a path laid across the water):
// hidden until a puzzleable of an entered scene is solved, then shown each time the map opens.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Orvane::PointClick {

class MapMark : public Engine::Component {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneId", &MapMark::m_sceneId);
    f.Field("m_puzzleableId", &MapMark::m_puzzleableId);
  }

  // The scene that holds the puzzleable whose solving shows the mark; either left empty hides the
  // mark for good.
  std::string m_sceneId;
  std::string m_puzzleableId;

  // Shows or hides the mark's object (and so everything drawn below it).
  void Show(bool isShown);
  bool IsShown() const;
};

}  // namespace Orvane::PointClick
