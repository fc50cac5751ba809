// State checks on an animation state machine.
#include "orvane/core/AnimationStateExt.h"

#include <algorithm>

namespace Orvane::Core::AnimationStateExt {

bool HasParameterOfType(const Engine::Animator& anim, std::string_view name, Engine::AnimatorParameterType type) {
  const auto& parameters = anim.GetParameters();
  // Both tests must hold for the same parameter, so one with the right name but another type does
  // not count.
  return std::any_of(parameters.begin(), parameters.end(),
                     [&](const Engine::AnimatorParameter& p) { return p.name == name && p.type == type; });
}

bool IsPlayingTag(const Engine::Animator& anim, std::string_view tag) {
  return anim.GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

bool HasFinishedPlayingAnim(const Engine::Animator& anim, std::string_view tag) {
  const Engine::AnimatorStateInfo state = anim.GetCurrentAnimatorStateInfo(0);
  // A tagged state at 1.2 is past its end but still gives false while a transition on layer 0
  // runs, so a caller sees true only outside transitions.
  return state.IsTag(tag) && state.normalizedTime >= 1.0f && !anim.IsInTransition(0);
}

}  // namespace Orvane::Core::AnimationStateExt
