// The title's lighthouse: its light shows once the saved game has the study's lamp lit. The title has
// no place loaded, so it reads the lamp's puzzle from the saved place records.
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

class TitleLighthouse : public Engine::Component {
 public:
  // Authored: the puzzleable whose solved record lights the tower, and the picture of the light.
  std::string m_sceneId = "e4";
  std::string m_puzzleableId = "e4_lamp";
  Engine::SceneObject* m_light = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneId", &TitleLighthouse::m_sceneId);
    f.Field("m_puzzleableId", &TitleLighthouse::m_puzzleableId);
    f.Field("m_light", &TitleLighthouse::m_light);
  }

  void OnStart() override;
  // Asked again every frame: a reset from the title puts the tower out again.
  void OnUpdate(float dt) override;

  bool IsLit() const;

 private:
  void Show();

  Orvane::PointClick::PCScenePersister* m_scenes = nullptr;
};

}  // namespace Quenby::Brackmere
