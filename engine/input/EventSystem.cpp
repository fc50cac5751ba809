// Pointer routing: hit tests over the canvases' layout caches, per-kind bubbling to handlers, click
// and drag rules per pointer, touch polling, and the keyboard focus.
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Engine {
namespace {

// A target that has been destroyed, or is marked for destruction this frame, takes no more events.
SceneObject* Live(const Ref<SceneObject>& ref) {
  SceneObject* object = ref.Get();
  return object && !object->IsDestroyed() ? object : nullptr;
}

bool RefusesRaycasts(const SceneObject* object) {
  for (const auto& c : object->Components())
    if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
      if (!group->IsDestroyed() && group->IsEnabled() && !group->m_blocksRaycasts) return true;
  return false;
}

// Whether the object has a graphic that takes taps (the first enabled one decides).
bool HasTapGraphic(const SceneObject* object) {
  for (const auto& c : object->Components()) {
    auto* graphic = dynamic_cast<const Graphic*>(c.get());
    if (graphic && !graphic->IsDestroyed() && graphic->IsEnabled() && graphic->m_raycastTarget) return true;
  }
  return false;
}

// The object's rectangle in its own space, as the layout pass sized it.
Rect CachedLocalRect(const RectTransform* rect) {
  const Vec2 size = rect->CachedSize();
  return {-rect->m_pivot.x * size.x, -rect->m_pivot.y * size.y, size.x, size.y};
}

// Whether one of the object's tap-taking graphics covers the screen point, using the rectangle the
// layout pass cached (so rotation and scale of every ancestor are included).
bool TakesTapAt(const SceneObject* object, Vec2 screen) {
  const RectTransform* rect = object->GetRect();
  const Affine2& world = rect->CachedWorld();
  // A zero scale collapses the rectangle; its inverse would map every point onto the pivot.
  if (world.Determinant() == 0.0f || !HasTapGraphic(object)) return false;
  return CachedLocalRect(rect).Contains(world.Inverse().Apply(screen));
}

// Reverse drawing order: drawing is pre-order, so later children (and their subtrees) come first and
// the object itself last.
SceneObject* HitBelow(SceneObject* object, Vec2 screen) {
  if (!object->IsActiveInHierarchy() || object->IsDestroyed() || RefusesRaycasts(object)) return nullptr;
  const auto& children = object->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (SceneObject* hit = HitBelow(it->get(), screen)) return hit;
  return TakesTapAt(object, screen) ? object : nullptr;
}

// The same walk as HitBelow, gathering the areas instead of testing a point.
void CollectTapAreas(const SceneObject* object, std::vector<Rect>& out) {
  if (!object->IsActiveInHierarchy() || object->IsDestroyed() || RefusesRaycasts(object)) return;
  if (object->GetRect()->CachedWorld().Determinant() != 0.0f && HasTapGraphic(object))
    out.push_back(CachedScreenBounds(*object));
  for (const auto& child : object->Children()) CollectTapAreas(child.get(), out);
}

template <class Handler>
bool HasHandler(const SceneObject* object, PointerEventType kind) {
  for (const auto& c : object->Components()) {
    auto* handler = dynamic_cast<Handler*>(c.get());
    if (handler && c->IsActiveAndEnabled() && handler->WantsPointerEvent(kind)) return true;
  }
  return false;
}

// The object itself or its nearest ancestor with a component that takes this kind of event.
template <class Handler>
SceneObject* NearestHandler(SceneObject* from, PointerEventType kind) {
  for (SceneObject* o = from; o; o = o->GetParent())
    if (!o->IsDestroyed() && HasHandler<Handler>(o, kind)) return o;
  return nullptr;
}

SceneObject* NearestDragHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->GetParent())
    if (!o->IsDestroyed() && (HasHandler<IBeginDragHandler>(o, PointerEventType::BeginDrag) ||
                              HasHandler<IDragHandler>(o, PointerEventType::Drag)))
      return o;
  return nullptr;
}

// Calls every component of the target that takes the event. The handlers are gathered first, so one
// that adds or destroys components while handling does not disturb the others.
template <class Handler, class Call>
void Deliver(SceneObject* target, PointerEventType kind, const PointerEventData& e, Call call) {
  if (!target || target->IsDestroyed()) return;
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target->Components())
    if (dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<Handler*>(c);
    if (handler->WantsPointerEvent(kind)) call(*handler, e);
  }
}

}  // namespace

EventSystem::EventSystem(World& world) : m_world(world) {}

Rect CachedScreenBounds(const SceneObject& object) {
  const RectTransform* rect = object.GetRect();
  const Rect local = CachedLocalRect(rect);
  const Affine2& world = rect->CachedWorld();
  const Vec2 corners[4] = {world.Apply({local.x, local.y}), world.Apply({local.XMax(), local.y}),
                           world.Apply({local.XMax(), local.YMax()}), world.Apply({local.x, local.YMax()})};
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& p : corners) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<Rect> EventSystem::TapAreas(const SceneObject& object) {
  std::vector<Rect> areas;
  CollectTapAreas(&object, areas);
  return areas;
}

