// A state observer that hides the inventory HUD while its puzzleable presents its solution, and
// shows or hides it once the puzzleable is solved.
#pragma once

#include "pointclick/observers/PCStateObserver.h"

namespace Orvane::PointClick {

class InventoryController;

class PCStateHud : public PCStateObserver {
 public:
  // Authored. When solved: with m_setVisibilityOnDone the HUD is shown exactly when
  // m_isOnDoneVisible; otherwise m_isVisible brings it back, and without it the HUD stays hidden.
  bool m_isVisible = false;
  bool m_setVisibilityOnDone = false;
  bool m_isOnDoneVisible = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_isVisible", &PCStateHud::m_isVisible);
    f.Field("m_setVisibilityOnDone", &PCStateHud::m_setVisibilityOnDone);
    f.Field("m_isOnDoneVisible", &PCStateHud::m_isOnDoneVisible);
  }

  // The game scene's inventory; without one the observer does nothing.
  void SetupStateObserver(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity& puzzleEntity) override;
  void OnPuzzleableStartSolved() override;
  void OnPuzzleableDoneSolving() override;

 private:
  void ShowHud(bool flag);

  Engine::Ref<InventoryController> m_inventoryController;
};

}  // namespace Orvane::PointClick
