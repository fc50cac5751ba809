// An authored sound request: which effect to play (or stop), how often, with which delay and fade.
// Components and puzzle records embed it, so it reads and writes like any other record.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Orvane::Audio {

struct SfxData {
  // The effect's name; empty means no sound.
  std::string m_sfxName;
  // Repeats after the first play: 0 plays once, a negative count repeats without end.
  int32_t m_loopCount = 0;
  // Fade in from silence at each play.
  bool m_isFadeOnPlay = false;
  // Seconds before the sound starts; for a stop request, the fade-out speed (volume per second).
  float m_delay = 0.0f;
  // Do not start the sound while it is already playing.
  bool m_shouldUnique = false;
  // Stop the named sound instead of playing it.
  bool m_shouldStop = false;

  SfxData() = default;
  explicit SfxData(std::string sfxName) : m_sfxName(std::move(sfxName)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sfxName", &SfxData::m_sfxName);
    f.Field("m_loopCount", &SfxData::m_loopCount);
    f.Field("m_isFadeOnPlay", &SfxData::m_isFadeOnPlay);
    f.Field("m_delay", &SfxData::m_delay);
    f.Field("m_shouldUnique", &SfxData::m_shouldUnique);
    f.Field("m_shouldStop", &SfxData::m_shouldStop);
  }
};

}  // namespace Orvane::Audio
