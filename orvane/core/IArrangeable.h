// A unit of a row that makes room for a dragged unit: its slot, whether it is gliding to that slot,
// its rectangle and the progress of its glide.
#pragma once

namespace Engine {
class RectTransform;
}

namespace Orvane::Core {

class IArrangeable {
 public:
  virtual ~IArrangeable() = default;

  virtual int GetArrangeIndex() const = 0;
  virtual void SetArrangeIndex(int index) = 0;
  virtual bool GetIsArranging() const = 0;
  virtual void SetIsArranging(bool arranging) = 0;
  virtual Engine::RectTransform* GetArrangeTransform() const = 0;
  virtual float GetDeltaArrange() const = 0;
  virtual void SetDeltaArrange(float delta) = 0;
};

}  // namespace Orvane::Core
