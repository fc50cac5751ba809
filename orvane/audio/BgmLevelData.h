// One music track of a play list: which file, how many plays, and how it starts.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Orvane::Audio {

struct BgmLevelData {
  // The music file's name (without extension).
  std::string m_name;
  // Number of plays: 0 none, negative endless.
  int32_t m_loopCount = 0;
  // Fade in (at 1 per second) at each play.
  bool m_isFadeOnStart = false;
  // Seconds before the track starts.
  float m_fadeSpeed = 0.0f;

  BgmLevelData() = default;
  BgmLevelData(std::string name, int32_t loopCount, bool isFadeOnStart, float fadeSpeed)
      : m_name(std::move(name)), m_loopCount(loopCount), m_isFadeOnStart(isFadeOnStart), m_fadeSpeed(fadeSpeed) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_name", &BgmLevelData::m_name);
    f.Field("m_loopCount", &BgmLevelData::m_loopCount);
    f.Field("m_isFadeOnStart", &BgmLevelData::m_isFadeOnStart);
    f.Field("m_fadeSpeed", &BgmLevelData::m_fadeSpeed);
  }
};

}  // namespace Orvane::Audio
