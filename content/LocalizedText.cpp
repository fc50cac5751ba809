/*
 * Finds the engine and its localization manager anew on each call and keeps no pointer, so it can
 * be called before either exists.
 */
#include "content/LocalizedText.h"

#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"

namespace Quenby::Brackmere {

std::string LocalizedText(const std::string& textId) {
  Orvane::Core::OrvaneEngine* engine = Orvane::Core::OrvaneEngine::Instance();
  auto* locale = engine ? engine->GetSystem<Orvane::Locale::LocalizationManager>() : nullptr;
  return locale ? locale->GetLocalizedText(textId) : textId;
}

}  // namespace Quenby::Brackmere