SceneObject* EventSystem::HitTest(Vec2 screen) const {
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder(m_world);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (SceneObject* hit = HitBelow((*it)->GetSceneObject(), screen)) return hit;
  return nullptr;
}

void EventSystem::Feed(const PointerInput& input) {
  if (input.phase == PointerInput::Phase::Down) {
    Press(input.pointerId, input.position);
    return;
  }
  // Moves of a pointer that is not pressed (a hovering mouse) and stray releases carry no events.
  auto it = m_pointers.find(input.pointerId);
  if (it == m_pointers.end() || it->second.ended) return;
  if (input.phase == PointerInput::Phase::Move)
    Move(it->second, input.pointerId, input.position);
  else
    Release(it->second, input.pointerId, input.position, input.phase == PointerInput::Phase::Cancel);
}

PointerEventData EventSystem::EventData(const PointerState& pointer, int pointerId, SceneObject* hit) const {
  PointerEventData e;
  e.pointerId = pointerId;
  e.position = pointer.position;
  e.delta = pointer.lastDelta;
  e.pressPosition = pointer.pressPosition;
  e.pressTime = pointer.pressTime;
  e.hitObject = hit;
  e.pressObject = Live(pointer.pressObject);
  e.dragging = pointer.dragging;
  return e;
}

void EventSystem::Press(int pointerId, Vec2 position) {
  auto existing = m_pointers.find(pointerId);
  if (existing != m_pointers.end() && !existing->second.ended) {
    Log::Warning("pointer " + std::to_string(pointerId) +
                 " went down again without going up; its earlier press is cancelled");
    Release(existing->second, pointerId, existing->second.position, true);
  }

  SceneObject* hit = HitTest(position);
  DropFocusUnlessOn(hit);

  PointerState& pointer = m_pointers[pointerId];
  pointer = PointerState{};
  pointer.position = pointer.pressPosition = position;
  pointer.order = m_nextOrder++;
  pointer.beganThisFrame = true;
  pointer.pressObject = hit;
  SceneObject* down = NearestHandler<IPointerDownHandler>(hit, PointerEventType::Down);
  pointer.upTarget = NearestHandler<IPointerUpHandler>(down ? down : hit, PointerEventType::Up);
  pointer.clickTarget = NearestHandler<IPointerClickHandler>(hit, PointerEventType::Click);

  Deliver<IPointerDownHandler>(down, PointerEventType::Down, EventData(pointer, pointerId, hit),
                               [](IPointerDownHandler& h, const PointerEventData& e) { h.OnPointerDown(e); });
}

void EventSystem::Move(PointerState& pointer, int pointerId, Vec2 position) {
  const Vec2 delta = position - pointer.position;
  pointer.position = position;
  pointer.lastDelta = delta;
  pointer.frameDelta += delta;
  if (delta != Vec2{}) pointer.movedThisFrame = true;

  SceneObject* hit = HitTest(position);
  if (!pointer.dragging && (position - pointer.pressPosition).Length() > m_dragThreshold) {
    // Without a drag handler no drag begins, so a sloppy tap on a plain button still clicks.
    if (SceneObject* target = NearestDragHandler(Live(pointer.pressObject))) {
      pointer.dragging = true;
      pointer.dragTarget = target;
      Deliver<IBeginDragHandler>(target, PointerEventType::BeginDrag, EventData(pointer, pointerId, hit),
                                 [](IBeginDragHandler& h, const PointerEventData& e) { h.OnBeginDrag(e); });
    }
  }
  // The move that starts a drag is also its first drag step, so no movement is lost.
  if (pointer.dragging)
    Deliver<IDragHandler>(Live(pointer.dragTarget), PointerEventType::Drag, EventData(pointer, pointerId, hit),
                          [](IDragHandler& h, const PointerEventData& e) { h.OnDrag(e); });
}

void EventSystem::Release(PointerState& pointer, int pointerId, Vec2 position, bool cancelled) {
  const Vec2 delta = position - pointer.position;
  pointer.position = position;
  pointer.lastDelta = delta;
  pointer.frameDelta += delta;

  SceneObject* hit = HitTest(position);
  const PointerEventData e = EventData(pointer, pointerId, hit);
  SceneObject* up = Live(pointer.upTarget);
  SceneObject* pressClick = Live(pointer.clickTarget);
  SceneObject* drag = pointer.dragging ? Live(pointer.dragTarget) : nullptr;
  const bool wasDragging = pointer.dragging;
  // Settled before any handler runs, so a handler that feeds this pointer again sees it released.
  pointer.ended = true;
  pointer.dragging = false;

  Deliver<IPointerUpHandler>(up, PointerEventType::Up, e,
                             [](IPointerUpHandler& h, const PointerEventData& d) { h.OnPointerUp(d); });
  if (!cancelled && !wasDragging) {
    SceneObject* clicked = NearestHandler<IPointerClickHandler>(hit, PointerEventType::Click);
    if (clicked && clicked == pressClick)
      Deliver<IPointerClickHandler>(clicked, PointerEventType::Click, e,
                                    [](IPointerClickHandler& h, const PointerEventData& d) { h.OnPointerClick(d); });
  }
  Deliver<IEndDragHandler>(drag, PointerEventType::EndDrag, e,
                           [](IEndDragHandler& h, const PointerEventData& d) { h.OnEndDrag(d); });
}

