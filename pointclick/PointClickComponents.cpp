// The point-and-click components that documents may name.
#include "pointclick/PointClickComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "pointclick/PCProgressPersister.h"
#include "pointclick/PCScenePersister.h"
#include "pointclick/PCSettingsPersister.h"
#include "pointclick/PCSystem.h"
#include "pointclick/diary/DiaryComponents.h"
#include "pointclick/picking/PCPickInventory.h"
#include "pointclick/picking/PCPickNote.h"
#include "pointclick/picking/PCNeedInventory.h"
#include "pointclick/picking/PCNeedUnorderedInventory.h"
#include "pointclick/picking/PCNeedNoteSolution.h"
#include "pointclick/inventory/InventoryPersister.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/inventory/InventoryView.h"
#include "pointclick/inventory/InventoryBar.h"
#include "pointclick/inventory/InventoryItem.h"
#include "pointclick/inventory/InventoryTrigger.h"
#include "pointclick/inventory/InventoryDiary.h"
#include "pointclick/inventory/InventoryLog.h"
#include "pointclick/game/PCCameraManager.h"
#include "pointclick/game/PCGameMainController.h"
#include "pointclick/game/PCGameScreenController.h"
#include "pointclick/game/PCPuzzleController.h"
#include "pointclick/game/PCScaleController.h"
#include "pointclick/menu/PCMenuController.h"
#include "pointclick/hints/HintComponents.h"
#include "pointclick/map/MapComponents.h"
#include "pointclick/observers/PCHintRemover.h"
#include "pointclick/observers/PCLocaleText.h"
#include "pointclick/observers/PCPuzzleableSolveBlocker.h"
#include "pointclick/observers/PCStateBgm.h"
#include "pointclick/observers/PCStateHud.h"
#include "pointclick/observers/PCStateLocaleText.h"
#include "pointclick/observers/PCStateNavigator.h"
#include "pointclick/observers/PCStateText.h"
#include "pointclick/observers/PCTaggedSolveObserver.h"
#include "pointclick/observers/PuzzleEntitySounds.h"
#include "pointclick/storytext/PCStoryText.h"
#include "pointclick/storytext/StoryTextController.h"
#include "pointclick/storytext/StoryTextView.h"
#include "pointclick/navigation/PCNextSceneNavigator.h"
#include "pointclick/navigation/PCPuzzleablePlayBlocker.h"

