// The play list of one scene: its tracks in the order they play.
#pragma once

#include <vector>

#include "orvane/audio/BgmLevelData.h"

namespace Orvane::Audio {

struct BgmLevelsData {
  std::vector<BgmLevelData> m_bgmLevels;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_bgmLevels", &BgmLevelsData::m_bgmLevels);
  }
};

}  // namespace Orvane::Audio
