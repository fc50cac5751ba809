// The record of one game scene (a place): its id and its puzzle entities in display order. The
// authored file and the save file have this same form.
#pragma once

#include <string>
#include <vector>

#include "orvane/puzzle/PuzzleEntityData.h"

namespace Orvane::PointClick {

struct PCSceneData {
  std::string m_sceneId;
  // The first is the one shown on entry.
  std::vector<Puzzle::PuzzleEntityData> m_puzzleEntitiesData;

  bool operator==(const PCSceneData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneId", &PCSceneData::m_sceneId);
    f.Field("m_puzzleEntitiesData", &PCSceneData::m_puzzleEntitiesData);
  }
};

}  // namespace Orvane::PointClick
