// A button of the alert window: shown or hidden, labelled, armed with a callback. A press runs the
// callback a moment later (0.1 s when it shows the loading text, otherwise on the next frame), then
// lets the window close and clear itself.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace Orvane::UI {

class AlertWindow;

class AlertButton : public Engine::Component {
 public:
  using ClickCallback = std::function<void()>;

  // How long a press that shows the loading text waits before its callback.
  static constexpr float kLoadingDelay = 0.1f;

  bool m_shouldShowLoading = false;
  Engine::Ref<Engine::Label> m_text;  // authored: the button's label

  template <class F>
  static void Describe(F& f) {
    f.Field("m_text", &AlertButton::m_text);
  }

  void Setup(AlertWindow& window);
  // Activates or deactivates the button's object; hiding it drops a pending press.
  void Show(bool flag);
  void SetText(const std::string& text);
  // Shows the button when flag is set (hides it otherwise) and arms it with the callback (none is
  // allowed) and the loading wait.
  void SetClickCallback(bool flag, ClickCallback callback, bool shouldShowLoading = false);
  // Disarms the button: no callback, no loading wait, no press pending.
  void Clear();

  // Bound to the engine button's click. A press while one is pending is ignored.
  void OnClick();
  // Drives a pending press.
  void OnUpdate(float dt) override;

  bool IsPending() const { return m_pending; }
  bool IsShown() const;
  bool HasCallback() const { return static_cast<bool>(m_clickCallback); }
  AlertWindow* GetAlertWindow() const { return m_alertWindow.Get(); }

 private:
  void RunPending();

  Engine::Ref<AlertWindow> m_alertWindow;
  ClickCallback m_clickCallback;
  bool m_pending = false;
  // Input is delivered before the frame's update, so a press belongs to the frame whose update comes
  // next; the callback waits for a later frame.
  long m_pressFrame = 0;
  float m_waited = 0.0f;
};

}  // namespace Orvane::UI
