// The lighthouse's light (on the title, the yard's tower, the tower in the study's window): shown once
// the study's lamp is lit. It reads the lamp's puzzle from the place records, so it works on the title
// with no place loaded, and keeps no record of its own.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class SceneObject;
}
namespace Orvane::PointClick {
class PCScenePersister;
}

namespace Quenby::Brackmere {

class LighthouseLight : public Engine::Component {
 public:
  // Authored: the puzzleable whose solved record lights the tower, and the picture of the light.
  std::string m_sceneId = "e4";
  std::string m_puzzleableId = "e4_lamp";
  Engine::SceneObject* m_light = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneId", &LighthouseLight::m_sceneId);
    f.Field("m_puzzleableId", &LighthouseLight::m_puzzleableId);
    f.Field("m_light", &LighthouseLight::m_light);
  }

  void OnStart() override;
  // Asked again every frame: the lamp lit in the study lights its window at once, and a reset from
  // the title puts the tower out again.
  void OnUpdate(float dt) override;

  bool IsLit() const;

 private:
  void Show();

  Orvane::PointClick::PCScenePersister* m_scenes = nullptr;
};

}  // namespace Quenby::Brackmere
