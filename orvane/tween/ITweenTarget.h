// What a tween drives: one channel of one element, read and written as a values object of kind T.
#pragma once

namespace Orvane::Tween {

template <class T>
class ITweenTarget {
 public:
  virtual ~ITweenTarget() = default;
  // Writes the channel's current values into data.TargetData and returns data.
  virtual T& GetTargetData(T& data) = 0;
  // Applies data.TargetData to the element.
  virtual void SetTargetData(const T& data) = 0;
};

}  // namespace Orvane::Tween
