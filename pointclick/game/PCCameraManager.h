// The cameras that draw the particle effects over the places; they are switched off whenever a
// screen other than the playing view is shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "orvane/core/ISystem.h"

namespace Engine {
class SceneObject;
}

namespace Orvane::PointClick {

class PCCameraManager : public Engine::Component, public Core::ISystem {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_particleCameras", &PCCameraManager::m_particleCameras);
  }

  std::vector<Engine::SceneObject*> m_particleCameras;

  void ShowParticleCamera(bool flag);

  void InitSystem(Core::OrvaneEngine&) override {}
  void StartSystem(Core::OrvaneEngine&) override {}
  void UpdateSystem(float) override {}
  void OnChangeScene(int) override {}
};

}  // namespace Orvane::PointClick
