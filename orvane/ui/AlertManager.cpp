// The alert system: the window set up once every system exists, and kept on Escape across scene loads.
#include "orvane/ui/AlertManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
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

void AlertManager::OnChangeScene(int) {
  AlertWindow* window = Window();
  if (!window || !window->IsOpen() || !GetWorld()) return;
  // The load runs at the end of a frame and starts its components before it returns; an action
  // queued now runs after it, still before the next frame's input.
  Engine::Ref<AlertWindow> target(window);
  GetWorld()->AtEndOfFrame([target] {
    if (AlertWindow* open = target.Get(); open && open->IsOpen()) open->ListenForBackKey();
  });
}

}  // namespace Orvane::UI
