// The alert button: arming, the press and its frame-driven wait.
#include "orvane/ui/AlertButton.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "orvane/ui/AlertWindow.h"

namespace Orvane::UI {

namespace {

// Frame times add up with rounding: six frames of 1/60 s make the 0.1 s wait.
constexpr float kWaitLeeway = 1e-4f;

}  // namespace

void AlertButton::Setup(AlertWindow& window) { m_alertWindow.Reset(&window); }

void AlertButton::Show(bool flag) {
  GetSceneObject()->SetActive(flag);
  // The wait belongs to the button on screen: a hidden button drops its pending press.
  if (!flag) m_pending = false;
}

bool AlertButton::IsShown() const { return GetSceneObject()->IsActiveSelf(); }

void AlertButton::SetText(const std::string& text) {
  if (Engine::Label* label = m_text.Get()) label->SetText(text);
}

void AlertButton::SetClickCallback(bool flag, ClickCallback callback, bool shouldShowLoading) {
  Show(flag);
  m_clickCallback = std::move(callback);
  m_shouldShowLoading = shouldShowLoading;
}

void AlertButton::Clear() {
  m_clickCallback = nullptr;
  m_shouldShowLoading = false;
  m_pending = false;
}

void AlertButton::OnClick() {
  if (m_pending) return;
  if (AlertWindow* window = m_alertWindow.Get()) window->OnButtonPressed(*this);
  m_pending = true;
  m_waited = 0.0f;
  m_pressFrame = GetWorld() ? GetWorld()->FrameCount() + 1 : 0;
}

void AlertButton::OnUpdate(float dt) {
  if (!m_pending) return;
  if (GetWorld() && GetWorld()->FrameCount() <= m_pressFrame) return;
  if (m_shouldShowLoading) {
    m_waited += dt;
    if (m_waited + kWaitLeeway < kLoadingDelay) return;
  }
  RunPending();
}

void AlertButton::RunPending() {
  m_pending = false;
  ClickCallback callback = std::move(m_clickCallback);
  m_clickCallback = nullptr;
  if (callback) callback();
  if (AlertWindow* window = m_alertWindow.Get()) window->OnButtonDone(*this);
  m_shouldShowLoading = false;
}

}  // namespace Orvane::UI
