// An object that gives one or more items when tapped (or at once, for an automatic pick).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/ui/CGestureHandler.h"
#include "pointclick/inventory/InventoryUnitData.h"

namespace Orvane::PointClick {

class InventoryController;

class PCPickInventory : public Engine::Component,
                        public Puzzle::IPuzzleableVariant,
                        public Puzzle::IPuzzleableSolveCondition {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_inventoryData", &PCPickInventory::m_inventoryData);
    f.Field("m_otherInventoriesData", &PCPickInventory::m_otherInventoriesData);
    f.Field("m_isAutoPick", &PCPickInventory::m_isAutoPick);
    f.Field("m_useCustomPickSound", &PCPickInventory::m_useCustomPickSound);
    f.Field("m_pickSound", &PCPickInventory::m_pickSound);
  }

  InventoryUnitData m_inventoryData;
  std::vector<InventoryUnitData> m_otherInventoriesData;
  bool m_isAutoPick = false;
  bool m_useCustomPickSound = false;
  Audio::SfxData m_pickSound;
  std::string m_defaultSoundId = "pick_inventory";

  void StartVariant(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;
  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override { TryPick(); }

  // Picks when the puzzleable can be played: solved, a copy of the object's picture sent flying to
  // the satchel (PCPickFlight), object deactivated, every item added.
  void TryPick();
  // The player's tap: picks; when a play condition holds the pick back (the puzzleable is neither
  // solved nor busy, nor its entity), tells its observers instead (BroadcastUnsolved), so that a
  // state text can say why the item cannot be taken yet.
  void OnTap();

 private:
  void LaunchFlight() const;

  Puzzle::IPuzzleableCore* m_puzzleable = nullptr;
  InventoryController* m_inventory = nullptr;
  UI::CGestureHandler m_gesture;
  bool m_hasSolved = false;
};

}  // namespace Orvane::PointClick
