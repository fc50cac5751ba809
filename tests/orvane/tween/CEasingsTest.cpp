// The easing curves against known values at sample points and at their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "orvane/tween/CEasings.h"

using Orvane::Tween::CEasings;
using Orvane::Tween::Easing;

namespace {

struct Sample {
  Easing ease;
  float t;
  float expected;
};

std::string Describe(const Sample& s) {
  return "easing " + std::to_string(static_cast<int>(s.ease)) + " at " + std::to_string(s.t);
}

}  // namespace

TEST(CEasings, KnownValuesAtSamplePoints) {
  const Sample samples[] = {
      {Easing::Linear, 0.3f, 0.3f},
      {Easing::InQuad, 0.5f, 0.25f},
      {Easing::OutQuad, 0.5f, 0.75f},
      {Easing::InOutQuad, 0.25f, 0.125f},
      {Easing::InOutQuad, 0.5f, 0.5f},
      {Easing::InOutQuad, 0.75f, 0.875f},
      {Easing::InCubic, 0.5f, 0.125f},
      {Easing::OutCubic, 0.5f, 0.875f},
      {Easing::InOutCubic, 0.25f, 0.0625f},
      {Easing::InOutCubic, 0.75f, 0.9375f},
      {Easing::InQuart, 0.5f, 0.0625f},
      {Easing::OutQuart, 0.5f, 0.9375f},
      {Easing::InOutQuart, 0.25f, 0.03125f},
      {Easing::InOutQuart, 0.75f, 0.96875f},
      {Easing::InExpo, 0.5f, 0.03125f},
      {Easing::OutExpo, 0.5f, 0.96875f},
      {Easing::InOutExpo, 0.25f, 0.015625f},
      {Easing::InOutExpo, 0.75f, 0.984375f},
      {Easing::InCirc, 0.6f, 0.2f},
      {Easing::OutCirc, 0.4f, 0.8f},
      {Easing::InOutCirc, 0.25f, 0.0669873f},
      {Easing::InOutCirc, 0.75f, 0.9330127f},
      {Easing::InQuint, 0.5f, 0.03125f},
      {Easing::OutQuint, 0.5f, 0.96875f},
      {Easing::InOutQuint, 0.25f, 0.015625f},
      {Easing::InOutQuint, 0.75f, 0.984375f},
      // Each of the four arcs of the bounce.
      {Easing::OutBounce, 0.2f, 0.3025f},
      {Easing::OutBounce, 0.5f, 0.765625f},
      {Easing::OutBounce, 0.8f, 0.94f},
      {Easing::OutBounce, 0.95f, 0.98453125f},
      {Easing::InBounce, 0.5f, 0.234375f},
      {Easing::InOutBounce, 0.25f, 0.1171875f},
      {Easing::InOutBounce, 0.75f, 0.8828125f},
      // The back curves overshoot.
      {Easing::InBack, 0.2f, -0.04645056f},
      {Easing::OutBack, 0.8f, 1.04645056f},
      {Easing::InOutBack, 0.25f, -0.09968184f},
      {Easing::InOutBack, 0.75f, 1.09968184f},
  };
  for (const Sample& s : samples) EXPECT_NEAR(CEasings::GetEasing(s.t, s.ease), s.expected, 2e-6f) << Describe(s);
}

TEST(CEasings, EveryCurveRunsFromZeroToOne) {
  for (int e = 0; e <= 24; ++e) {
    const auto ease = static_cast<Easing>(e);
    EXPECT_NEAR(CEasings::GetEasing(0.0f, ease), 0.0f, 1e-6f) << "easing " << e;
    EXPECT_NEAR(CEasings::GetEasing(1.0f, ease), 1.0f, 1e-6f) << "easing " << e;
  }
  // The exponential curves are exactly 0 and 1 at their ends, not 2^-10 away.
  EXPECT_EQ(CEasings::GetEasing(0.0f, Easing::InExpo), 0.0f);
  EXPECT_EQ(CEasings::GetEasing(1.0f, Easing::OutExpo), 1.0f);
  EXPECT_EQ(CEasings::GetEasing(0.0f, Easing::InOutExpo), 0.0f);
  EXPECT_EQ(CEasings::GetEasing(1.0f, Easing::InOutExpo), 1.0f);
}

