#include "content/LighthouseLight.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/PCScenePersister.h"

namespace Quenby::Brackmere {

void LighthouseLight::OnStart() {
  if (Orvane::Core::OrvaneEngine* engine = Orvane::Core::OrvaneEngine::Instance())
    if (auto* persisters = engine->GetSystem<Orvane::Serialization::GamePersisters>(true))
      m_scenes = persisters->GetPersister<Orvane::PointClick::PCScenePersister>();
  if (!m_scenes) Engine::Log::Error("LighthouseLight: no PCScenePersister; the lighthouse stays dark");
  if (!m_light) Engine::Log::Error("LighthouseLight: no light to show on " + GetSceneObject()->GetPath());
  Show();
}

void LighthouseLight::OnUpdate(float) { Show(); }

bool LighthouseLight::IsLit() const { return m_scenes && m_scenes->HasPuzzleableSolved(m_sceneId, m_puzzleableId); }

void LighthouseLight::Show() {
  if (!m_light) return;
  const bool lit = IsLit();
  if (m_light->IsActiveSelf() != lit) m_light->SetActive(lit);
}

}  // namespace Quenby::Brackmere
