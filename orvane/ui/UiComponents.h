// Registration of the interface components (screens, navigators, the alert window) and their
// bindable methods.
#pragma once

namespace Engine {
class ComponentRegistry;
class MethodRegistry;
}  // namespace Engine

namespace Orvane::UI {

// Registers "CScreenManager", "CScreen", "ScreenNavigator", "AlertManager", "AlertWindow" and
// "AlertButton", and the bindable method "AlertButton"/"OnClick".
void RegisterUiComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods);

}  // namespace Orvane::UI
