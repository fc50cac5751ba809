/*
 * Runs the parts of the game scene: at start it gathers the components that implement
 * ISubGameController, starts them in that order, then ticks them on each update. A part is stored
 * with a reference to its component, and lookups by type use the same liveness check as the ticks,
 * so a destroyed part reads as null. The menu button and the suspend listener share one save path,
 * which prefers the PCPuzzleController when the scene has one.
 */
#include "pointclick/game/PCGameMainController.h"

#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/PCConstants.h"
#include "pointclick/diary/DiaryController.h"
#include "pointclick/game/PCPuzzleController.h"
#include "pointclick/diary/ZoomDiaryController.h"
#include "pointclick/diary/ZoomNoteController.h"
#include "pointclick/hints/HintPuzzleController.h"
#include "pointclick/inventory/InventoryController.h"

namespace Orvane::PointClick {

void PCGameMainController::StartSceneController(Core::ISceneStarter& sceneStarter) {
  if (Core::OrvaneEngine* engine = sceneStarter.Engine()) {
    m_persisters = engine->GetSystem<Serialization::GamePersisters>(true);
    if (auto* audio = engine->GetSystem<Audio::AudioSystem>(true)) m_sfxManager = audio->GetManager<Audio::SfxManager>();
  } else {
    Engine::Log::Error("PCGameMainController: the scene has no OrvaneEngine; nothing is saved");
  }
  // Emptied first, so a repeated start does not list the same parts twice.
  m_subControllers.clear();
  for (Engine::Component* component : GetSceneObject()->GetComponents<Engine::Component>(Engine::Search::ActiveOnly)) {
    // A component that is not a part casts to null and is skipped. The component itself is kept
    // beside the interface pointer because ISubGameController offers no way to tell whether its
    // object still exists.
    if (auto* part = dynamic_cast<ISubGameController*>(component))
      m_subControllers.push_back({part, Engine::Ref<Engine::Component>(component)});
  }
  // Zero means not registered, so a repeated start adds no second listener. The callback captures
  // this, which is why OnDestroyed has to remove it.
  if (m_suspendListener == 0) m_suspendListener = GetWorld()->AddSuspendListener([this] { SaveGame(); });
  // A part started here may build objects (the scene flow builds the first place); the list is
  // copied so that what is started is exactly what was collected.
  const std::vector<Part> parts = m_subControllers;
  for (const Part& part : parts)
    if (part.life.Get()) part.controller->StartSubGameController(sceneStarter, *this);
}

void PCGameMainController::UpdateSceneController(float dt) {
  // SubControllerAt gives null for a part destroyed since it was collected, even by an earlier
  // part in this same pass.
  for (size_t i = 0; i < m_subControllers.size(); ++i)
    if (ISubGameController* part = SubControllerAt(i)) part->UpdateSubGameController(dt);
}

ISubGameController* PCGameMainController::SubControllerAt(size_t index) const {
  const Part& part = m_subControllers[index];
  return part.life.Get() ? part.controller : nullptr;
}

void PCGameMainController::SaveGame() {
  // Uses the quiet lookup, since a scene without this part can still save through the persisters
  // directly.
  if (auto* flow = FindSubController<PCPuzzleController>()) flow->SaveConsistently();
  else if (m_persisters) m_persisters->SaveAll();
}

void PCGameMainController::OnDestroyed() {
  if (m_suspendListener != 0) GetWorld()->RemoveSuspendListener(m_suspendListener);
}

void PCGameMainController::ToMainMenu() {
  if (m_sfxManager) m_sfxManager->StopAllAudio();
  SaveGame();
  if (Engine::SceneManager* scenes = GetWorld()->GetServices().scenes) scenes->LoadScene(PCConstants::SceneMenuId);
}

InventoryController* PCGameMainController::GetInventoryController() { return GetSubController<InventoryController>(); }
DiaryController* PCGameMainController::GetDiaryController() { return GetSubController<DiaryController>(); }
ZoomNoteController* PCGameMainController::GetZoomNoteController() { return GetSubController<ZoomNoteController>(); }
ZoomDiaryController* PCGameMainController::GetZoomDiaryController() { return GetSubController<ZoomDiaryController>(); }

Puzzle::IPuzzleHintPresenter* PCGameMainController::GetPuzzleHintPresenter() {
  return FindSubController<HintPuzzleController>();
}

}  // namespace Orvane::PointClick
