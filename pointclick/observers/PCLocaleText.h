// Gives a label of an entity its translated text once, when the entity is built.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"

namespace Orvane::PointClick {

class PCLocaleText : public Engine::Component, public Puzzle::IPuzzleEntityListener {
 public:
  // Authored. Without a label, the one on this object is used.
  Engine::Label* m_text = nullptr;
  std::string m_textId;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_text", &PCLocaleText::m_text);
    f.Field("m_textId", &PCLocaleText::m_textId);
  }

  // Writes the text of m_textId in the current language; without the host's localization the
  // label is left as it is.
  void InitObserver(Puzzle::IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) override;
};

}  // namespace Orvane::PointClick
