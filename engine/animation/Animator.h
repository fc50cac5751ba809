// A minimal animation state machine on an object: typed parameters by name, and the current state of
// layer 0 (its tag, its normalised time, whether a transition is running), all set from code. It
// plays nothing yet; it is the seam that state checks read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;

  template <class F>
  static void Describe(F& f) {
    f.Field("name", &AnimatorParameter::name);
    f.Field("type", &AnimatorParameter::type);
  }
};

// The state a layer is in.
struct AnimatorStateInfo {
  std::string tag;
  // 0 at the state's start, 1 at its end; past 1 once it has run through (or looped).
  float normalizedTime = 0.0f;

  bool IsTag(std::string_view t) const { return tag == t; }
};

class Animator : public Component {
 public:
  std::vector<AnimatorParameter> m_parameters;

  template <class F>
  static void Describe(F& f) {
    f.Field("parameters", &Animator::m_parameters);
  }

  // Adds a parameter, or changes the type of the one of that name.
  void AddParameter(std::string name, AnimatorParameterType type);
  const std::vector<AnimatorParameter>& GetParameters() const { return m_parameters; }

  // Only layer 0 exists; other layers read as an untagged state at time 0, not in transition.
  int GetLayerCount() const { return 1; }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // Enters a state of layer 0 with this tag at the given normalised time.
  void SetCurrentState(std::string tag, float normalizedTime = 0.0f);
  void SetNormalizedTime(float normalizedTime) { m_current.normalizedTime = normalizedTime; }
  void SetInTransition(bool inTransition) { m_inTransition = inTransition; }

 private:
  AnimatorStateInfo m_current;
  bool m_inTransition = false;
};

}  // namespace Engine
