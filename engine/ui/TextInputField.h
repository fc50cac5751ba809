// A one-line text field: tapped (or shown, when it asks for that), it takes the keyboard focus; typed
// text is appended up to a limit of characters as a reader counts them (grapheme clusters),
// Backspace removes the last character, Enter submits and Escape ends editing. It shows its text in
// one label, a placeholder label while empty, a blinking caret while editing and a count "7/24".
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace Engine {

class Graphic;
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
  // Drawn at the end of the text while editing, blinking; its object is placed in the text label's
  // box (anchored at the label's left middle).
  Graphic* m_caret = nullptr;
  // Shows "count/limit" while there is a limit, in `counterFullColor` once the limit is reached, so
  // a player sees why typing stops.
  Label* m_counterLabel = nullptr;
  Color m_counterFullColor{0.6f, 0.15f, 0.1f, 1.0f};
  // Takes the focus whenever the field is shown (its object becomes active), so a player can type
  // at once.
  bool m_focusOnShow = false;
  // Called when Enter is pressed while editing.
  std::vector<Binding> m_onSubmit;

  template <class F>
  static void Describe(F& f) {
    f.Field("interactable", &TextInputField::m_interactable);
    f.Field("text", &TextInputField::m_text);
    f.Field("placeholder", &TextInputField::m_placeholder);
    f.Field("characterLimit", &TextInputField::m_characterLimit);
    f.Field("textLabel", &TextInputField::m_textLabel);
    f.Field("placeholderLabel", &TextInputField::m_placeholderLabel);
    f.Field("caret", &TextInputField::m_caret);
    f.Field("counterLabel", &TextInputField::m_counterLabel);
    f.Field("counterFullColor", &TextInputField::m_counterFullColor);
    f.Field("focusOnShow", &TextInputField::m_focusOnShow);
    f.Field("onSubmit", &TextInputField::m_onSubmit);
  }

  // Seconds the caret is shown, then hidden, while editing.
  static constexpr float kCaretBlink = 0.5f;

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
  void OnUpdate(float dt) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnTextInput(const std::string& utf8) override;
  void OnKey(Key key) override;
  void OnFocusChanged(bool focused) override;

 private:
  void Change(std::string text, bool notify);
  void RefreshLabels();
  void RefreshCaret();
  void Notify(const std::vector<std::pair<int, Listener>>& listeners);

  std::vector<std::pair<int, Listener>> m_changeListeners;
  std::vector<std::pair<int, Listener>> m_endEditListeners;
  int m_nextListenerId = 1;
  bool m_editing = false;
  float m_caretTime = 0.0f;
  long m_lastUpdateFrame = -2;  // an update that does not follow the last one means the field was shown
  bool m_focusPending = false;
  Color m_counterColor;  // the counter's authored colour, taken at the first refresh
  bool m_counterColorKept = false;
};

// Typed text made safe for a field: valid UTF-8 only (invalid bytes dropped), no control characters,
// at most `maxCharacters` grapheme clusters (negative: no limit).
std::string SanitizeTypedText(const std::string& utf8, long maxCharacters);
// `utf8` without its last grapheme cluster (a letter with its accents, a whole emoji).
std::string WithoutLastCharacter(const std::string& utf8);

}  // namespace Engine
