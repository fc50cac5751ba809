// Authored: puzzles of one place that must be solved (whole entities, single puzzleables).
#pragma once

#include <string>
#include <vector>

namespace Orvane::PointClick {

struct PCLookupData {
  std::string m_sceneId;
  std::vector<std::string> m_puzzleEntityIds;
  std::vector<std::string> m_puzzleableIds;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneId", &PCLookupData::m_sceneId);
    f.Field("m_puzzleEntityIds", &PCLookupData::m_puzzleEntityIds);
    f.Field("m_puzzleableIds", &PCLookupData::m_puzzleableIds);
  }
};

}  // namespace Orvane::PointClick
