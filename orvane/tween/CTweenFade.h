// Fades an element's opacity (a picture's or label's alpha, or a group's common opacity) through a
// list of steps; optionally it first flips the opacity to the far side of where the fade goes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/tween/CTweenBase.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/FadeData.h"
#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/TargetType.h"

namespace Orvane::Tween {

// Target types: Image, Group, Text. Constructors without an id use the object's name.
class CTweenFade final : public CTweenBase<TweenFadeData> {
 public:
  // One linear To step, no delay.
  CTweenFade(Engine::SceneObject* go, float alpha, float duration, TargetType type, bool shouldFlipOnStart = false);
  CTweenFade(Engine::SceneObject* go, float alpha, float duration, float delay, Easing ease, TargetType type);
  CTweenFade(TargetType type, Engine::SceneObject* go, const FadeData& fadeData);
  CTweenFade(TargetType type, Engine::SceneObject* go, std::vector<FadeData> fadeData, bool shouldFlipOnStart = false);
  CTweenFade(std::string id, TargetType type, Engine::SceneObject* go, std::vector<FadeData> fadeData,
             bool shouldFlipOnStart = false);
  CTweenFade(std::string id, TargetType type, Engine::SceneObject* go, std::vector<FadeData> fadeData,
             const LoopData& loopData, bool shouldFlipOnStart = false);

  // With flip-on-start, the opacity is first set to 0 when the last record's alpha is at least 1 and
  // to 1 otherwise (a fade in starts transparent, a fade out opaque). Then one step per record, from
  // the opacity the element has.
  void Play() override;

  const std::vector<FadeData>& GetData() const { return m_data; }
  void SetData(std::vector<FadeData> data) { m_data = std::move(data); }
  bool ShouldFlipOnStart() const { return m_shouldFlipOnStart; }

 private:
  std::vector<FadeData> m_data;
  bool m_shouldFlipOnStart = false;
};

}  // namespace Orvane::Tween
