// A tappable object inside an entity that sends a navigation event through the entity (to show
// another entity, to go to another place...), guarded by the puzzleable it lies below, if any.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "orvane/puzzle/CPuzzleNavigator.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

template <class T>
class PuzzleTapNavigator : public Engine::Component, public IPuzzleableVariant, public IPuzzleEntityListener {
 public:
  // Authored: the event to send.
  T m_event;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_event", &PuzzleTapNavigator::m_event);
  }

  // Builds the navigator and makes the object tappable (during the entity's initialisation, before
  // any puzzleable).
  void InitObserver(IPuzzleEntity& puzzleEntity, Core::ISceneStarter&) override {
    m_navigator = std::make_unique<CPuzzleNavigator<T>>(m_event, puzzleEntity);
    if (m_puzzleable) m_navigator->SetPuzzleable(m_puzzleable);
    m_tapHandler = UI::CGestureHandler(GetSceneObject());
    m_tapHandler.SetTappable();
    m_tapHandler.OnTapListeners().push_back([this] { OnTap(); });
  }
  // Only when the object lies below a puzzleable: that puzzleable guards the way.
  void StartVariant(Core::ISceneStarter&, IPuzzleableCore& puzzleable) override {
    m_puzzleable = &puzzleable;
    if (m_navigator) m_navigator->SetPuzzleable(&puzzleable);
  }
  void UpdateVariant(float) override {}

  // Below an unsolved puzzleable, makes it show its unsolved state; otherwise, unless the entity is
  // busy, broadcasts the event.
  void OnTap() {
    if (m_navigator) m_navigator->Navigate();
  }

  CPuzzleNavigator<T>* Navigator() const { return m_navigator.get(); }

 private:
  std::unique_ptr<CPuzzleNavigator<T>> m_navigator;
  IPuzzleableCore* m_puzzleable = nullptr;  // kept should the variant start before the navigator exists
  UI::CGestureHandler m_tapHandler;
};

}  // namespace Orvane::Puzzle
