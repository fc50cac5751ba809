/*
 * Polls one solved record every frame and passes the answer to a subclass through Show. The
 * subclasses' OnStart check their authored pointers and then call the base version, which finds
 * the persister and makes the first Show; without that call the tower would stay dark. Since Show
 * runs each frame, both overrides act only on a change.
 */
#include "content/LighthouseLight.h"

#include "content/LocalizedText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/PCScenePersister.h"

namespace Quenby::Brackmere {

void LighthouseLamp::OnStart() {
  if (Orvane::Core::OrvaneEngine* engine = Orvane::Core::OrvaneEngine::Instance())
    if (auto* persisters = engine->GetSystem<Orvane::Serialization::GamePersisters>(true))
      m_scenes = persisters->GetPersister<Orvane::PointClick::PCScenePersister>();
  if (!m_scenes) Engine::Log::Error("LighthouseLamp: no PCScenePersister; the lighthouse stays dark");
  Show(IsLit());
}

void LighthouseLamp::OnUpdate(float) { Show(IsLit()); }

// Without a persister this is false, so everything that follows the lamp takes its dark state.
bool LighthouseLamp::IsLit() const { return m_scenes && m_scenes->HasPuzzleableSolved(m_sceneId, m_puzzleableId); }

void LighthouseLight::OnStart() {
  if (!m_light) Engine::Log::Error("LighthouseLight: no light to show on " + GetSceneObject()->GetPath());
  LighthouseLamp::OnStart();
}

void LighthouseLight::Show(bool lit) {
  if (m_light && m_light->IsActiveSelf() != lit) m_light->SetActive(lit);
}

void LighthouseText::OnStart() {
  if (!m_text && !m_remark)
    Engine::Log::Error("LighthouseText: neither a label nor a remark to give its text on " + GetSceneObject()->GetPath());
  LighthouseLamp::OnStart();
}

// Reads the record afresh instead of m_shownId, so the answer is right even before the first Show.
std::string LighthouseText::LocId() const { return IsLit() ? m_litTextId : m_darkTextId; }

void LighthouseText::SetLocText(const std::string& text) {
  if (m_text) m_text->SetText(text);
}

void LighthouseText::Show(bool lit) {
  const std::string& id = lit ? m_litTextId : m_darkTextId;
  // Compares ids, not the lit flag: if both states share one id, lighting the lamp changes
  // nothing.
  if (id == m_shownId) return;
  m_shownId = id;
  if (m_remark) m_remark->m_textId = id;
  if (m_text) SetLocText(LocalizedText(id));
}

}  // namespace Quenby::Brackmere
