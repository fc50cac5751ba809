// Slider values, listeners, pointer input and the placement of the fill and the handle.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasConversions.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::ClampToRange(float value) const {
  // std::clamp needs its bounds in order, and the minimum may be authored above the maximum; a
  // range of 10 to 0 clamps into 0 to 10.
  return std::clamp(value, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
}

// Returns true only when the stored value changed.
bool Slider::Set(float value, bool notify) {
  // NaN would pass through the clamp and differ from every stored value, so it is refused before
  // either.
  if (std::isnan(value)) {
    Log::Error("slider " + (GetSceneObject() ? GetSceneObject()->ToString() : std::string()) +
               " was given a value that is not a number; it stays at " + std::to_string(m_value));
    return false;
  }
  // Clamped before the comparison, so pushing past the end of the range does not notify again: at
  // 1 of 0 to 1, a value of 1.5 becomes 1 and nothing happens.
  value = ClampToRange(value);
  if (value == m_value) return false;
  m_value = value;
  // Done before the listeners run, so they find the fill and handle already at the new value. If a
  // listener sets the slider again, the ones after it receive the newer value.
  UpdateVisuals();
  if (notify) {
    // A copy, because a listener may add or remove listeners.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners)
      if (listener) listener(m_value);
  }
  return true;
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::GetNormalizedValue() const {
  const float range = m_maxValue - m_minValue;
  if (range == 0.0f) return 0.0f;
  // Works for a reversed range too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
  return std::clamp((m_value - m_minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(t, 0.0f, 1.0f));
}

int Slider::AddListener(std::function<void(float)> listener) {
  // Ids keep counting up and are not reused after a removal, so an old id does not remove a later
  // listener.
  const int id = m_nextListenerId++;
  m_listeners.emplace_back(id, std::move(listener));
  return id;
}

bool Slider::RemoveListener(int id) {
  const auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [id](const auto& l) { return l.first == id; });
  if (it == m_listeners.end()) return false;
  m_listeners.erase(it);
  return true;
}

bool Slider::IsInteractable() const {
  return m_interactable && (!GetSceneObject() || GroupsAreInteractable(*GetSceneObject()));
}

RectTransform* Slider::GetTrackRect() const {
  if (m_handleRect && m_handleRect->GetParentRect()) return m_handleRect->GetParentRect();
  if (m_fillRect && m_fillRect->GetParentRect()) return m_fillRect->GetParentRect();
  return GetSceneObject() ? GetSceneObject()->GetRect() : nullptr;
}

void Slider::OnCreated() {
  // An authored value outside the range is brought into it.
  if (!std::isnan(m_value)) m_value = ClampToRange(m_value);
  UpdateVisuals();
}

// Only the anchors are written, so authored sizes and offsets remain. At t = 0.3 horizontally the
// fill spans 0 to 0.3, while both handle anchors sit at 0.3 and its width stays its own
// m_sizeDelta.
void Slider::UpdateVisuals() {
  const int axis = m_axis == SliderAxis::Horizontal ? 0 : 1;
  const float t = GetNormalizedValue();
  auto along = [axis](Vec2& v) -> float& { return axis == 0 ? v.x : v.y; };
  if (m_fillRect) {
    m_fillRect->m_anchorMin = {0.0f, 0.0f};
    m_fillRect->m_anchorMax = {1.0f, 1.0f};
    along(m_fillRect->m_anchorMax) = t;
  }
  if (m_handleRect) {
    m_handleRect->m_anchorMin = {0.0f, 0.0f};
    m_handleRect->m_anchorMax = {1.0f, 1.0f};
    along(m_handleRect->m_anchorMin) = t;
    along(m_handleRect->m_anchorMax) = t;
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  const RectTransform* track = GetTrackRect();
  if (!track) return;
  const Rect r = track->GetLocalRect();
  const Vec2 local = track->ScreenToLocal(screen);
  const bool horizontal = m_axis == SliderAxis::Horizontal;
  const float extent = horizontal ? r.width : r.height;
  if (extent <= 0.0f) return;
  // Local coordinates start at the track's pivot, so the rectangle's start is subtracted. On a
  // track 200 wide with a centred pivot, local x = -40 is 60 from the start, or 0.3 without a grab
  // offset.
  const float position = (horizontal ? local.x - r.x : local.y - r.y) - m_grabOffset;
  SetNormalizedValue(position / extent);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  if (!IsInteractable()) return;
  // Cleared on each accepted press, so a press beside the handle brings the value to the pointer
  // itself.
  m_grabOffset = 0.0f;
  const RectTransform* track = GetTrackRect();
  if (track && m_handleRect && m_handleRect->ContainsScreenPoint(e.position)) {
    const Vec2 handleCentre = m_handleRect->GetWorldMatrix().Apply(m_handleRect->GetLocalRect().Center());
    // Both points are taken into track space, the units SetFromPointer subtracts in. Grabbed 5
    // units right of its centre, the handle keeps that distance while dragged.
    const Vec2 offset = track->ScreenToLocal(e.position) - track->ScreenToLocal(handleCentre);
    m_grabOffset = m_axis == SliderAxis::Horizontal ? offset.x : offset.y;
  }
  SetFromPointer(e.position);
}

void Slider::OnBeginDrag(const PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  // The offset from the press still applies here. Interactability is asked again at each event, so
  // a slider disabled during a drag stops following the pointer.
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace Engine
