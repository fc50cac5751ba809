/*
 * Hands a scene name on to the world's scene manager; in a world without one it logs an error and
 * loads nothing.
 */
#include "content/SceneLoader.h"

#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Quenby::Brackmere {

void SceneLoader::Load(std::string sceneName) {
  Engine::SceneManager* scenes = GetWorld()->GetServices().scenes;
  if (!scenes) {
    Engine::Log::Error("SceneLoader: no scene manager to load '" + sceneName + "'");
    return;
  }
  scenes->LoadScene(sceneName);
}

}  // namespace Quenby::Brackmere
