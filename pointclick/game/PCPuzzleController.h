// The scene flow: builds the puzzle entities of the current place into one of two containers and
// moves the player to another place with a cross-fade, the old container fading out while the new
// one, already built, fades in on top. Saves before and after the current place changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/core/IObserver.h"
#include "orvane/puzzle/PuzzleEntityContainer.h"
#include "orvane/puzzle/WillShowPuzzleEntityEv.h"
#include "orvane/tween/CTweenChainer.h"
#include "pointclick/game/ISubGameController.h"
#include "pointclick/game/NextSceneEv.h"

namespace Orvane::Puzzle {
class Puzzleable;
}
namespace Orvane::Serialization {
class GamePersisters;
}

namespace Orvane::PointClick {

class InventoryController;
class MapPersister;
class PCProgressPersister;
class PCScenePersister;

class PCPuzzleController : public Engine::Component,
                           public ISubGameController,
                           public Core::IObserver<NextSceneEv>,
                           public Core::IObserver<Puzzle::WillShowPuzzleEntityEv> {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_puzzleTemplatePath", &PCPuzzleController::m_puzzleTemplatePath);
    f.Field("m_puzzleContainers", &PCPuzzleController::m_puzzleContainers);
  }

  // The resource folder of the entity templates.
  std::string m_puzzleTemplatePath;
  // Exactly two, taking turns.
  std::vector<Puzzle::PuzzleEntityContainer*> m_puzzleContainers;

  // Sets both containers up, fetches the records and the inventory, builds the current place into
  // the first container and fades it in. Without two containers or the place records it logs the
  // problem and builds nothing.
  void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) override;
  void UpdateSubGameController(float dt) override;
  // Starts the persisters and records directly, for a scene flow outside a main controller.
  void Start(Core::ISceneStarter& sceneStarter, Serialization::GamePersisters* persisters,
             InventoryController* inventory);

  // A place change is under way (its fades play, or the place left is not yet emptied), or a
  // container cannot be acted on (switching, or its shown entity busy).
  bool IsBusy() const;
  // Moves to another place. False, and nothing changes, while a move is under way or when the id
  // names no place (logged).
  bool SetNextScene(const std::string& sceneId);

  // Saves every record, together: a puzzle in its solving phase (its last needed step taken, every
  // condition met) has already taken what it needed (an item used up), so it is written as solved,
  // and goes on with its solving after. A puzzle merely busy (a piece moving while other items are
  // still needed) is written as it is. Every save of the game goes through here: on a move, on the
  // way to the title and when the app leaves.
  void SaveConsistently();
  // In its solving phase: busy, and every solve condition met.
  static bool IsSolving(const Puzzle::Puzzleable& puzzleable);

  void ReceiveMessage(NextSceneEv ev) override;
  void ReceiveMessage(Puzzle::WillShowPuzzleEntityEv ev) override;

  int CurrentContainerIndex() const { return m_curPuzzleParent; }
  Puzzle::PuzzleEntityContainer* CurrentContainer() const;
  Puzzle::PuzzleEntityContainer* OtherContainer() const;
  bool ShouldFlush() const { return m_shouldFlush; }
  const Tween::CTweenChainer& Tweener() const { return m_tweener; }

 private:
  bool HasContainers() const;
  // From a move until the container left is emptied.
  bool IsMoving() const;
  void PopulatePuzzles();
  void SaveAll();
  // Draws the running cross-fade the cheap way round; see SetNextScene.
  void HoldCrossFade();

  Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
  Serialization::GamePersisters* m_persisters = nullptr;
  PCScenePersister* m_scenePersister = nullptr;
  PCProgressPersister* m_progressPersister = nullptr;
  MapPersister* m_mapPersister = nullptr;  // optional: without a map nothing is recorded
  InventoryController* m_inventoryController = nullptr;
  int m_curPuzzleParent = 0;
  bool m_shouldFlush = false;
  bool m_started = false;
  // During a cross-fade: the place arriving, whose show tween sets the pace, and the one left.
  Engine::Ref<Engine::SceneObject> m_fadingIn;
  Engine::Ref<Engine::SceneObject> m_fadingOut;
};

}  // namespace Orvane::PointClick
