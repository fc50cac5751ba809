// One marker on the map: the drawing of a game scene with its outline and name, in colour once the
// player has entered that scene and through the grayscale material before. The drawing shows the place
// as first found; a second drawing, of the place once its puzzle is solved, replaces it only when the
// container says so (an entered place whose puzzle is solved).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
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
    f.Field("m_solvedSprite", &MapUnit::m_solvedSprite);
    f.Field("m_solvedPuzzleableId", &MapUnit::m_solvedPuzzleableId);
  }

  std::string m_sceneId;
  // Any of the three may be left out.
  Engine::Picture* m_content = nullptr;
  Engine::Picture* m_stroke = nullptr;
  Engine::Label* m_text = nullptr;
  // The place once solved, and the puzzleable (of this scene) whose solving shows it; either empty
  // leaves the first drawing for good.
  std::shared_ptr<Engine::Sprite> m_solvedSprite;
  std::string m_solvedPuzzleableId;

  // Takes the marker's own rectangle and keeps the content's first drawing.
  void Setup();
  // The solved drawing when `isSolved` and one is authored, otherwise the first drawing.
  void ShowSolved(bool isSolved);
  bool IsShowingSolved() const;
  // Enabled draws the pictures and the label normally; disabled draws them through `grayscale`.
  void SetEnable(bool isEnabled, Engine::Material grayscale);

  const std::string& SceneId() const { return m_sceneId; }
  // The rectangle taken at Setup; null before.
  Engine::RectTransform* RTransform() const { return m_rectTransform; }

 private:
  Engine::RectTransform* m_rectTransform = nullptr;
  std::shared_ptr<Engine::Sprite> m_firstSprite;
};

}  // namespace Orvane::PointClick
