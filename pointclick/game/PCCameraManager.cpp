/*
 * Switches the listed particle camera objects on or off together, skipping empty slots.
 */
#include "pointclick/game/PCCameraManager.h"

#include "engine/core/SceneObject.h"

namespace Orvane::PointClick {

void PCCameraManager::ShowParticleCamera(bool flag) {
  for (Engine::SceneObject* camera : m_particleCameras)
    if (camera) camera->SetActive(flag);
}

}  // namespace Orvane::PointClick
