// Picks the target adapter for a TargetType and a channel kind T: a table from TargetType to a
// creator, with no creator where that adapter does not drive the channel (a group has no position).
#pragma once

#include <array>
#include <memory>
#include <type_traits>

#include "engine/core/SceneObject.h"
#include "orvane/tween/ITweenTarget.h"
#include "orvane/tween/TargetGroup.h"
#include "orvane/tween/TargetImage.h"
#include "orvane/tween/TargetRect.h"
#include "orvane/tween/TargetText.h"
#include "orvane/tween/TargetType.h"

namespace Orvane::Tween {

template <class T>
class TweenTargetFactory {
 public:
  using Creator = std::unique_ptr<ITweenTarget<T>> (*)(Engine::SceneObject* go);

  // The adapter of `targetType` over `go`, or null when that adapter does not drive channel T (or
  // there is no object).
  static std::unique_ptr<ITweenTarget<T>> Create(TargetType targetType, Engine::SceneObject* go) {
    const auto index = static_cast<size_t>(targetType);
    if (!go || index >= kCreators.size() || !kCreators[index]) return nullptr;
    return kCreators[index](go);
  }
  static bool Supports(TargetType targetType) {
    const auto index = static_cast<size_t>(targetType);
    return index < kCreators.size() && kCreators[index] != nullptr;
  }

 private:
  template <class Adapter>
  static constexpr Creator CreatorOf() {
    if constexpr (std::is_base_of_v<ITweenTarget<T>, Adapter>)
      return [](Engine::SceneObject* go) -> std::unique_ptr<ITweenTarget<T>> { return std::make_unique<Adapter>(go); };
    else
      return nullptr;
  }

  // Indexed by TargetType: Image, Group, Rect, Text.
  static constexpr std::array<Creator, 4> kCreators{CreatorOf<TargetImage>(), CreatorOf<TargetGroup>(),
                                                    CreatorOf<TargetRect>(), CreatorOf<TargetText>()};
};

}  // namespace Orvane::Tween
