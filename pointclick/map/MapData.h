// The saved map: the game scenes the player has entered, in the order first entered.
#pragma once

#include <string>
#include <vector>

namespace Orvane::PointClick {

struct MapData {
  std::vector<std::string> m_openedSceneIds;

  bool operator==(const MapData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_openedSceneIds", &MapData::m_openedSceneIds);
  }
};

}  // namespace Orvane::PointClick
