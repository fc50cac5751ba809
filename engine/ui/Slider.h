// A slider: a value between a minimum and a maximum, shown by a fill and a handle that stretch or
// move along a track, and set by pressing or dragging on the track.
//
// The track is the handle's parent rectangle (or the fill's parent, or the slider's own rectangle);
// the fill is stretched from the track's start to the value, the handle is anchored at the value.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace Engine {

class RectTransform;

enum class SliderAxis { Horizontal, Vertical };

class Slider : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
 public:
  bool m_interactable = true;
  float m_minValue = 0.0f;
  float m_maxValue = 1.0f;
  float m_value = 0.0f;
  SliderAxis m_axis = SliderAxis::Horizontal;  // horizontal grows to the right, vertical upwards
  RectTransform* m_fillRect = nullptr;
  RectTransform* m_handleRect = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("interactable", &Slider::m_interactable);
    f.Field("minValue", &Slider::m_minValue);
    f.Field("maxValue", &Slider::m_maxValue);
    f.Field("value", &Slider::m_value);
    f.Field("axis", &Slider::m_axis);
    f.Field("fillRect", &Slider::m_fillRect);
    f.Field("handleRect", &Slider::m_handleRect);
  }

  float GetValue() const { return m_value; }
  // Clamps into the range and tells the listeners when the value changed.
  void SetValue(float value);
  // Clamps into the range and tells nobody.
  void SetValueWithoutNotify(float value);
  // The value as a fraction of the range (0 when the range is empty).
  float GetNormalizedValue() const;
  void SetNormalizedValue(float t);

  // Adds a listener called with the new value on every change; returns its id.
  int AddListener(std::function<void(float)> listener);
  bool RemoveListener(int id);
  void RemoveAllListeners() { m_listeners.clear(); }

  // The slider's own flag and the interactable flag of every enabled group on its object and above.
  bool IsInteractable() const;
  // The rectangle whose extent along the axis maps to the range.
  RectTransform* GetTrackRect() const;
  // Places the fill and the handle for the current value.
  void UpdateVisuals();

  void OnCreated() override;
  void OnUpdate(float) override { UpdateVisuals(); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  bool Set(float value, bool notify);
  void SetFromPointer(Vec2 screen);
  float ClampToRange(float value) const;

  std::vector<std::pair<int, std::function<void(float)>>> m_listeners;
  int m_nextListenerId = 1;
  // Where on the handle it was grabbed, along the axis in track units, so it does not jump.
  float m_grabOffset = 0.0f;
};

}  // namespace Engine
