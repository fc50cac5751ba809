// The alert window: its chained setters, closing and clearing, and the buttons' presses.
#include "orvane/ui/AlertWindow.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "orvane/locale/LocalizationManager.h"

namespace Orvane::UI {

// Fills, opens and clears the alert, with the buttons calling back into it. Setup has to come
// first, since it hands both buttons their window; after that the chained setters write labels,
// arm buttons and keep the two close flags. A press comes in through OnButtonPressed, and
// OnButtonDone later picks Hide or Reset by that button's flag. The key listener lives from
// opening until Hide or destruction. An unset label or button is skipped wherever it is used.
void AlertWindow::SetLabel(const Engine::Ref<Engine::Label>& label, const std::string& text) {
  if (Engine::Label* target = label.Get()) target->SetText(text);
}

void AlertWindow::Setup(Locale::LocalizationManager* locManager) {
  m_localeManager.Reset(locManager);
  if (AlertButton* yes = m_yesButton.Get()) yes->Setup(*this);
  if (AlertButton* no = m_noButton.Get()) no->Setup(*this);
  Reset();
}

std::string AlertWindow::GetLocalizedText(const std::string& textId) const {
  // The manager's own answer for an id it does not know.
  if (const Locale::LocalizationManager* manager = m_localeManager.Get()) return manager->GetLocalizedText(textId);
  return "??";
}

// The button labels are looked up at each opening, so they follow a language changed since the
// last alert. The title is left as it was.
AlertWindow& AlertWindow::ShowAlert(const std::string& msg) {
  if (AlertButton* yes = m_yesButton.Get()) yes->SetText(GetLocalizedText(kYesTextId));
  if (AlertButton* no = m_noButton.Get()) no->SetText(GetLocalizedText(kNoTextId));
  GetSceneObject()->SetActive(true);
  // Opening an open window again swaps the listener for a new one instead of adding a second.
  ListenForBackKey();
  SetLabel(m_message, msg);
  return *this;
}

AlertWindow& AlertWindow::ShowLocalizedAlert(const std::string& textId) { return ShowAlert(GetLocalizedText(textId)); }

AlertWindow& AlertWindow::SetCallbackYes(bool flag, Callback callback, bool hideOnDoneYes, bool shouldShowLoading) {
  if (AlertButton* yes = m_yesButton.Get()) yes->SetClickCallback(flag, std::move(callback), shouldShowLoading);
  m_hideOnDoneYes = hideOnDoneYes;
  m_shouldShowLoading = shouldShowLoading;
  return *this;
}

AlertWindow& AlertWindow::SetCallbackNo(bool flag, Callback callback, bool hideOnDoneNo) {
  if (AlertButton* no = m_noButton.Get()) no->SetClickCallback(flag, std::move(callback), false);
  m_hideOnDoneNo = hideOnDoneNo;
  return *this;
}

AlertWindow& AlertWindow::SetTitle(const std::string& txt) {
  SetLabel(m_title, txt);
  return *this;
}

AlertWindow& AlertWindow::SetLocalizedTitle(const std::string& textId) { return SetTitle(GetLocalizedText(textId)); }

AlertWindow& AlertWindow::SetMessage(const std::string& msg) {
  SetLabel(m_message, msg);
  return *this;
}

AlertWindow& AlertWindow::SetLocalizedMessage(const std::string& textId) {
  return SetMessage(GetLocalizedText(textId));
}

AlertWindow& AlertWindow::ShowLoadingText(bool flag) {
  if (Engine::Label* loading = m_loadingText.Get()) loading->GetSceneObject()->SetActive(flag);
  return *this;
}

void AlertWindow::Hide() {
  GetSceneObject()->SetActive(false);
  StopListeningForBackKey();
  Reset();
}

void AlertWindow::Reset() {
  SetLabel(m_title, "");
  SetLabel(m_message, "");
  for (AlertButton* button : {m_yesButton.Get(), m_noButton.Get()}) {
    if (!button) continue;
    button->Show(false);
    button->Clear();
  }
  m_hideOnDoneYes = false;
  m_hideOnDoneNo = false;
  m_shouldShowLoading = false;
  ShowLoadingText(false);
}

void AlertWindow::OnButtonPressed(AlertButton& button) {
  if (&button != m_yesButton.Get()) return;
  // A false flag also hides a loading text that the caller had shown by hand.
  ShowLoadingText(m_shouldShowLoading);
  m_shouldShowLoading = false;
}

void AlertWindow::OnButtonDone(AlertButton& button) {
  // The flag must be read before Reset, which turns both off. After SetCallbackYes(true, skip) it
  // is true by default and the window closes; with hideOnDoneYes false the window stays open with
  // empty texts and hidden buttons.
  const bool close = &button == m_yesButton.Get() ? m_hideOnDoneYes : m_hideOnDoneNo;
  if (close) Hide();
  else Reset();
}

bool AlertWindow::IsOpen() const { return GetSceneObject()->IsActiveSelf(); }

bool AlertWindow::AnswerBackKey() {
  if (!IsOpen()) return false;
  AlertButton* yes = m_yesButton.Get();
  AlertButton* no = m_noButton.Get();
  const bool pending = (yes && yes->IsPending()) || (no && no->IsPending());
  if (pending) return true;
  if (no && no->IsShown()) no->OnClick();
  // A yes button with an action is never pressed by the key: Escape declines, it does not agree.
  else if (yes && yes->IsShown() && !yes->HasCallback()) yes->OnClick();
  return true;
}

void AlertWindow::ListenForBackKey() {
  StopListeningForBackKey();
  Engine::World* world = GetWorld();
  Engine::EventSystem* events = world ? world->GetServices().events : nullptr;
  // Without a world or an event system the id stays 0 and the window answers to its buttons alone.
  if (!events) return;
  // The listener captures this window by plain pointer, so it must be removed before the window
  // goes, which is why OnDestroyed stops listening. Keys other than Escape give false without
  // reaching AnswerBackKey.
  m_keyListener = events->AddOverlayKeyListener([this](Engine::Key key) { return key == Engine::Key::Escape && AnswerBackKey(); });
}

void AlertWindow::StopListeningForBackKey() {
  if (m_keyListener == 0) return;
  Engine::World* world = GetWorld();
  if (Engine::EventSystem* events = world ? world->GetServices().events : nullptr) events->RemoveKeyListener(m_keyListener);
  m_keyListener = 0;
}

void AlertWindow::OnDestroyed() { StopListeningForBackKey(); }

}  // namespace Orvane::UI
