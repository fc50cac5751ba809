// Translating an entity's label when the entity is built.
#include "pointclick/observers/PCLocaleText.h"

#include "engine/core/SceneObject.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"

namespace Orvane::PointClick {

void PCLocaleText::InitObserver(Puzzle::IPuzzleEntity&, Core::ISceneStarter& sceneStarter) {
  // A label assigned beforehand wins; otherwise the one on this object is used, and with neither
  // there is nothing to translate.
  if (!m_text) m_text = GetSceneObject()->GetComponent<Engine::Label>();
  if (!m_text) return;
  Core::OrvaneEngine* engine = sceneStarter.Engine();
  auto* loc = engine ? engine->GetSystem<Locale::LocalizationManager>(true) : nullptr;
  // Without an engine or a localization manager the label keeps the text it already has.
  if (loc) m_text->SetText(loc->GetLocalizedText(m_textId));
}

}  // namespace Orvane::PointClick
