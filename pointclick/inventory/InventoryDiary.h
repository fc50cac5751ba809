// The diary icon that sits in a page's slot: it never holds an item, and plays its "onopen" tweens
// when a note joins the diary.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/tween/CTweenChainer.h"
#include "pointclick/inventory/IInventoryItem.h"

namespace Orvane::PointClick {

class InventoryDiary : public Engine::Component, public IInventoryItem {
 public:
  static inline const std::string OpenTweenId = "onopen";

  template <class F>
  static void Describe(F&) {}

  // Collects the tweens authored on its own object.
  void SetupInventoryItem(InventoryView* iv) override;
  void UpdateInventoryItem(float dt) override { m_tweener.Update(dt); }
  // Playing restarts "onopen"; not playing fast-forwards it to its end.
  void AnimateInventoryDiary(bool isPlay);
  bool IsAnimating() const { return m_tweener.IsPlaying(); }

 private:
  Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
  bool m_isSetUp = false;
};

}  // namespace Orvane::PointClick
