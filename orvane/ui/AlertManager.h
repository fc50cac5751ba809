// The engine-wide alert system: it holds the one alert window, which lives under the system's
// object and so survives scene loads. Callers reach the window through the host:
// engine.GetSystem<AlertManager>()->Window().
#pragma once

#include "engine/core/Component.h"
#include "orvane/core/ISystem.h"
#include "orvane/ui/AlertWindow.h"

namespace Orvane::Core {
class OrvaneEngine;
}

namespace Orvane::UI {

class AlertManager : public Engine::Component, public Core::ISystem {
 public:
  Engine::Ref<AlertWindow> m_alertWindow;  // authored

  template <class F>
  static void Describe(F& f) {
    f.Field("m_alertWindow", &AlertManager::m_alertWindow);
  }

  // Null when the template names no window (logged when the system starts).
  AlertWindow* Window() const { return m_alertWindow.Get(); }

  void InitSystem(Core::OrvaneEngine&) override {}
  // Keeps the host and sets the window up with the localization system, if there is one.
  void StartSystem(Core::OrvaneEngine& gameEngine) override;
  void UpdateSystem(float) override {}
  void OnChangeScene(int) override {}

 private:
  Core::OrvaneEngine* m_gameEngine = nullptr;
};

}  // namespace Orvane::UI
