// One frame of a picture animation: the picture, how long it is shown, and an optional size limit.
#pragma once

#include <memory>
#include <utility>

#include "engine/render/Sprite.h"

namespace Orvane::Tween {

class SpriteAnimData {
 public:
  std::shared_ptr<Engine::Sprite> m_sprite;
  float m_duration = 0.0f;  // seconds
  // Above 0: the picture is shown at its natural size, reduced so its larger side is at most this.
  float m_maxSize = 0.0f;

  SpriteAnimData() = default;
  SpriteAnimData(std::shared_ptr<Engine::Sprite> sprite, float duration, float maxSize = 0.0f)
      : m_sprite(std::move(sprite)), m_duration(duration), m_maxSize(maxSize) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sprite", &SpriteAnimData::m_sprite);
    f.Field("m_duration", &SpriteAnimData::m_duration);
    f.Field("m_maxSize", &SpriteAnimData::m_maxSize);
  }
};

}  // namespace Orvane::Tween
