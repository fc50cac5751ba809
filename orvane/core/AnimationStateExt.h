// State checks on an object's animation state machine.
#pragma once

#include <string_view>

#include "engine/animation/Animator.h"

namespace Orvane::Core::AnimationStateExt {

// A parameter of this name and type exists.
bool HasParameterOfType(const Engine::Animator& anim, std::string_view name, Engine::AnimatorParameterType type);
// The current state of layer 0 carries `tag`.
bool IsPlayingTag(const Engine::Animator& anim, std::string_view tag);
// The current state of layer 0 carries `tag`, has reached or passed its end, and no transition runs.
bool HasFinishedPlayingAnim(const Engine::Animator& anim, std::string_view tag);

}  // namespace Orvane::Core::AnimationStateExt
