// The record of one game scene (a place): its id and its puzzle entities in display order. The
// authored file and the save file have this same form.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/puzzle/PuzzleEntityData.h"

namespace Orvane::PointClick {

struct PCSceneData {
  std::string m_sceneId;
  // The first is the one shown on entry.
  std::vector<Puzzle::PuzzleEntityData> m_puzzleEntitiesData;

  bool operator==(const PCSceneData&) const = default;

  // A file without these is no place, however well-formed: it is put aside, not built empty.
  static constexpr std::array<std::string_view, 2> kRequiredFields{"m_sceneId", "m_puzzleEntitiesData"};

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneId", &PCSceneData::m_sceneId);
    f.Field("m_puzzleEntitiesData", &PCSceneData::m_puzzleEntitiesData);
  }
};

}  // namespace Orvane::PointClick