void EventSystem::Tick(float dt) {
  // A receiver hidden during the frame lets go of the focus now, so it stops editing.
  DropInactiveFocus();
  for (auto it = m_pointers.begin(); it != m_pointers.end();) {
    if (it->second.ended) {
      it = m_pointers.erase(it);
      continue;
    }
    PointerState& pointer = it->second;
    pointer.pressTime += dt;
    pointer.frameDelta = {};
    pointer.beganThisFrame = false;
    pointer.movedThisFrame = false;
    ++it;
  }
}

int EventSystem::TouchCount() const { return static_cast<int>(m_pointers.size()); }

TouchState EventSystem::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) {
    Log::Error("GetTouch: index " + std::to_string(index) + " is out of range (" + std::to_string(TouchCount()) +
               " touches)");
    return {};
  }
  std::vector<std::pair<int, const PointerState*>> touches;
  for (const auto& [id, pointer] : m_pointers) touches.emplace_back(id, &pointer);
  std::sort(touches.begin(), touches.end(),
            [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
  const auto& [id, pointer] = touches[static_cast<size_t>(index)];

  TouchState touch;
  touch.pointerId = id;
  touch.position = pointer->position;
  touch.deltaPosition = pointer->frameDelta;
  if (pointer->ended)
    touch.phase = TouchState::Phase::Ended;
  else if (pointer->beganThisFrame)
    touch.phase = TouchState::Phase::Began;
  else if (pointer->movedThisFrame)
    touch.phase = TouchState::Phase::Moved;
  else
    touch.phase = TouchState::Phase::Stationary;
  return touch;
}

ITextReceiver* EventSystem::HeldFocus() const {
  if (m_focusIsComponent) {
    const Component* c = m_focusComponent.Get();
    if (!c || c->IsDestroyed()) return nullptr;
  }
  return m_focus;
}

ITextReceiver* EventSystem::GetKeyboardFocus() const {
  ITextReceiver* held = HeldFocus();
  // A hidden or disabled receiver does not have the focus, even before it is told so.
  if (held && m_focusIsComponent && !m_focusComponent->IsActiveAndEnabled()) return nullptr;
  return held;
}

void EventSystem::SetKeyboardFocus(ITextReceiver* receiver) {
  auto* component = dynamic_cast<Component*>(receiver);
  // An inactive receiver never takes the focus: a hidden field would go on taking typing and Enter.
  if (component && (component->IsDestroyed() || !component->IsActiveAndEnabled())) {
    receiver = nullptr;
    component = nullptr;
  }
  ITextReceiver* old = HeldFocus();
  m_focus = receiver;
  m_focusComponent.Reset(component);
  m_focusIsComponent = component != nullptr;
  if (old == receiver) return;
  if (old) old->OnFocusChanged(false);
  // The old receiver may have moved the focus elsewhere while it let go.
  if (receiver && GetKeyboardFocus() == receiver) receiver->OnFocusChanged(true);
}

void EventSystem::DropInactiveFocus() {
  if (HeldFocus() && !GetKeyboardFocus()) SetKeyboardFocus(nullptr);
}

void EventSystem::DropFocusUnlessOn(SceneObject* hit) {
  DropInactiveFocus();
  if (!GetKeyboardFocus()) return;
  if (m_focusIsComponent && hit && hit->IsChildOf(m_focusComponent->GetSceneObject())) return;
  SetKeyboardFocus(nullptr);
}

void EventSystem::FeedText(const std::string& utf8) {
  DropInactiveFocus();
  if (ITextReceiver* focus = GetKeyboardFocus()) focus->OnTextInput(utf8);
}

void EventSystem::FeedKey(Key key) {
  DropInactiveFocus();
  // Escape is the back key, never typing: it ends editing and goes on to close the screen.
  if (key == Key::Escape) SetKeyboardFocus(nullptr);
  if (ITextReceiver* focus = GetKeyboardFocus()) {
    focus->OnKey(key);
    return;
  }
  // The newest listener first: the screen opened last closes first.
  bool taken = false;
  const auto ask = [key, &taken](const KeyListener& listener) { return !(taken = listener(key)); };
  m_overlayKeyListeners.ForEachNewestFirst(ask);
  if (!taken) m_keyListeners.ForEachNewestFirst(ask);
}

int EventSystem::AddKeyListener(KeyListener listener) { return m_keyListeners.Add(std::move(listener)); }

int EventSystem::AddOverlayKeyListener(KeyListener listener) { return -m_overlayKeyListeners.Add(std::move(listener)); }

bool EventSystem::RemoveKeyListener(int id) {
  return id < 0 ? m_overlayKeyListeners.Remove(-id) : m_keyListeners.Remove(id);
}

}  // namespace Engine
