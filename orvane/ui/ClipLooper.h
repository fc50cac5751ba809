// A picture that runs through its frames forwards and then backwards, showing each end frame once
// per turn: 0, 1, ..., n - 1, n - 2, ..., 0, 1, ...
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Picture;
}

namespace Orvane::UI {

class ClipLooper : public Engine::Component {
 public:
  bool m_enabled = true;
  Engine::Picture* m_image = nullptr;
  std::vector<std::shared_ptr<Engine::Sprite>> m_clips;
  // Seconds per frame.
  float m_clipSpeed = 0.08f;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_enabled", &ClipLooper::m_enabled);
    f.Field("m_image", &ClipLooper::m_image);
    f.Field("m_clips", &ClipLooper::m_clips);
    f.Field("m_clipSpeed", &ClipLooper::m_clipSpeed);
  }

  void OnUpdate(float dt) override;

  int32_t CurrentIndex() const { return m_currentIndex; }
  bool IsReversed() const { return m_reverse; }

 private:
  void Step();

  int32_t m_currentIndex = 0;
  float m_timer = 0.0f;
  bool m_reverse = false;
};

}  // namespace Orvane::UI
