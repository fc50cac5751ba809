/*
 * Connects the saved progress to the map view. Starting sets the view up and keeps the persisters;
 * ShowMap then reads the entered scenes and the current one afresh at each opening, so nothing has
 * to be pushed here when progress changes. Missing parts leave the map emptier but don't stop it.
 */
#include "pointclick/map/MapController.h"

#include "engine/core/Log.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/PCScenePersister.h"
#include "pointclick/map/MapPersister.h"
#include "pointclick/map/MapView.h"

namespace Orvane::PointClick {

namespace {

// OpenedSceneIds returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<std::string> kNoSceneIds;

}  // namespace

void MapController::StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController&) {
  Serialization::GamePersisters* persisters = nullptr;
  if (Core::OrvaneEngine* engine = sceneStarter.Engine())
    persisters = engine->GetSystem<Serialization::GamePersisters>(true);
  Start(persisters);
}

// The view is set up even without persisters, so its markers still start out grayed.
void MapController::Start(Serialization::GamePersisters* gamePersisters) {
  if (m_mapView)
    m_mapView->Setup();
  else
    Engine::Log::Error("MapController: no MapView; the map shows nothing");
  m_gamePersisters = gamePersisters;
  if (!m_gamePersisters || !m_gamePersisters->GetPersister<MapPersister>())
    Engine::Log::Error("MapController: no MapPersister; the map shows no entered scene");
}

void MapController::UpdateSubGameController(float dt) {
  if (m_mapView) m_mapView->UpdateView(dt);
}

const std::vector<std::string>& MapController::OpenedSceneIds() const {
  auto* persister = m_gamePersisters ? m_gamePersisters->GetPersister<MapPersister>() : nullptr;
  return persister ? persister->OpenedSceneIds() : kNoSceneIds;
}

// No persisters, no scene persister and no current record all give the same empty string.
std::string MapController::CurrentSceneId() const {
  auto* scenes = m_gamePersisters ? m_gamePersisters->GetPersister<PCScenePersister>() : nullptr;
  const PCSceneData* current = scenes ? scenes->CurrentScene() : nullptr;
  return current ? current->m_sceneId : std::string();
}

void MapController::ShowMap() {
  if (!m_mapView) return;
  auto* scenes = m_gamePersisters ? m_gamePersisters->GetPersister<PCScenePersister>() : nullptr;
  // The lambda holds the persister pointer by value; when it is null, every puzzleable counts as
  // unsolved.
  m_mapView->ShowMapView(OpenedSceneIds(), CurrentSceneId(), [scenes](const std::string& sceneId, const std::string& id) {
    return scenes && scenes->HasPuzzleableSolved(sceneId, id);
  });
}

}  // namespace Orvane::PointClick