TEST(CEasings, ExpoSnapsOnlyWithinTheApproximateEquality) {
  // The tolerance is relative: next to 1 it is a millionth, so 1 - 1e-7 counts as 1; next to 0 only
  // values at the bottom of the float range count as 0, and 1e-7 has the curve's own 2^(10(t - 1)).
  EXPECT_EQ(CEasings::GetEasing(1.0f - 1e-7f, Easing::OutExpo), 1.0f);
  EXPECT_EQ(CEasings::GetEasing(1.0f - 1e-7f, Easing::InOutExpo), 1.0f);
  EXPECT_EQ(CEasings::GetEasing(1e-45f, Easing::InExpo), 0.0f);
  EXPECT_NEAR(CEasings::GetEasing(1e-7f, Easing::InExpo), 0.0009765625f, 1e-8f);
}

TEST(CEasings, ValuesOutsideTheEnumerationAreLinear) {
  for (int e : {25, -1, 1000})
    for (float t : {0.0f, 0.3f, 0.8f, 1.0f}) EXPECT_EQ(CEasings::GetEasing(t, static_cast<Easing>(e)), t) << e;
}

TEST(CEasings, FamiliesWithoutAnEasingValue) {
  using Sin = CEasings::Sinusoidal;
  EXPECT_NEAR(Sin::In(0.5f), 0.29289322f, 1e-6f);
  EXPECT_NEAR(Sin::Out(0.5f), 0.70710678f, 1e-6f);
  EXPECT_NEAR(Sin::InOut(0.25f), 0.14644661f, 1e-6f);
  EXPECT_NEAR(Sin::InOut(1.0f), 1.0f, 1e-6f);

  using El = CEasings::Elastic;
  EXPECT_EQ(El::In(0.0f), 0.0f);
  EXPECT_EQ(El::In(1.0f), 1.0f);
  EXPECT_EQ(El::Out(0.0f), 0.0f);
  EXPECT_EQ(El::Out(1.0f), 1.0f);
  EXPECT_NEAR(El::Out(0.2f), 1.25f, 1e-5f);    // 2^-2 at the crest of the wave
  EXPECT_NEAR(El::In(0.8f), -0.25f, 1e-5f);    // the mirror: below 0 before the end
  EXPECT_NEAR(El::InOut(0.4f), -0.125f, 1e-5f);
  EXPECT_NEAR(El::InOut(0.6f), 1.125f, 1e-5f);
}

TEST(CEasings, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
  // A tween that ends on its curve's last value must land on its end, not 2^-11 beyond it.
  struct Curve {
    const char* name;
    float (*at)(float);
  };
  using C = CEasings;
  const Curve families[] = {
      {"sinusoidal in", C::Sinusoidal::In}, {"sinusoidal out", C::Sinusoidal::Out},
      {"sinusoidal in-out", C::Sinusoidal::InOut}, {"elastic in", C::Elastic::In},
      {"elastic out", C::Elastic::Out}, {"elastic in-out", C::Elastic::InOut},
  };
  for (const Curve& c : families) {
    EXPECT_EQ(c.at(0.0f), 0.0f) << c.name;
    EXPECT_EQ(c.at(1.0f), 1.0f) << c.name;
  }
  for (int e = 0; e <= 24; ++e) {
    EXPECT_EQ(CEasings::GetEasing(0.0f, static_cast<Easing>(e)), 0.0f) << "easing " << e;
    EXPECT_EQ(CEasings::GetEasing(1.0f, static_cast<Easing>(e)), 1.0f) << "easing " << e;
  }
}

// A tween looks its curve up once; the curve it gets must be the one the step by value gives.
TEST(CEasings, CurveLookedUpOnceMatchesTheStepByValue) {
  for (int e = -1; e <= 25; ++e)
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.7f, 0.95f, 1.0f})
      EXPECT_EQ(CEasings::CurveFor(static_cast<Easing>(e))(t), CEasings::GetEasing(t, static_cast<Easing>(e)))
          << "easing " << e << " at " << t;
}
