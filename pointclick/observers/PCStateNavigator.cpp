// The state navigator's requests to change place.
#include "pointclick/observers/PCStateNavigator.h"

#include "orvane/puzzle/IPuzzleEntity.h"

namespace Orvane::PointClick {

void PCStateNavigator::Navigate(const NextSceneEv& ev) {
  if (m_puzzleEntity && !ev.m_sceneId.empty()) m_puzzleEntity->BroadcastPuzzleEntityEvent(ev);
}

}  // namespace Orvane::PointClick
