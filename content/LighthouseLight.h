// The lighthouse as the story tells it: dark until the study's lamp is lit, lit after. One watch of
// the lamp's puzzle, read from the place records (so it works on the title with no place loaded, and
// keeps no record of its own), and two things that follow it: the light's picture on the title, the
// yard's tower and the tower in the study's window, and the texts that speak of the light.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "orvane/locale/ILocaleText.h"
#include "pointclick/storytext/PCStoryText.h"

namespace Engine {
class SceneObject;
}
namespace Orvane::PointClick {
class PCScenePersister;
}

namespace Quenby::Brackmere {

// Watches the lamp and tells its subclass whenever it is asked again.
class LighthouseLamp : public Engine::Component {
 public:
  // Authored: the puzzleable whose solved record lights the tower.
  std::string m_sceneId = "e4";
  std::string m_puzzleableId = "e4_lamp";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneId", &LighthouseLamp::m_sceneId);
    f.Field("m_puzzleableId", &LighthouseLamp::m_puzzleableId);
  }

  void OnStart() override;
  // Asked again every frame: the lamp lit in the study lights its window at once, and a reset from
  // the title puts the tower out again.
  void OnUpdate(float dt) override;

  bool IsLit() const;

 protected:
  virtual void Show(bool lit) = 0;

 private:
  Orvane::PointClick::PCScenePersister* m_scenes = nullptr;
};

// Shows its light object while the lamp is lit.
class LighthouseLight : public LighthouseLamp {
 public:
  Engine::SceneObject* m_light = nullptr;

  template <class F>
  static void Describe(F& f) {
    LighthouseLamp::Describe(f);
    f.Field("m_light", &LighthouseLight::m_light);
  }

  void OnStart() override;

 protected:
  void Show(bool lit) override;
};

// A text that speaks of the light: one text id while dark, another once lit. It fills a label in the
// current language (in place of a LocaleText, and again when the language changes), or gives the
// id to an object's remark, or both.
class LighthouseText : public LighthouseLamp, public Orvane::Locale::ILocaleText {
 public:
  std::string m_darkTextId;
  std::string m_litTextId;
  Engine::Label* m_text = nullptr;
  Orvane::PointClick::PCStoryText* m_remark = nullptr;

  template <class F>
  static void Describe(F& f) {
    LighthouseLamp::Describe(f);
    f.Field("m_darkTextId", &LighthouseText::m_darkTextId);
    f.Field("m_litTextId", &LighthouseText::m_litTextId);
    f.Field("m_text", &LighthouseText::m_text);
    f.Field("m_remark", &LighthouseText::m_remark);
  }

  void OnStart() override;

  std::string LocId() const override;
  void SetLocText(const std::string& text) override;

 protected:
  void Show(bool lit) override;

 private:
  // The id last given out, so that the label is looked up again only when the lamp changes.
  std::string m_shownId;
};

}  // namespace Quenby::Brackmere
