// A shared opacity over an object and everything below it, which can also refuse input.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup : public Component {
 public:
  float m_alpha = 1.0f;
  // When false, buttons and other widgets below do not react (they still block taps).
  bool m_interactable = true;
  // When false, taps pass through everything below to whatever lies beneath.
  bool m_blocksRaycasts = true;
  // Set while the group fades out and what it shows no longer matters frame by frame (a place
  // being left): the renderer may keep drawing it as it was when the fade began. Not saved.
  bool m_holdStill = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("alpha", &CanvasGroup::m_alpha);
    f.Field("interactable", &CanvasGroup::m_interactable);
    f.Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts);
  }
};

}  // namespace Engine
