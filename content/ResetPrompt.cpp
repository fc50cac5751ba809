/*
 * Puts a yes or no question in a shared alert window and acts on the reply. Ask only sets up the
 * window and its two callbacks; the button pressed later calls Answer, which resets the persisters
 * on yes and reports on the status line either way.
 */
#include "content/ResetPrompt.h"

#include "content/StatusLine.h"
#include "engine/core/Log.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/serialization/GamePersisters.h"
#include "orvane/ui/AlertManager.h"
#include "orvane/ui/AlertWindow.h"

namespace Quenby::Brackmere {

void ResetPrompt::Ask() {
  Orvane::Core::OrvaneEngine* engine = Orvane::Core::OrvaneEngine::Instance();
  auto* alerts = engine ? engine->GetSystem<Orvane::UI::AlertManager>() : nullptr;
  if (!alerts || !alerts->Window()) {
    // With no window to ask in, nothing is reset.
    Engine::Log::Error("the reset needs the alert window, which this scene's host does not have");
    return;
  }
  // The callbacks may run after this component is gone (the window outlives scenes).
  Engine::Ref<ResetPrompt> self(this);
  // Each callback holds its own copy of the Ref, so a reply that comes after this component is
  // gone does nothing.
  alerts->Window()
      ->ShowLocalizedAlert("alert_reset_game")
      .SetLocalizedTitle("alert_reset_title")
      .SetCallbackYes(true, [self] { if (self) self->Answer(true); }, true, false)
      .SetCallbackNo(true, [self] { if (self) self->Answer(false); }, true);
}

void ResetPrompt::Answer(bool reset) {
  if (reset) {
    // Looked up again, not carried over from Ask, as the reply may come much later.
    Orvane::Core::OrvaneEngine* engine = Orvane::Core::OrvaneEngine::Instance();
    if (auto* persisters = engine ? engine->GetSystem<Orvane::Serialization::GamePersisters>() : nullptr)
      persisters->ResetPersisters();
  }
  if (m_status) m_status->Show(reset ? "menu_status_reset_done" : "menu_status_reset_kept");
}

}  // namespace Quenby::Brackmere
