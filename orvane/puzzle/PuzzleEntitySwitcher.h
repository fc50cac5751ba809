// A tappable object inside an entity (an arrow, a drawer, a door) that asks the container to show
// another entity, guarded by the puzzleable it lies below (if any).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "orvane/puzzle/CPuzzleNavigator.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/SwitchPuzzleEntityEv.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class PuzzleEntitySwitcher : public Engine::Component, public IPuzzleableVariant, public IPuzzleEntityListener {
 public:
  // Authored: the entity to switch to.
  SwitchPuzzleEntityEv m_event;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_event", &PuzzleEntitySwitcher::m_event);
  }

  // Builds the navigator and makes the object tappable (during the entity's initialisation, before
  // any puzzleable).
  void InitObserver(IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) override;
  // Only when the switcher lies below a puzzleable: that puzzleable guards the way.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float) override {}

  // Below an unsolved puzzleable, makes it show its unsolved state; otherwise, unless the entity is
  // busy, broadcasts the switch request.
  void OnTap();

  CPuzzleNavigator<SwitchPuzzleEntityEv>* Navigator() const { return m_navigator.get(); }

 private:
  std::unique_ptr<CPuzzleNavigator<SwitchPuzzleEntityEv>> m_navigator;
  IPuzzleableCore* m_puzzleable = nullptr;  // kept should the variant start before the navigator exists
  UI::CGestureHandler m_tapHandler;
};

}  // namespace Orvane::Puzzle
