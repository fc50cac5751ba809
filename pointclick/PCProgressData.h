// The player's progress record: the game scene the player is in.
#pragma once

#include <string>

namespace Orvane::PointClick {

struct PCProgressData {
  // Empty until a scene has been entered.
  std::string m_currentScene;

  bool operator==(const PCProgressData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_currentScene", &PCProgressData::m_currentScene);
  }
};

}  // namespace Orvane::PointClick
