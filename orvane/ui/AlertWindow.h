// The one modal message box of the program: a title, a message, a yes and a no button and an
// optional loading text. Callers fill it in with chained calls, e.g.
//
//   window.ShowLocalizedAlert("alert_skip_puzzle").SetCallbackYes(true, skip).SetCallbackNo(true, nullptr);
//
// A press runs the button's callback a moment later, then closes the window if that button's close
// flag is set, and clears it in any case. Because the clearing follows the callback, an alert opened
// from inside a callback is cleared straight away; callers do not chain alerts.
//
// Escape (the phone's back key) answers an open window as its no button would: the window is
// modal, so it takes the key before the screens behind it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "orvane/ui/AlertButton.h"

namespace Orvane::Locale {
class LocalizationManager;
}

namespace Orvane::UI {

class AlertWindow : public Engine::Component {
 public:
  using Callback = AlertButton::ClickCallback;

  // The ids of the button labels in the locale tables.
  static constexpr const char* kYesTextId = "alert_yes";
  static constexpr const char* kNoTextId = "alert_no";

  // Authored.
  Engine::Ref<Engine::Label> m_title;
  Engine::Ref<Engine::Label> m_message;
  Engine::Ref<AlertButton> m_yesButton;
  Engine::Ref<AlertButton> m_noButton;
  Engine::Ref<Engine::Label> m_loadingText;

  bool m_hideOnDoneYes = false;
  bool m_hideOnDoneNo = false;
  // Show the loading text on the next press of the yes button.
  bool m_shouldShowLoading = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_title", &AlertWindow::m_title);
    f.Field("m_message", &AlertWindow::m_message);
    f.Field("m_yesButton", &AlertWindow::m_yesButton);
    f.Field("m_noButton", &AlertWindow::m_noButton);
    f.Field("m_loadingText", &AlertWindow::m_loadingText);
  }

  // Keeps the localization system (none is allowed: localized texts then read "??"), tells both
  // buttons their window and clears the window.
  void Setup(Locale::LocalizationManager* locManager);

  // Labels the buttons, opens the window and sets the message. The buttons stay armed as they are.
  AlertWindow& ShowAlert(const std::string& msg);
  AlertWindow& ShowLocalizedAlert(const std::string& textId);
  // Shows the yes button when flag is set (hides it otherwise), arms it with the callback (none
  // is allowed), closes the window after it when hideOnDoneYes, and shows the loading text on the
  // press when shouldShowLoading.
  AlertWindow& SetCallbackYes(bool flag, Callback callback, bool hideOnDoneYes = true, bool shouldShowLoading = false);
  // The same for the no button, never with the loading text.
  AlertWindow& SetCallbackNo(bool flag, Callback callback, bool hideOnDoneNo = true);
  AlertWindow& SetTitle(const std::string& txt);
  AlertWindow& SetLocalizedTitle(const std::string& textId);
  AlertWindow& SetMessage(const std::string& msg);
  AlertWindow& SetLocalizedMessage(const std::string& textId);
  AlertWindow& ShowLoadingText(bool flag);
  // Closes and clears the window.
  void Hide();
  // Empty texts, both buttons hidden and disarmed, both close flags off, no loading pending, the
  // loading text hidden. The window stays open or closed as it is.
  void Reset();

  // From the buttons: a press (the yes button shows the loading text if asked for), and the end of
  // its wait once its callback has run.
  void OnButtonPressed(AlertButton& button);
  void OnButtonDone(AlertButton& button);

  bool IsOpen() const;

  // What Escape does while the window is open: presses the no button when it is shown; a notice
  // with only an unarmed yes button (an "OK") is dismissed by it; otherwise nothing happens. The
  // key is taken in every case, so nothing behind the window reacts to it, and a second Escape
  // while a press is pending is taken and ignored. False when the window is closed.
  bool AnswerBackKey();
  // Makes the window a key listener over every screen, so it hears Escape before the screens'
  // listeners, also those a scene loaded while it stays open adds. Opening does this.
  void ListenForBackKey();
  void OnDestroyed() override;
  // The text of `textId` in the current language; "??" without a localization system.
  std::string GetLocalizedText(const std::string& textId) const;

 private:
  static void SetLabel(const Engine::Ref<Engine::Label>& label, const std::string& text);
  void StopListeningForBackKey();

  Engine::Ref<Locale::LocalizationManager> m_localeManager;
  int m_keyListener = 0;
};

}  // namespace Orvane::UI
