#include "pointclick/map/MapView.h"

#include "pointclick/map/MapContainer.h"

namespace Orvane::PointClick {

void MapView::Setup() {
  if (m_mapContainer) m_mapContainer->Setup();
}

void MapView::ShowMapView(const std::vector<std::string>& openedIds, const std::string& curSceneId) {
  if (!m_mapContainer) return;
  for (const std::string& sceneId : openedIds) m_mapContainer->SetEnableMapUnit(sceneId, true);
  m_mapContainer->SetGlowPos(curSceneId);
}

void MapView::UpdateView(float dt) {
  if (m_mapContainer) m_mapContainer->UpdateContainer(dt);
}

}  // namespace Orvane::PointClick
