// Pointer events and the interfaces that receive them. Mouse and touch are one pointer stream; the
// mouse is pointer 0, the same id as the first touch. Positions are screen pixels with y up.
//
// Each event kind goes to the nearest object, from the object hit up through its ancestors, that has
// a component handling that kind, so a tap on a child picture reaches its parent's handler while a
// drag can still reach a scrolling grandparent.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // now
  Vec2 delta;          // movement since the previous event of this pointer
  Vec2 pressPosition;  // where the pointer went down
  float pressTime = 0.0f;         // seconds since it went down
  SceneObject* hitObject = nullptr;    // the object under the pointer now (may be null)
  SceneObject* pressObject = nullptr;  // the object hit when the pointer went down
  bool dragging = false;
};

// A receiver may decline some kinds (an event trigger handles only the kinds it has entries for);
// declined kinds keep bubbling upwards.
class IPointerReceiver {
 public:
  virtual ~IPointerReceiver() = default;
  virtual bool WantsPointerEvent(PointerEventType) const { return true; }
};

class IPointerDownHandler : public virtual IPointerReceiver {
 public:
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IPointerReceiver {
 public:
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IPointerReceiver {
 public:
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IPointerReceiver {
 public:
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler : public virtual IPointerReceiver {
 public:
  virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IPointerReceiver {
 public:
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

// Keys the engine reports by name.
enum class Key { Backspace, Enter, Escape, Left, Right, Up, Down, Delete, Home, End, Tab, Other };

// The component that has the keyboard focus receives typed text (UTF-8) and keys.
class ITextReceiver {
 public:
  virtual ~ITextReceiver() = default;
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusChanged(bool /*focused*/) {}
};

}  // namespace Engine
