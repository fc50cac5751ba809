// The localization components that documents may name.
#include "orvane/locale/LocaleComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/locale/LocaleSceneManager.h"
#include "orvane/locale/LocaleText.h"
#include "orvane/locale/LocalizationManager.h"
#include "orvane/locale/SelectLocaleButton.h"
#include "orvane/locale/SelectLocaleController.h"

namespace Orvane::Locale {

// Each string is the name documents use for the type, so changing one breaks the documents that
// contain it even if the class is unchanged. A further localization component needs its own line
// here before documents can name it.
void RegisterLocaleComponents(Engine::ComponentRegistry& registry) {
  registry.Register<LocalizationManager>("LocalizationManager");
  registry.Register<LocaleText>("LocaleText");
  registry.Register<LocaleSceneManager>("LocaleSceneManager");
  registry.Register<SelectLocaleController>("SelectLocaleController");
  registry.Register<SelectLocaleButton>("SelectLocaleButton");
}

}  // namespace Orvane::Locale
