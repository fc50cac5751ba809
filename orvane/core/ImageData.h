// How a picture element is placed: the picture's name, anchored position, size and rotation.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Orvane::Core {

class ImageData {
 public:
  std::string m_spriteName;
  Engine::Vec2 m_pos;
  Engine::Vec2 m_size;
  float m_rotation = 0.0f;  // degrees, counter-clockwise

  ImageData() = default;
  ImageData(std::string spriteName, Engine::Vec2 pos, Engine::Vec2 size, float rot)
      : m_spriteName(std::move(spriteName)), m_pos(pos), m_size(size), m_rotation(rot) {}
  // Another picture with the other's position, size and rotation.
  ImageData(std::string spriteName, const ImageData& other)
      : m_spriteName(std::move(spriteName)), m_pos(other.m_pos), m_size(other.m_size), m_rotation(other.m_rotation) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_spriteName", &ImageData::m_spriteName);
    f.Field("m_pos", &ImageData::m_pos);
    f.Field("m_size", &ImageData::m_size);
    f.Field("m_rotation", &ImageData::m_rotation);
  }
};

}  // namespace Orvane::Core
