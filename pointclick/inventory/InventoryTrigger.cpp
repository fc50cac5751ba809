// The bar's toggle button.
#include "pointclick/inventory/InventoryTrigger.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "pointclick/inventory/InventoryController.h"

namespace Orvane::PointClick {

void InventoryTrigger::Setup(InventoryController* controller) {
  m_controller = controller;
  m_tapHandler = UI::CTapHandler(GetSceneObject(), [this] { Toggle(); });
}

void InventoryTrigger::Toggle() {
  if (!m_controller) return;
  Toggle(m_controller->ToggleInventory());
}

// The range check runs on the signed index before the cast to size_t, where a negative value would
// turn into a huge one.
void InventoryTrigger::ChangeSprite(int spriteIdx) {
  if (!m_image || spriteIdx < 0 || spriteIdx >= static_cast<int>(m_spritesData.size())) return;
  const InventoryTriggerSprite& entry = m_spritesData[static_cast<size_t>(spriteIdx)];
  m_image->SetSprite(entry.m_sprite);
  if (!entry.m_sprite) return;
  // Back to the sprite's own size first, so that the fit below doesn't start from the size an
  // earlier picture left.
  m_image->SetNativeSize();
  Engine::RectTransform* rect = m_image->GetSceneObject()->GetRect();
  if (!rect || entry.m_maxSize <= 0) return;
  const Engine::Vec2 size = rect->GetSize();
  const float larger = std::max(size.x, size.y);
  if (larger <= 0.0f) return;
  // With m_maxSize 50, a 200 x 100 picture gets factor 0.25 and becomes 50 x 25; a 20 x 10 one is
  // enlarged to the same size.
  const float factor = static_cast<float>(entry.m_maxSize) / larger;
  rect->SetSize({size.x * factor, size.y * factor});
}

}  // namespace Orvane::PointClick