namespace Orvane::PointClick {

// Ties the names written in documents to the C++ classes and member functions behind them.
// Component classes go into one registry under a string, and the methods that buttons call go into
// the other under a class string and a method string. The diary, hint and map groups have their
// own functions, called from here, so this one call covers the whole layer. A new component needs
// its line here or in its group's function before a document can name it.
void RegisterPointClickComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods) {
  // The string is what a document writes, the template argument the class it stands for. The
  // compiler does not compare the two, so a misspelt string still builds. When a class is renamed,
  // keep its string or change the documents that use it.
  registry.Register<PCScenePersister>("PCScenePersister");
  registry.Register<PCProgressPersister>("PCProgressPersister");
  registry.Register<PCSettingsPersister>("PCSettingsPersister");
  // Registering PCSystem and PCSettingsPersister does not connect them: StartSystem looks the
  // persister up through GamePersisters and logs an error when it finds none.
  registry.Register<PCSystem>("PCSystem");
  // Takes both registries because the diary also has methods for its tabs, arrows and back
  // buttons; the map group below gets the component registry alone.
  RegisterDiaryComponents(registry, methods);
  registry.Register<PCPickInventory>("PCPickInventory");
  registry.Register<PCPickNote>("PCPickNote");
  registry.Register<PCNeedInventory>("PCNeedInventory");
  registry.Register<PCNeedUnorderedInventory>("PCNeedUnorderedInventory");
  registry.Register<PCNeedNoteSolution>("PCNeedNoteSolution");
  registry.Register<InventoryPersister>("InventoryPersister");
  registry.Register<InventoryController>("InventoryController");
  registry.Register<InventoryView>("InventoryView");
  registry.Register<InventoryBar>("InventoryBar");
  registry.Register<InventoryItem>("InventoryItem");
  registry.Register<InventoryTrigger>("InventoryTrigger");
  registry.Register<InventoryDiary>("InventoryDiary");
  registry.Register<InventoryLog>("InventoryLog");
  registry.Register<PCGameMainController>("PCGameMainController");
  registry.Register<PCGameScreenController>("PCGameScreenController");
  registry.Register<PCPuzzleController>("PCPuzzleController");
  registry.Register<PCCameraManager>("PCCameraManager");
  registry.Register<PCScaleController>("PCScaleController");
  registry.Register<PCNextSceneNavigator>("PCNextSceneNavigator");
  registry.Register<PCPuzzleablePlayBlocker>("PCPuzzleablePlayBlocker");
  // This makes the menu controller nameable as a component; the methods its buttons call are a
  // separate entry in the method registry further down. A new button handler therefore needs a
  // line there as well.
  registry.Register<PCMenuController>("PCMenuController");
  RegisterHintComponents(registry, methods);
  RegisterMapComponents(registry);
  registry.Register<PCStateBgm>("PCStateBgm");
  registry.Register<PCStateHud>("PCStateHud");
  registry.Register<PCStateLocaleText>("PCStateLocaleText");
  registry.Register<PCStateNavigator>("PCStateNavigator");
  registry.Register<PCStateText>("PCStateText");
  registry.Register<PCPuzzleableSolveBlocker>("PCPuzzleableSolveBlocker");
  registry.Register<PCTaggedSolveObserver>("PCTaggedSolveObserver");
  registry.Register<PCLocaleText>("PCLocaleText");
  registry.Register<PCHintRemover>("PCHintRemover");
  registry.Register<PuzzleEntitySounds>("PuzzleEntitySounds");
  registry.Register<StoryTextController>("StoryTextController");
  registry.Register<StoryTextView>("StoryTextView");
  registry.Register<PCStoryText>("PCStoryText");

  // The game scene's buttons.
  methods.Register<PCGameMainController>("PCGameMainController", "ToMainMenu", &PCGameMainController::ToMainMenu);
  // The braced list needs one common type for its entries. std::pair's deduction turns each
  // literal into const char*, so "ShowPause" (10 chars with its terminator) and "ShowMap" (8)
  // still match, and the member pointers must share one signature too. A method with other
  // parameters or another return type cannot join this list and needs its own Register call; an
  // overloaded one would leave the pointer type undeducible.
  for (auto [name, method] : {std::pair{"ShowPause", &PCGameScreenController::ShowPause},
                              std::pair{"ShowGame", &PCGameScreenController::ShowGame},
                              std::pair{"ShowDiary", &PCGameScreenController::ShowDiary},
                              std::pair{"ShowMap", &PCGameScreenController::ShowMap},
                              std::pair{"ShowZoomNote", &PCGameScreenController::ShowZoomNote},
                              std::pair{"ShowZoomDiary", &PCGameScreenController::ShowZoomDiary},
                              std::pair{"ShowHintPuzzle", &PCGameScreenController::ShowHintPuzzle}})
    methods.Register<PCGameScreenController>("PCGameScreenController", name, method);
  // The class string here is spelled the same as in the component registration above; keep the two
  // alike when either changes.
  methods.Register<InventoryItem>("InventoryItem", "OnSelect", &InventoryItem::OnSelect);
  methods.Register<InventoryView>("InventoryView", "ShowNextInventoryBar", &InventoryView::ShowNextInventoryBar);
  methods.Register<InventoryView>("InventoryView", "ShowPrevInventoryBar", &InventoryView::ShowPrevInventoryBar);
  // Same form as the loop above, with the same demand for one signature. The three more-games
  // links have a method each, so the number is part of the name and no argument has to be passed;
  // a fourth link would need a new method and a new entry.
  for (auto [name, method] : {std::pair{"ToGame", &PCMenuController::ToGame},
                              std::pair{"EnterName", &PCMenuController::EnterName},
                              std::pair{"ResetGame", &PCMenuController::ResetGame},
                              std::pair{"OnMoreGames1", &PCMenuController::OnMoreGames1},
                              std::pair{"OnMoreGames2", &PCMenuController::OnMoreGames2},
                              std::pair{"OnMoreGames3", &PCMenuController::OnMoreGames3},
                              std::pair{"OnFacebook", &PCMenuController::OnFacebook}})
    methods.Register<PCMenuController>("PCMenuController", name, method);
  methods.Register<PCNextSceneNavigator>("PCNextSceneNavigator", "OnTap", &PCNextSceneNavigator::OnTap);
}

}  // namespace Orvane::PointClick
