// The HUD's visibility from a puzzleable's states.
#include "pointclick/observers/PCStateHud.h"

#include "orvane/core/ISceneStarter.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/inventory/InventoryController.h"

namespace Orvane::PointClick {

void PCStateHud::SetupStateObserver(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity&) {
  auto* game = sceneStarter.GetController<IMainGameController>(true);
  m_inventoryController.Reset(game ? game->GetSubController<InventoryController>() : nullptr);
}

// Hides without noting whether the HUD was showing before, so what happens on done rests on the
// authored flags alone.
void PCStateHud::OnPuzzleableStartSolved() { ShowHud(false); }

void PCStateHud::OnPuzzleableDoneSolving() {
  // Tested first, so m_isVisible is not consulted when this is set: with m_isVisible true but
  // m_isOnDoneVisible false, the HUD is still told to hide.
  if (m_setVisibilityOnDone)
    ShowHud(m_isOnDoneVisible);
  else if (m_isVisible)
    ShowHud(true);
}

void PCStateHud::ShowHud(bool flag) {
  if (InventoryController* inventory = m_inventoryController.Get()) inventory->ShowHud(flag);
}

}  // namespace Orvane::PointClick
