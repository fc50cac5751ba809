// A one-line text field: tapped, it takes the keyboard focus; typed text is appended up to a limit
// of characters (code points), Backspace removes the last character, Enter or Escape ends editing.
// It shows its text in one label and, while empty, a placeholder label.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace Engine {

class Label;

class TextInputField : public Component, public IPointerClickHandler, public ITextReceiver {
 public:
  bool m_interactable = true;
  std::string m_text;
  // Shown by the placeholder label while the field is empty; when empty, that label keeps its own text.
  std::string m_placeholder;
  int m_characterLimit = 0;  // 0: no limit
  Label* m_textLabel = nullptr;
  Label* m_placeholderLabel = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("interactable", &TextInputField::m_interactable);
    f.Field("text", &TextInputField::m_text);
    f.Field("placeholder", &TextInputField::m_placeholder);
    f.Field("characterLimit", &TextInputField::m_characterLimit);
    f.Field("textLabel", &TextInputField::m_textLabel);
    f.Field("placeholderLabel", &TextInputField::m_placeholderLabel);
  }

  using Listener = std::function<void(const std::string&)>;

  const std::string& GetText() const { return m_text; }
  // Sets the text (cut to the character limit) and tells the change listeners when it changed.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);

  // Listeners get the text after every change, or when editing ends; the ids serve RemoveListener.
  int AddChangeListener(Listener listener);
  int AddEndEditListener(Listener listener);
  bool RemoveListener(int id);

  bool IsInteractable() const;
  bool IsEditing() const { return m_editing; }
  // Takes the keyboard focus (through the world's event system) and starts editing.
  void BeginEditing();
  // Gives the focus back and tells the end-edit listeners.
  void EndEditing();

  void OnCreated() override;
  void OnUpdate(float) override { RefreshLabels(); }
  void OnPointerClick(const PointerEventData& e) override;
  void OnTextInput(const std::string& utf8) override;
  void OnKey(Key key) override;
  void OnFocusChanged(bool focused) override;

 private:
  void Change(std::string text, bool notify);
  void RefreshLabels();
  void Notify(const std::vector<std::pair<int, Listener>>& listeners);

  std::vector<std::pair<int, Listener>> m_changeListeners;
  std::vector<std::pair<int, Listener>> m_endEditListeners;
  int m_nextListenerId = 1;
  bool m_editing = false;
};

// Typed text made safe for a field: valid UTF-8 only (invalid bytes dropped), no control characters,
// at most `maxCodePoints` code points (negative: no limit).
std::string SanitizeTypedText(const std::string& utf8, long maxCodePoints);
// `utf8` without its last code point.
std::string WithoutLastCodePoint(const std::string& utf8);

}  // namespace Engine
