// The easing curves: GetEasing maps an Easing value to its curve, and the families offer each curve
// as In, Out and InOut. Everything is single precision; the curves sit in the header because every
// running tween step calls one per frame.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "orvane/core/MathExtensions.h"
#include "orvane/tween/Easing.h"

namespace Orvane::Tween {

class CEasings {
 public:
  // The curve for `easeType` at t; a value outside the enumeration gives t (linear).
  static float GetEasing(float t, Easing easeType);
  // The curve for `easeType` as a function, so that a tween looks its easing up once when it starts
  // rather than on every step; a value outside the enumeration gives the linear curve.
  using Curve = float (*)(float);
  static Curve CurveFor(Easing easeType) { return CurveAt(CurveIndex(easeType)); }
  // The same in two halves, so that a tween keeps its curve in one byte: the index of the curve for
  // `easeType` (that of Linear for a value outside the enumeration), and the curve at an index.
  static uint8_t CurveIndex(Easing easeType);
  static Curve CurveAt(uint8_t index);
  static float Linear(float k) { return k; }

  struct Quadratic {
    static float In(float k) { return k * k; }
    static float Out(float k) { return k * (2.0f - k); }
    static float InOut(float k) {
      k *= 2.0f;
      if (k < 1.0f) return 0.5f * k * k;
      return -0.5f * ((k - 1.0f) * (k - 3.0f) - 1.0f);
    }
  };

  struct Cubic {
    static float In(float k) { return k * k * k; }
    static float Out(float k) {
      const float u = k - 1.0f;
      return u * u * u + 1.0f;
    }
    static float InOut(float k) {
      k *= 2.0f;
      if (k < 1.0f) return 0.5f * k * k * k;
      const float u = k - 2.0f;
      return 0.5f * (u * u * u + 2.0f);
    }
  };

  struct Quartic {
    static float In(float k) { return k * k * k * k; }
    static float Out(float k) {
      const float u = k - 1.0f;
      return 1.0f - u * u * u * u;
    }
    static float InOut(float k) {
      k *= 2.0f;
      if (k < 1.0f) return 0.5f * k * k * k * k;
      const float u = k - 2.0f;
      return -0.5f * (u * u * u * u - 2.0f);
    }
  };

  struct Quintic {
    static float In(float k) { return k * k * k * k * k; }
    static float Out(float k) {
      const float u = k - 1.0f;
      return u * u * u * u * u + 1.0f;
    }
    static float InOut(float k) {
      k *= 2.0f;
      if (k < 1.0f) return 0.5f * k * k * k * k * k;
      const float u = k - 2.0f;
      return 0.5f * (u * u * u * u * u + 2.0f);
    }
  };

  struct Sinusoidal {
    static float In(float k) { return 1.0f - std::cos(k * kPi / 2.0f); }
    static float Out(float k) { return std::sin(k * kPi / 2.0f); }
    static float InOut(float k) { return 0.5f * (1.0f - std::cos(kPi * k)); }
  };

  struct Exponential {
    static float In(float k) { return Near(k, 0.0f) ? 0.0f : Pow2(10.0f * (k - 1.0f)); }
    static float Out(float k) { return Near(k, 1.0f) ? 1.0f : 1.0f - Pow2(-10.0f * k); }
    static float InOut(float k) {
      if (Near(k, 0.0f)) return 0.0f;
      if (Near(k, 1.0f)) return 1.0f;
      k *= 2.0f;
      if (k < 1.0f) return 0.5f * Pow2(10.0f * (k - 1.0f));
      return 0.5f * (2.0f - Pow2(-10.0f * (k - 1.0f)));
    }
  };

