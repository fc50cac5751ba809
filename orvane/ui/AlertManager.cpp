// The alert system's start: the window is set up once every system exists.
#include "orvane/ui/AlertManager.h"

#include "engine/core/Log.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"

namespace Orvane::UI {

void AlertManager::StartSystem(Core::OrvaneEngine& gameEngine) {
  m_gameEngine = &gameEngine;
  AlertWindow* window = Window();
  if (!window) {
    Engine::Log::Error("AlertManager: no alert window is set; alerts cannot be shown");
    return;
  }
  auto* locale = gameEngine.GetSystem<Locale::LocalizationManager>();
  if (!locale) Engine::Log::Warning("AlertManager: no LocalizationManager; alert texts read \"??\"");
  window->Setup(locale);
}

}  // namespace Orvane::UI
