// The diary icon's animation.
#include "pointclick/inventory/InventoryDiary.h"

namespace Orvane::PointClick {

void InventoryDiary::SetupInventoryItem(InventoryView*) {
  if (m_isSetUp) return;  // pages are set up once, but a slot could be found twice
  m_isSetUp = true;
  m_tweener.Add(GetSceneObject(), false);
}

void InventoryDiary::AnimateInventoryDiary(bool isPlay) {
  if (isPlay) {
    m_tweener.Stop();
    m_tweener.PlayExistingTween({OpenTweenId});
  } else {
    m_tweener.FastForward();
  }
}

}  // namespace Orvane::PointClick