  struct Circular {
    static float In(float k) { return 1.0f - std::sqrt(1.0f - k * k); }
    static float Out(float k) {
      const float u = k - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    static float InOut(float k) {
      k *= 2.0f;
      if (k < 1.0f) return -0.5f * (std::sqrt(1.0f - k * k) - 1.0f);
      const float u = k - 2.0f;
      return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
  };

  // Period 0.4, shift 0.1.
  struct Elastic {
    static float In(float k) {
      if (Near(k, 0.0f)) return 0.0f;
      if (Near(k, 1.0f)) return 1.0f;
      const float u = k - 1.0f;
      return -Pow2(10.0f * u) * Wave(u);
    }
    static float Out(float k) {
      if (Near(k, 0.0f)) return 0.0f;
      if (Near(k, 1.0f)) return 1.0f;
      return Pow2(-10.0f * k) * Wave(k) + 1.0f;
    }
    // Its ends are snapped as In and Out snap theirs: the wave alone leaves them 2^-11 outside.
    static float InOut(float k) {
      if (Near(k, 0.0f)) return 0.0f;
      if (Near(k, 1.0f)) return 1.0f;
      const float u = 2.0f * k - 1.0f;
      if (2.0f * k < 1.0f) return -0.5f * Pow2(10.0f * u) * Wave(u);
      return 0.5f * Pow2(-10.0f * u) * Wave(u) + 1.0f;
    }

   private:
    static float Wave(float u) { return std::sin((u - 0.1f) * (2.0f * kPi) / 0.4f); }
  };

  struct Back {
    static constexpr float s = 1.70158f;    // the overshoot
    static constexpr float s2 = 2.5949094f;  // s * 1.525, the overshoot of the in-out form
    static float In(float k) { return k * k * ((s + 1.0f) * k - s); }
    static float Out(float k) {
      const float u = k - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    static float InOut(float k) {
      k *= 2.0f;
      if (k < 1.0f) return 0.5f * (k * k * ((s2 + 1.0f) * k - s2));
      const float u = k - 2.0f;
      return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
    }
  };

  struct Bounce {
    static float In(float k) { return 1.0f - Out(1.0f - k); }
    static float Out(float k) {
      if (k < 0.36363637f) return 7.5625f * k * k;
      if (k < 0.72727275f) {
        const float u = k - 0.54545456f;
        return 7.5625f * u * u + 0.75f;
      }
      if (k < 0.90909094f) {
        const float u = k - 0.8181818f;
        return 7.5625f * u * u + 0.9375f;
      }
      const float u = k - 0.95454544f;
      return 7.5625f * u * u + 0.984375f;
    }
    static float InOut(float k) {
      if (k < 0.5f) return 0.5f * (1.0f - Out(1.0f - 2.0f * k));
      return 0.5f * Out(2.0f * k - 1.0f) + 0.5f;
    }
  };

 private:
  static constexpr float kPi = 3.1415927f;
  static float Pow2(float x) { return std::exp2(x); }
  static bool Near(float a, float b) { return Core::MathExtensions::Approximately(a, b); }
};

// Forced inline: left to itself the compiler makes it a call, which costs a tween step about a
// tenth of its time.
[[gnu::always_inline]] inline float CEasings::GetEasing(float t, Easing easeType) {
  switch (easeType) {
    case Easing::Linear: return t;
    case Easing::InQuad: return Quadratic::In(t);
    case Easing::OutQuad: return Quadratic::Out(t);
    case Easing::InOutQuad: return Quadratic::InOut(t);
    case Easing::InCubic: return Cubic::In(t);
    case Easing::OutCubic: return Cubic::Out(t);
    case Easing::InOutCubic: return Cubic::InOut(t);
    case Easing::InQuart: return Quartic::In(t);
    case Easing::OutQuart: return Quartic::Out(t);
    case Easing::InOutQuart: return Quartic::InOut(t);
    case Easing::InExpo: return Exponential::In(t);
    case Easing::OutExpo: return Exponential::Out(t);
    case Easing::InOutExpo: return Exponential::InOut(t);
    case Easing::InCirc: return Circular::In(t);
    case Easing::OutCirc: return Circular::Out(t);
    case Easing::InOutCirc: return Circular::InOut(t);
    case Easing::InQuint: return Quintic::In(t);
    case Easing::OutQuint: return Quintic::Out(t);
    case Easing::InOutQuint: return Quintic::InOut(t);
    case Easing::InBounce: return Bounce::In(t);
    case Easing::OutBounce: return Bounce::Out(t);
    case Easing::InOutBounce: return Bounce::InOut(t);
    case Easing::InBack: return Back::In(t);
    case Easing::OutBack: return Back::Out(t);
    case Easing::InOutBack: return Back::InOut(t);
  }
  return t;  // values outside the enumeration (authored integers) ease linearly
}

inline uint8_t CEasings::CurveIndex(Easing easeType) {
  const auto index = static_cast<int32_t>(easeType);
  return index >= 0 && index <= static_cast<int32_t>(Easing::InOutBack) ? static_cast<uint8_t>(index) : 0;
}

// Indexed by the Easing value.
inline CEasings::Curve CEasings::CurveAt(uint8_t index) {
  static constexpr std::array<Curve, 25> kCurves = {
      &Linear,          &Quadratic::In,   &Quadratic::Out,   &Quadratic::InOut, &Cubic::In,
      &Cubic::Out,      &Cubic::InOut,    &Quartic::In,      &Quartic::Out,     &Quartic::InOut,
      &Exponential::In, &Exponential::Out, &Exponential::InOut, &Circular::In,  &Circular::Out,
      &Circular::InOut, &Quintic::In,     &Quintic::Out,     &Quintic::InOut,   &Bounce::In,
      &Bounce::Out,     &Bounce::InOut,   &Back::In,         &Back::Out,        &Back::InOut,
  };
  return kCurves[index];
}

}  // namespace Orvane::Tween
