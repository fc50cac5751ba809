// The link button: a yoyo scale pulse through its own chainer, and the link opened through the host.
#include "orvane/ui/UrlButton.h"

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/tween/CTweenScale.h"

namespace Orvane::UI {

namespace {
constexpr Engine::Vec2 kPulseScale{1.1f, 1.1f};
constexpr float kPulseDuration = 1.0f;
}  // namespace

void UrlButton::OnStart() {
  Engine::SceneObject* obj = GetSceneObject();
  m_tapHandler = CGestureHandler(obj);
  m_tapHandler.SetTappable();
  m_tapHandler.OnTapListeners().push_back([this] { OnTap(); });

  // A negative loop count repeats without end.
  auto pulse = std::make_shared<Tween::CTweenScale>(
      Tween::TargetType::Rect, obj, Tween::ScaleData(kPulseScale, kPulseDuration, Tween::Easing::OutQuad, 0.0f),
      Tween::LoopData(-1, Tween::Loop::Yoyo));
  m_tweener.PlayOnly(std::vector<std::shared_ptr<Tween::CTweenScale>>{pulse});
}

void UrlButton::OnUpdate(float dt) { m_tweener.Update(dt); }

void UrlButton::OnTap() { Core::OrvaneEngine::OpenURLiOS(LinkAndroid); }

}  // namespace Orvane::UI
