// A unit whose state can be exchanged with another's: writing its swap data is how it takes on new
// state (the setter places or shows the unit accordingly).
#pragma once

namespace Orvane::Core {

template <class T>
class ISwappable {
 public:
  virtual ~ISwappable() = default;
  virtual T GetSwapData() const = 0;
  virtual void SetSwapData(T data) = 0;
};

}  // namespace Orvane::Core
