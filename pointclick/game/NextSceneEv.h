// Asks the scene flow to take the player to another game scene (a place).
#pragma once

#include <string>
#include <utility>

namespace Orvane::PointClick {

struct NextSceneEv {
  std::string m_sceneId;

  NextSceneEv() = default;
  explicit NextSceneEv(std::string sceneId) : m_sceneId(std::move(sceneId)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneId", &NextSceneEv::m_sceneId);
  }
};

}  // namespace Orvane::PointClick
