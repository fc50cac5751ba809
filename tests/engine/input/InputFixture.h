// Shared by the input and button tests: a world with one 1920x1080 canvas at scale 1, boxes placed
// by their offset from the parent's centre, handler components that record what they get, and
// short calls that feed the pointer stream.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace InputTesting {

using namespace Engine;

// Supplies a world, an event system and a log of strings, so that a test reads as a gesture and
// the list of events it should cause. A test places boxes with Box, attaches Recorders with
// Record, calls Layout, and only then feeds the pointer. Events travel through the EventSystem to
// the Recorders, which write a line to the shared log and keep a copy of the event data for closer
// checks.
constexpr Vec2 kScreen{1920.0f, 1080.0f};
// Half of kScreen in each direction; the two must change together, as every offset given to the
// pointer calls is added to this.
constexpr Vec2 kCentre{960.0f, 540.0f};

// Adds nothing to Graphic, whose defaults already make a box take taps.
struct Picture : Graphic {};

inline const std::set<PointerEventType> kAllKinds{PointerEventType::Down,      PointerEventType::Up,
                                                  PointerEventType::Click,     PointerEventType::BeginDrag,
                                                  PointerEventType::Drag,      PointerEventType::EndDrag};

// Takes the kinds it is given and logs each as "object.Kind".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
  struct Event {
    PointerEventType kind;
    PointerEventData data;
  };

  // The log is borrowed, not owned, and is written only when an event arrives.
  Recorder(std::vector<std::string>* log_, std::set<PointerEventType> kinds_ = kAllKinds)
      : log(log_), kinds(std::move(kinds_)) {}

  // The class implements every handler interface, so this answer is what lets a kind pass on to an
  // ancestor. The set is read on each call, and a test may narrow it after the component is made.
  bool WantsPointerEvent(PointerEventType kind) const override { return kinds.count(kind) > 0; }
  void OnPointerDown(const PointerEventData& e) override { Record(PointerEventType::Down, e); }
  void OnPointerUp(const PointerEventData& e) override { Record(PointerEventType::Up, e); }
  void OnPointerClick(const PointerEventData& e) override { Record(PointerEventType::Click, e); }
  void OnBeginDrag(const PointerEventData& e) override { Record(PointerEventType::BeginDrag, e); }
  void OnDrag(const PointerEventData& e) override { Record(PointerEventType::Drag, e); }
  void OnEndDrag(const PointerEventData& e) override { Record(PointerEventType::EndDrag, e); }

  void Record(PointerEventType kind, const PointerEventData& e) {
    log->push_back(GetSceneObject()->GetName() + "." + PointerEventTypeName(kind));
    events.push_back({kind, e});
  }
  // Returns copies in order of arrival; take an element from the temporary result by value, not by
  // a stored pointer.
  std::vector<Event> Of(PointerEventType kind) const {
    std::vector<Event> out;
    for (const Event& e : events)
      if (e.kind == kind) out.push_back(e);
    return out;
  }

  std::vector<std::string>* log;
  std::set<PointerEventType> kinds;
  std::vector<Event> events;
};

struct InputWorld : ::testing::Test {
  World world;
  EventSystem events{world};
  // Members are destroyed in reverse order, so the log goes before the world; a component must not
  // write to it while being destroyed.
  std::vector<std::string> log;
  SceneObject* canvas = nullptr;

  void SetUp() override {
    canvas = world.CreateObject("canvas");
    canvas->AddComponent<Canvas>();
  }

  // A box centred `offset` from its parent's centre, with a picture unless told otherwise.
  SceneObject* Box(SceneObject* parent, const std::string& name, Vec2 offset, Vec2 size = {100, 100},
                   bool withPicture = true) {
    SceneObject* o = world.CreateObject(name, parent);
    o->GetRect()->m_anchoredPosition = offset;
    o->GetRect()->m_sizeDelta = size;
    // Without a picture the box is a pure holder: it cannot be hit itself, but it still receives
    // events that bubble up from its children.
    if (withPicture) o->AddComponent<Picture>();
    return o;
  }
  Recorder* Record(SceneObject* o, std::set<PointerEventType> kinds = kAllKinds) {
    return o->AddComponent<Recorder>(&log, std::move(kinds));
  }
  // Call this again after changing the tree, so that later pointer calls meet current rectangles.
  void Layout() { LayoutWorld(world, kScreen); }

  // Pointer calls take offsets from the centre of the screen.
  void Feed(PointerInput::Phase phase, Vec2 offset, int pointer) { events.Feed({phase, pointer, kCentre + offset}); }
  void Down(Vec2 offset, int pointer = 0) { Feed(PointerInput::Phase::Down, offset, pointer); }
  void MoveTo(Vec2 offset, int pointer = 0) { Feed(PointerInput::Phase::Move, offset, pointer); }
  void Up(Vec2 offset, int pointer = 0) { Feed(PointerInput::Phase::Up, offset, pointer); }
  void Cancel(Vec2 offset, int pointer = 0) { Feed(PointerInput::Phase::Cancel, offset, pointer); }
  // No Tick falls between the two calls, so the press lasts no time at all.
  void Tap(Vec2 offset, int pointer = 0) {
    Down(offset, pointer);
    Up(offset, pointer);
  }
  // Asks for the hit directly, without feeding the pointer stream or changing any press.
  SceneObject* HitAt(Vec2 offset) const { return events.HitTest(kCentre + offset); }
};

}  // namespace InputTesting
