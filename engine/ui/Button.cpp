// Button clicks, the interactable rule over groups, and the pressed look.
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

int Button::AddListener(std::function<void()> listener) {
  const int id = m_nextListenerId++;
  m_listeners.emplace_back(id, std::move(listener));
  return id;
}

bool Button::RemoveListener(int id) {
  const auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [id](const auto& l) { return l.first == id; });
  if (it == m_listeners.end()) return false;
  m_listeners.erase(it);
  return true;
}

bool Button::IsInteractable() const {
  if (!m_interactable) return false;
  for (const SceneObject* o = GetSceneObject(); o; o = o->GetParent())
    for (const auto& c : o->Components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
        if (!group->IsDestroyed() && group->IsEnabled() && !group->m_interactable) return false;
  return true;
}

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  // Copies, because a listener may add or remove listeners (or itself).
  const std::vector<Binding> bindings = m_onClick;
  const auto listeners = m_listeners;
  InvokeAll(bindings);
  for (const auto& [id, listener] : listeners)
    if (listener) listener();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  RectTransform* rect = GetSceneObject()->GetRect();
  if (m_heldPointers++ == 0) {
    m_restScale = rect->GetLocalScale();
    rect->SetLocalScale(m_restScale * m_pressedScale);
  }
}

void Button::OnPointerUp(const PointerEventData&) {
  // Released whatever the interactable state now, so a button never stays shrunk.
  if (m_heldPointers == 0) return;
  if (--m_heldPointers == 0) GetSceneObject()->GetRect()->SetLocalScale(m_restScale);
}

}  // namespace Engine
