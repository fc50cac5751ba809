// Text field editing: focus through the event system, UTF-8 safe typing and deleting, listeners.
#include "engine/ui/TextInputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasConversions.h"
#include "engine/render/Grapheme.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

bool IsControl(uint32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

}  // namespace

std::string SanitizeTypedText(const std::string& utf8, long maxCharacters) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const size_t start = i;
    uint32_t cp = 0;
    if (DecodeValidUtf8(utf8, i, cp) && !IsControl(cp)) out.append(utf8, start, i - start);
  }
  if (maxCharacters >= 0) out.resize(FirstGraphemes(out, static_cast<size_t>(maxCharacters)).size());
  return out;
}

std::string WithoutLastCharacter(const std::string& utf8) {
  return utf8.substr(0, PreviousGraphemeBoundary(utf8, utf8.size()));
}

void TextInputField::SetText(const std::string& text) {
  Change(SanitizeTypedText(text, m_characterLimit > 0 ? m_characterLimit : -1), true);
}

void TextInputField::SetTextWithoutNotify(const std::string& text) {
  Change(SanitizeTypedText(text, m_characterLimit > 0 ? m_characterLimit : -1), false);
}

void TextInputField::Change(std::string text, bool notify) {
  if (text == m_text) return;
  m_text = std::move(text);
  RefreshLabels();
  if (notify) Notify(m_changeListeners);
}

void TextInputField::Notify(const std::vector<std::pair<int, Listener>>& listeners) {
  // A copy, because a listener may add or remove listeners.
  const auto copy = listeners;
  for (const auto& [id, listener] : copy)
    if (listener) listener(m_text);
}

int TextInputField::AddChangeListener(Listener listener) {
  m_changeListeners.emplace_back(m_nextListenerId, std::move(listener));
  return m_nextListenerId++;
}

int TextInputField::AddEndEditListener(Listener listener) {
  m_endEditListeners.emplace_back(m_nextListenerId, std::move(listener));
  return m_nextListenerId++;
}

bool TextInputField::RemoveListener(int id) {
  for (auto* list : {&m_changeListeners, &m_endEditListeners}) {
    const auto it = std::find_if(list->begin(), list->end(), [id](const auto& l) { return l.first == id; });
    if (it != list->end()) {
      list->erase(it);
      return true;
    }
  }
  return false;
}

bool TextInputField::IsInteractable() const {
  return m_interactable && (!GetSceneObject() || GroupsAreInteractable(*GetSceneObject()));
}

void TextInputField::BeginEditing() {
  if (!IsInteractable() || m_editing) return;
  EventSystem* events = GetWorld() ? GetWorld()->GetServices().events : nullptr;
  if (events) events->SetKeyboardFocus(this);  // OnFocusChanged(true) starts editing
  else m_editing = true;
}

void TextInputField::EndEditing() {
  if (!m_editing) return;
  m_editing = false;
  EventSystem* events = GetWorld() ? GetWorld()->GetServices().events : nullptr;
  if (events && events->GetKeyboardFocus() == this) events->SetKeyboardFocus(nullptr);
  Notify(m_endEditListeners);
}

void TextInputField::OnCreated() {
  // Authored text obeys the same rules as typed text.
  m_text = SanitizeTypedText(m_text, m_characterLimit > 0 ? m_characterLimit : -1);
  RefreshLabels();
}

void TextInputField::OnPointerClick(const PointerEventData&) { BeginEditing(); }

void TextInputField::OnTextInput(const std::string& utf8) {
  if (!m_editing || !IsInteractable()) return;
  // Cut after joining, so a mark typed on its own joins the last letter even at the limit.
  const std::string typed = SanitizeTypedText(utf8, -1);
  if (!typed.empty()) Change(SanitizeTypedText(m_text + typed, m_characterLimit > 0 ? m_characterLimit : -1), true);
}

