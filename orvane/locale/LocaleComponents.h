// Registration of the localization components with the engine's component registry.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Locale {

// Registers "LocalizationManager", "LocaleText", "LocaleSceneManager", "SelectLocaleController"
// and "SelectLocaleButton".
void RegisterLocaleComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Locale
