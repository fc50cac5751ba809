// Routes the pointer stream and the keyboard to components: hit tests, per-kind bubbling, clicks,
// drags with a threshold, several pointers at once, polling of the first touch, and keyboard focus.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace Engine {

class World;
class SceneObject;
class Canvas;

// One raw pointer change reported by a back end or a replay.
struct PointerInput {
  enum class Phase { Down, Move, Up, Cancel };
  Phase phase = Phase::Move;
  int pointerId = 0;
  Vec2 position;  // screen pixels, y up
};

// A touch as seen by polling.
struct TouchState {
  int pointerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

// The screen bounds (pixels, y up) of an object's rectangle as the layout pass last cached it.
Rect CachedScreenBounds(const SceneObject& object);

class EventSystem {
 public:
  explicit EventSystem(World& world);

  // Movement below this many pixels from the press point is not yet a drag.
  float m_dragThreshold = 10.0f;

  // Feeds one pointer change: hit test, then down/up/click/drag events to the handlers. The world's
  // layout caches must be current (the application lays out before it feeds input).
  void Feed(const PointerInput& input);
  // Advances press times and ends the "just ended" state of touches; once a frame.
  void Tick(float dt);

  // The topmost object that takes taps under a screen point, or null.
  SceneObject* HitTest(Vec2 screen) const;
  // The screen bounds of every rectangle through which a tap can reach the object: its own and those
  // of the objects below it that take taps, as HitTest sees them (so none when it is inactive, its
  // scale is zero or a group refuses taps). A rotated rectangle gives its bounds.
  static std::vector<Rect> TapAreas(const SceneObject& object);

  // Polling, in the manner of a touch screen; the mouse is touch 0.
  int TouchCount() const;
  // The i-th current touch (in the order they went down); includes a touch that ended this frame.
  TouchState GetTouch(int index) const;

  // Keyboard: the focused receiver gets typed text and keys. A component receiver holds the focus
  // only while it is active and enabled: one that is hidden, disabled or destroyed is refused, and
  // loses the focus (told through OnFocusChanged) at the next tick, text or key.
  void SetKeyboardFocus(ITextReceiver* receiver);
  // The focused receiver, or null (also while a focused component is inactive or once destroyed).
  ITextReceiver* GetKeyboardFocus() const;
  void FeedText(const std::string& utf8);
  // A key goes to the focused receiver; with no focus, to the key listeners, the newest first,
  // until one takes it (returns true). Escape, the phone's back key, closes screens this way: it
  // first takes the focus from a field being edited.
  void FeedKey(Key key);
  using KeyListener = std::function<bool(Key)>;
  int AddKeyListener(KeyListener listener);
  // A listener over every screen (an alert window): asked before the others whenever it was added,
  // so a scene loaded under it does not take the key from it. Its ids are negative.
  int AddOverlayKeyListener(KeyListener listener);
  bool RemoveKeyListener(int id);

 private:
  struct PointerState {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 lastDelta;   // since the previous event of this pointer
    Vec2 frameDelta;  // since the last Tick, for polling
    float pressTime = 0.0f;
    Ref<SceneObject> pressObject;
    Ref<SceneObject> upTarget;     // fixed at press: the nearest up handler from the object that got "down"
    Ref<SceneObject> clickTarget;  // the object that would take the click
    Ref<SceneObject> dragTarget;   // fixed at begin drag
    bool dragging = false;
    bool ended = false;
    bool beganThisFrame = false;
    bool movedThisFrame = false;
    long order = 0;
  };

  void Press(int pointerId, Vec2 position);
  void Move(PointerState& pointer, int pointerId, Vec2 position);
  void Release(PointerState& pointer, int pointerId, Vec2 position, bool cancelled);
  PointerEventData EventData(const PointerState& pointer, int pointerId, SceneObject* hit) const;
  // The receiver last given the focus, active or not; null once a focused component is destroyed.
  ITextReceiver* HeldFocus() const;
  // Takes the focus from a receiver that is no longer active, telling it.
  void DropInactiveFocus();
  // Drops the focus unless a press lands on the focused receiver's object or below it.
  void DropFocusUnlessOn(SceneObject* hit);

  World& m_world;
  std::map<int, PointerState> m_pointers;
  long m_nextOrder = 0;
  ITextReceiver* m_focus = nullptr;
  Ref<Component> m_focusComponent;  // the focused receiver as a component, to notice its destruction
  bool m_focusIsComponent = false;
  ListenerList<bool(Key)> m_keyListeners;
  ListenerList<bool(Key)> m_overlayKeyListeners;
};

}  // namespace Engine
