/*
 * Turns the list of entered scenes into marker and mark states on the container, asking the
 * caller's check about solved puzzles; without a container each call does nothing.
 */
#include "pointclick/map/MapView.h"

#include <algorithm>

#include "pointclick/map/MapContainer.h"
#include "pointclick/map/MapMark.h"
#include "pointclick/map/MapUnit.h"

namespace Orvane::PointClick {

void MapView::Setup() {
  if (m_mapContainer) m_mapContainer->Setup();
}

void MapView::ShowMapView(const std::vector<std::string>& openedIds, const std::string& curSceneId,
                          const SolvedCheck& isSolved) {
  if (!m_mapContainer) return;
  for (const std::string& sceneId : openedIds) {
    const MapUnit* unit = m_mapContainer->GetMapUnit(sceneId);
    // The order of the tests matters: calling an empty std::function throws, so isSolved is tested
    // before it is called. A marker naming no puzzleable counts as unsolved.
    const bool solved = unit && isSolved && !unit->m_solvedPuzzleableId.empty() &&
                        isSolved(sceneId, unit->m_solvedPuzzleableId);
    m_mapContainer->SetPlaceState(sceneId, true, solved);
  }
  // Unlike the markers, marks are set both ways on each call, so one shown earlier can be hidden
  // again.
  for (MapMark* mark : m_mapContainer->Marks()) {
    const bool entered = std::find(openedIds.begin(), openedIds.end(), mark->m_sceneId) != openedIds.end();
    mark->Show(entered && isSolved && !mark->m_puzzleableId.empty() && isSolved(mark->m_sceneId, mark->m_puzzleableId));
  }
  m_mapContainer->SetGlowPos(curSceneId);
}

void MapView::UpdateView(float dt) {
  if (m_mapContainer) m_mapContainer->UpdateContainer(dt);
}

}  // namespace Orvane::PointClick