void TextInputField::OnKey(Key key) {
  if (!m_editing) return;
  switch (key) {
    case Key::Backspace:
      if (!m_text.empty() && IsInteractable()) Change(WithoutLastCharacter(m_text), true);
      break;
    case Key::Enter: {
      EndEditing();
      // A copy: a submit may load another scene, destroying this field.
      const std::vector<Binding> bindings = m_onSubmit;
      InvokeAll(bindings);
      break;
    }
    case Key::Escape:
      EndEditing();
      break;
    default:
      break;
  }
}

void TextInputField::OnFocusChanged(bool focused) {
  if (focused) {
    m_editing = true;
    m_caretTime = 0.0f;
  } else {
    EndEditing();
  }
  RefreshCaret();
}

void TextInputField::OnUpdate(float dt) {
  const long frame = GetWorld() ? GetWorld()->FrameCount() : m_lastUpdateFrame + 1;
  if (m_focusOnShow && frame != m_lastUpdateFrame + 1) m_focusPending = true;
  m_lastUpdateFrame = frame;
  // A panel that fades in may refuse input for a while; the focus is taken once it accepts it.
  if (m_focusPending && IsInteractable()) {
    BeginEditing();
    m_focusPending = false;
  }
  m_caretTime += dt;
  RefreshLabels();
}

void TextInputField::RefreshLabels() {
  if (m_textLabel && m_textLabel->GetText() != m_text) m_textLabel->SetText(m_text);
  if (m_counterLabel) {
    const size_t count = GraphemeCount(m_text);
    const std::string shown = m_characterLimit > 0 ? std::to_string(count) + "/" + std::to_string(m_characterLimit) : "";
    if (m_counterLabel->GetText() != shown) m_counterLabel->SetText(shown);
    // The authored colour is kept while there is room, the full colour shown at the limit.
    if (!m_counterColorKept) {
      m_counterColor = m_counterLabel->GetColor();
      m_counterColorKept = true;
    }
    const bool full = m_characterLimit > 0 && count >= static_cast<size_t>(m_characterLimit);
    m_counterLabel->SetColor(full ? m_counterFullColor : m_counterColor);
  }
  RefreshCaret();
  if (m_placeholderLabel) {
    m_placeholderLabel->SetEnabled(m_text.empty());
    if (!m_placeholder.empty() && m_placeholderLabel->GetText() != m_placeholder)
      m_placeholderLabel->SetText(m_placeholder);
  }
}

}  // namespace Engine

namespace Engine {

void TextInputField::RefreshCaret() {
  if (!m_caret) return;
  const bool shown = m_editing && std::fmod(m_caretTime, 2.0f * kCaretBlink) < kCaretBlink;
  m_caret->SetEnabled(shown);
  if (!shown || !m_textLabel) return;
  RectTransform* caretRect = m_caret->GetSceneObject() ? m_caret->GetSceneObject()->GetRect() : nullptr;
  const RectTransform* labelRect = m_textLabel->GetSceneObject() ? m_textLabel->GetSceneObject()->GetRect() : nullptr;
  if (!caretRect || !labelRect) return;
  // Right after the last character as drawn (at the scale the label is drawn at, where glyph widths
  // differ a little from the laid-out ones), or where the text would start while the field is empty.
  const TextBlock& block = m_textLabel->GetLayout(labelRect->GetSize());
  const Vec2 ppu = labelRect->CachedWorld().ScaleFactors();
  const float pixelsPerUnit = std::max(ppu.x, ppu.y) > 0.0f ? std::max(ppu.x, ppu.y) : 1.0f;
  float x = 0.0f;
  if (!block.lines.empty()) x = m_textLabel->DrawnLineEnd(block.lines.back(), block.fontSize, pixelsPerUnit);
  else if (m_textLabel->m_horizontalAlign == HorizontalAlign::Center) x = labelRect->GetSize().x * 0.5f;
  else if (m_textLabel->m_horizontalAlign == HorizontalAlign::Right) x = labelRect->GetSize().x;
  // The caret's left edge, not its middle, meets the text.
  x += caretRect->GetSize().x * caretRect->m_pivot.x;
  caretRect->SetAnchoredX(x);
}

}  // namespace Engine
