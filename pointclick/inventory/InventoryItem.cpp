// An inventory slot: its picture, its id and its selection frame.
#include "pointclick/inventory/InventoryItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "pointclick/PCConstants.h"
#include "pointclick/inventory/InventoryView.h"

namespace Orvane::PointClick {

// Ties a slot's picture, item id and frame together. The picture decides whether the slot is free,
// and the frame's enabled state is itself the selected flag, so no separate one can drift from it.
// Setup must come before OnSelect, which does nothing without a view.
void InventoryItem::SetupInventoryItem(InventoryView* iv) {
  m_inventoryView = iv;
  ClearSelection();
  ClearContent();
}

void InventoryItem::ClearContent() {
  m_inventoryId.clear();
  if (!m_content) return;
  m_content->SetSprite(nullptr);
  m_content->SetEnabled(false);
}

void InventoryItem::SetContent(std::shared_ptr<Engine::Sprite> sprite, const InventoryUnitData& data, bool) {
  m_inventoryId = data.m_inventoryId;
  if (!m_content) return;
  // Read before the move below, which leaves the pointer null.
  const bool hasSprite = sprite != nullptr;
  m_content->SetSprite(std::move(sprite));
  m_content->SetEnabled(hasSprite);
  if (!hasSprite) return;
  m_content->SetNativeSize();
  if (Engine::RectTransform* rect = m_content->GetSceneObject()->GetRect()) {
    const Engine::Vec2 size = rect->GetSize();
    const float larger = std::max(size.x, size.y);
    // Native size is applied first, so each picture is measured afresh. With a limit of 100, 200
    // by 50 becomes 100 by 25; smaller pictures are not enlarged.
    if (larger > PCConstants::MaxInventorySize) {
      const float factor = PCConstants::MaxInventorySize / larger;
      rect->SetSize({size.x * factor, size.y * factor});
    }
  }
}

bool InventoryItem::IsAvailable() const { return !m_content || !m_content->GetSprite(); }

bool InventoryItem::IsSelected() const { return m_border && m_border->IsEnabled(); }

void InventoryItem::ClearSelection() {
  if (m_border) m_border->SetEnabled(false);
}

void InventoryItem::OnSelect() {
  if (IsAvailable() || !m_inventoryView) return;
  if (IsSelected()) {
    ClearSelection();
    m_inventoryView->ClearSelection();
    return;
  }
  if (m_inventoryView->SetSelectedInventory(m_inventoryId) && m_border) m_border->SetEnabled(true);
}

}  // namespace Orvane::PointClick
