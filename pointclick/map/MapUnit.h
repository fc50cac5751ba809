// One marker on the map: the drawing of a game scene with its outline and name, in colour once the
// player has entered that scene and through the grayscale material before.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Material.h"

namespace Engine {
class Label;
class Picture;
class RectTransform;
}  // namespace Engine

namespace Orvane::PointClick {

class MapUnit : public Engine::Component {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneId", &MapUnit::m_sceneId);
    f.Field("m_content", &MapUnit::m_content);
    f.Field("m_stroke", &MapUnit::m_stroke);
    f.Field("m_text", &MapUnit::m_text);
  }

  std::string m_sceneId;
  // Any of the three may be left out.
  Engine::Picture* m_content = nullptr;
  Engine::Picture* m_stroke = nullptr;
  Engine::Label* m_text = nullptr;

  // Takes the marker's own rectangle.
  void Setup();
  // Enabled draws the pictures and the label normally; disabled draws them through `grayscale`.
  void SetEnable(bool isEnabled, Engine::Material grayscale);

  const std::string& SceneId() const { return m_sceneId; }
  // The rectangle taken at Setup; null before.
  Engine::RectTransform* RTransform() const { return m_rectTransform; }

 private:
  Engine::RectTransform* m_rectTransform = nullptr;
};

}  // namespace Orvane::PointClick
