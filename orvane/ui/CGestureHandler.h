// Turns the engine's pointer events on one object into taps, swipes and presses with plain
// callbacks. Taps are the engine's clicks, swipes its drags (past the drag threshold), presses its
// pointer down and up; the owner feeds press time with UpdateHandler every frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/ui/SwipeEventData.h"

namespace Engine {
class EventTrigger;
class SceneObject;
}  // namespace Engine

namespace Orvane::UI {

using OnTap = std::function<void()>;
using OnStartSwipe = std::function<void(const SwipeEventData&)>;
using OnSwiping = std::function<void(const SwipeEventData&)>;
using OnEndSwipe = std::function<void(const SwipeEventData&)>;
using OnStartPress = std::function<void()>;
using OnPressing = std::function<void(float dt)>;
using OnEndPress = std::function<void(float totalPressTime)>;

// Each slot may hold several functions, called in the order they were added.
template <class Fn>
using Listeners = std::vector<Fn>;

class CGestureHandler {
 public:
  // An empty handler reports nothing; components hold one until they know their object.
  CGestureHandler() = default;
  // Takes the object's event trigger, adding one when it has none. Nothing is reported until a
  // Set... call registers for the events.
  explicit CGestureHandler(Engine::SceneObject* obj);
  // A handler owns its callbacks alone: a copy could keep them (and the owner they point into)
  // alive after the owner is gone. A moved-from handler is left empty but usable; a handler moved
  // over lets go of its own registrations, which then fall silent.
  CGestureHandler(const CGestureHandler&) = delete;
  CGestureHandler& operator=(const CGestureHandler&) = delete;
  CGestureHandler(CGestureHandler&& other);
  CGestureHandler& operator=(CGestureHandler&& other);
  ~CGestureHandler() = default;

  // Registrations go to the object's trigger, which keeps one entry per event kind: a kind that
  // already has an entry (from this handler, another one or authored data) keeps it, so a second
  // handler on the same object gets nothing for that kind.
  void SetTappable();
  void SetDraggable();
  void SetPressable();

  // Call every frame; while the pointer is down it adds dt to the press time and tells the pressing
  // callbacks.
  void UpdateHandler(float dt);

  // Reading gives the slot; writing replaces what was there.
  Listeners<OnTap>& OnTapListeners() { return m_state->onTap; }
  Listeners<OnStartSwipe>& OnStartSwipeListeners() { return m_state->onStartSwipe; }
  Listeners<OnSwiping>& OnSwipingListeners() { return m_state->onSwiping; }
  Listeners<OnEndSwipe>& OnEndSwipeListeners() { return m_state->onEndSwipe; }
  Listeners<OnStartPress>& OnStartPressListeners() { return m_state->onStartPress; }
  Listeners<OnPressing>& OnPressingListeners() { return m_state->onPressing; }
  Listeners<OnEndPress>& OnEndPressListeners() { return m_state->onEndPress; }

  bool IsSwiping() const { return m_state && m_state->isSwiping; }
  bool IsDown() const { return m_state && m_state->onDown; }
  float PressTime() const { return m_state ? m_state->pressTime : 0.0f; }
  Engine::EventTrigger* EventTrigger() const { return m_eventTrigger.Get(); }

 private:
  // The trigger outlives the handler when the owning component is destroyed before its object, so
  // its callbacks hold this state weakly and fall silent once the handler is gone.
  struct State {
    bool isSwiping = false;
    bool onDown = false;
    float pressTime = 0.0f;
    Listeners<OnTap> onTap;
    Listeners<OnStartSwipe> onStartSwipe;
    Listeners<OnSwiping> onSwiping;
    Listeners<OnEndSwipe> onEndSwipe;
    Listeners<OnStartPress> onStartPress;
    Listeners<OnPressing> onPressing;
    Listeners<OnEndPress> onEndPress;
  };

  Engine::Ref<Engine::EventTrigger> m_eventTrigger;
  std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The short form for a tap only.
class CTapHandler {
 public:
  CTapHandler() = default;
  CTapHandler(Engine::SceneObject* go, OnTap listener);

  const Listeners<OnTap>& OnTapListeners() { return m_gesture.OnTapListeners(); }
  // Adds to the tap callbacks (it does not replace them).
  void AddOnTapListener(OnTap listener) { m_gesture.OnTapListeners().push_back(std::move(listener)); }

  CGestureHandler& Gesture() { return m_gesture; }

 private:
  CGestureHandler m_gesture;
};

}  // namespace Orvane::UI
