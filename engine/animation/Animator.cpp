// The animation state machine seam.
#include "engine/animation/Animator.h"

namespace Engine {

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
  for (AnimatorParameter& p : m_parameters) {
    if (p.name == name) {
      // Retyped in place, so the entry keeps its index in m_parameters.
      p.type = type;
      return;
    }
  }
  m_parameters.push_back({std::move(name), type});
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // A copy, so it does not follow later SetCurrentState calls.
  return layer == 0 ? m_current : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && m_inTransition; }

// Leaves m_inTransition alone; a caller ending a transition must also call SetInTransition(false).
void Animator::SetCurrentState(std::string tag, float normalizedTime) {
  m_current.tag = std::move(tag);
  m_current.normalizedTime = normalizedTime;
}

}  // namespace Engine
