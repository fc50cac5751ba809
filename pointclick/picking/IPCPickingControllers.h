// What the picking and need-item components take from the game scene: the inventory, the diary and
// its close-ups, and the note-solution record. The scene's main controller implements it; the
// components find it among the starter's controllers.
#pragma once

#include "orvane/core/ISceneStarter.h"

namespace Orvane::PointClick {

class DiaryController;
class IDiaryPersister;
class InventoryController;
class ZoomDiaryController;
class ZoomNoteController;

class IPCPickingControllers {
 public:
  virtual ~IPCPickingControllers() = default;
  virtual InventoryController* GetInventoryController() = 0;
  virtual DiaryController* GetDiaryController() { return nullptr; }
  virtual ZoomNoteController* GetZoomNoteController() { return nullptr; }
  virtual ZoomDiaryController* GetZoomDiaryController() { return nullptr; }
  // Null to let the caller take the host's saved note-solution record.
  virtual IDiaryPersister* GetNoteSolutionPersister() { return nullptr; }

  // The scene's provider, or null (logged) when the scene has none.
  static IPCPickingControllers* Find(Core::ISceneStarter& sceneStarter) {
    return sceneStarter.GetController<IPCPickingControllers>(true);
  }
};

}  // namespace Orvane::PointClick
