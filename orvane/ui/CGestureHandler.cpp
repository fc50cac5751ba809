// Gestures over the object's event trigger. The trigger's entries hold the handler's state weakly,
// so they fall silent once the handler is gone.
#include "orvane/ui/CGestureHandler.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/input/EventTrigger.h"

namespace Orvane::UI {

namespace {

// Copies the slot first, so a callback that edits the slot does not disturb this round.
template <class Fn, class... Args>
void Call(const Listeners<Fn>& slot, Args... args) {
  if (slot.empty()) return;
  // A function added during the round is first called next time, and one removed still runs this
  // time.
  const Listeners<Fn> copy = slot;
  for (const Fn& fn : copy)
    if (fn) fn(args...);
}

// A slot counts as holding something only when one of its functions is set.
template <class Fn>
bool HoldsAny(const Listeners<Fn>& slot) {
  for (const Fn& fn : slot)
    if (fn) return true;
  return false;
}

SwipeEventData ToSwipe(const Engine::PointerEventData& e) { return SwipeEventData{e.delta, e.position, e.pressPosition}; }

}  // namespace

CGestureHandler::CGestureHandler(Engine::SceneObject* obj) {
  // With no object the trigger stays unset, and the Set... calls then return without registering.
  if (!obj) return;
  Engine::EventTrigger* trigger = obj->GetComponent<Engine::EventTrigger>();
  if (!trigger) trigger = obj->AddComponent<Engine::EventTrigger>();
  m_eventTrigger.Reset(trigger);
}

// The state moves as a whole, so entries already registered keep reporting to the new owner. The
// other handler gets a fresh state because its listener slots are reached without a null test.
CGestureHandler::CGestureHandler(CGestureHandler&& other)
    : m_eventTrigger(std::exchange(other.m_eventTrigger, {})),
      m_state(std::exchange(other.m_state, std::make_shared<State>())) {}

CGestureHandler& CGestureHandler::operator=(CGestureHandler&& other) {
  if (this == &other) return *this;
  m_eventTrigger = std::exchange(other.m_eventTrigger, {});
  m_state = std::exchange(other.m_state, std::make_shared<State>());
  return *this;
}

void CGestureHandler::SetTappable() {
  Engine::EventTrigger* trigger = m_eventTrigger.Get();
  if (!trigger) return;
  // The slot is read at the click, so callbacks may be added after registering, as CTapHandler
  // does.
  std::weak_ptr<State> weak = m_state;
  trigger->AddEntry(Engine::PointerEventType::Click, [weak](const Engine::PointerEventData&) {
    auto s = weak.lock();
    // A click that arrives before the drag has ended belongs to the swipe and is not a tap.
    if (!s || s->isSwiping) return;
    Call(s->onTap);
  });
}

void CGestureHandler::SetDraggable() {
  Engine::EventTrigger* trigger = m_eventTrigger.Get();
  if (!trigger) return;
  std::weak_ptr<State> weak = m_state;
  trigger->AddEntry(Engine::PointerEventType::BeginDrag, [weak](const Engine::PointerEventData& e) {
    auto s = weak.lock();
    if (!s) return;
    // Set before the callbacks here and cleared after them in EndDrag, so IsSwiping() is true
    // inside both. The locked pointer keeps the state alive even if a callback destroys the
    // handler.
    s->isSwiping = true;
    Call(s->onStartSwipe, ToSwipe(e));
  });
  trigger->AddEntry(Engine::PointerEventType::Drag, [weak](const Engine::PointerEventData& e) {
    if (auto s = weak.lock()) Call(s->onSwiping, ToSwipe(e));
  });
  trigger->AddEntry(Engine::PointerEventType::EndDrag, [weak](const Engine::PointerEventData& e) {
    auto s = weak.lock();
    if (!s) return;
    Call(s->onEndSwipe, ToSwipe(e));
    s->isSwiping = false;
  });
}

void CGestureHandler::SetPressable() {
  Engine::EventTrigger* trigger = m_eventTrigger.Get();
  if (!trigger) return;
  std::weak_ptr<State> weak = m_state;
  trigger->AddEntry(Engine::PointerEventType::Up, [weak](const Engine::PointerEventData&) {
    auto s = weak.lock();
    if (!s) return;
    s->onDown = false;
    // Without end-press callbacks the held time keeps adding up over later presses.
    if (!HoldsAny(s->onEndPress)) return;
    // Taken and zeroed before the callbacks run, so inside them PressTime() already reads 0 and
    // the argument carries the time.
    const float total = s->pressTime;
    s->pressTime = 0.0f;
    Call(s->onEndPress, total);
  });
  trigger->AddEntry(Engine::PointerEventType::Down, [weak](const Engine::PointerEventData&) {
    auto s = weak.lock();
    if (!s) return;
    s->onDown = true;
    Call(s->onStartPress);
  });
}

void CGestureHandler::UpdateHandler(float dt) {
  if (!m_state->onDown) return;
  m_state->pressTime += dt;
  Call(m_state->onPressing, dt);
}

CTapHandler::CTapHandler(Engine::SceneObject* go, OnTap listener) : m_gesture(go) {
  m_gesture.SetTappable();
  m_gesture.OnTapListeners().push_back(std::move(listener));
}

}  // namespace Orvane::UI
