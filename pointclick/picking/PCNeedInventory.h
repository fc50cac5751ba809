// An object that is solved by using one of a set of items on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/ui/CGestureHandler.h"
#include "pointclick/inventory/ExceptionalNeedInventory.h"

namespace Orvane::PointClick {

class InventoryController;

class PCNeedInventory : public Engine::Component,
                        public Puzzle::IPuzzleableVariant,
                        public Puzzle::IPuzzleableSolveCondition {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_inventoryIds", &PCNeedInventory::m_inventoryIds);
    f.Field("m_exceptionalInventories", &PCNeedInventory::m_exceptionalInventories);
  }

  std::vector<std::string> m_inventoryIds;
  std::vector<ExceptionalNeedInventory> m_exceptionalInventories;

  void StartVariant(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float) override {}
  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override {}

  // Uses the selected item: a match is tagged and solves the object; nothing selected is a failed
  // attempt; a wrong item is left to the inventory's notice.
  void OnTap();

 private:
  Puzzle::IPuzzleableCore* m_puzzleable = nullptr;
  InventoryController* m_inventory = nullptr;
  UI::CGestureHandler m_gesture;
  bool m_hasSolved = false;
};

}  // namespace Orvane::PointClick
