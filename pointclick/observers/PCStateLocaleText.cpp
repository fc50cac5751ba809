// The translated text shown when a puzzleable starts solving.
#include "pointclick/observers/PCStateLocaleText.h"

#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"

namespace Orvane::PointClick {

// Only the manager is fetched here; the text itself is looked up when solving starts, so setup
// leaves the label untouched.
void PCStateLocaleText::SetupStateObserver(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity&) {
  Core::OrvaneEngine* engine = sceneStarter.Engine();
  m_locManager.Reset(engine ? engine->GetSystem<Locale::LocalizationManager>(true) : nullptr);
}

void PCStateLocaleText::OnPuzzleableStartSolved() {
  // Both authored fields are optional; returning before the lookup keeps an empty id from
  // overwriting what the label shows.
  if (m_startSolveLocaleId.empty() || !m_text) return;
  if (Locale::LocalizationManager* loc = m_locManager.Get()) m_text->SetText(loc->GetLocalizedText(m_startSolveLocaleId));
}

}  // namespace Orvane::PointClick
