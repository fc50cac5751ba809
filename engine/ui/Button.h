// A tappable button: on click it fires its authored bindings and code listeners, while it and every
// group above it accept input; while held it shrinks a little.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/content/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace Engine {

class Button : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool m_interactable = true;
  std::vector<Binding> m_onClick;
  // The pressed look: the object's scale is multiplied by this while a pointer holds it (1: none).
  float m_pressedScale = 0.95f;

  template <class F>
  static void Describe(F& f) {
    f.Field("interactable", &Button::m_interactable);
    f.Field("onClick", &Button::m_onClick);
    f.Field("pressedScale", &Button::m_pressedScale);
  }

  // Adds a code listener called on every click after the authored bindings; returns its id.
  int AddListener(std::function<void()> listener);
  // Removes a listener by id; false when there is none with that id.
  bool RemoveListener(int id);

  // The button's own flag and the interactable flag of every enabled group on its object and above.
  bool IsInteractable() const;

  void OnPointerClick(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 private:
  std::vector<std::pair<int, std::function<void()>>> m_listeners;
  int m_nextListenerId = 1;
  int m_heldPointers = 0;  // several fingers may hold the button at once
  Vec2 m_restScale{1.0f, 1.0f};
};

}  // namespace Engine
