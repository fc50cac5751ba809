// Small targets for tween tests: a single float that remembers every value written to it.
#pragma once

#include <memory>
#include <vector>

#include "orvane/tween/ITweenTarget.h"
#include "orvane/tween/ITweenTargetData.h"

namespace TweenTest {

struct FloatTarget : Orvane::Tween::ITweenTarget<Orvane::Tween::TweenNumberData> {
  float value = 0.0f;
  std::vector<float> writes;

  Orvane::Tween::TweenNumberData& GetTargetData(Orvane::Tween::TweenNumberData& data) override {
    data.TargetData = Orvane::Tween::TweenValues(value);
    return data;
  }
  void SetTargetData(const Orvane::Tween::TweenNumberData& data) override {
    value = data.TargetData[0];
    writes.push_back(value);
  }
};

}  // namespace TweenTest
