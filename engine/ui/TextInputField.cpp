// Text field editing: focus through the event system, UTF-8 safe typing and deleting, listeners.
#include "engine/ui/TextInputField.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasConversions.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

bool InRange(unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

// The length of the valid UTF-8 sequence at `i`, or 0 when the bytes there are not one.
size_t ValidSequenceAt(const std::string& s, size_t i, char32_t& codePoint) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c0 = byte(0);
  const size_t left = s.size() - i;
  if (c0 < 0x80) {
    codePoint = c0;
    return 1;
  }
  if (InRange(c0, 0xC2, 0xDF)) {
    if (left < 2 || !InRange(byte(1), 0x80, 0xBF)) return 0;
    codePoint = (c0 & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
    return 2;
  }
  if (InRange(c0, 0xE0, 0xEF)) {
    if (left < 3) return 0;
    const unsigned char lo = c0 == 0xE0 ? 0xA0 : 0x80, hi = c0 == 0xED ? 0x9F : 0xBF;  // no overlongs, no surrogates
    if (!InRange(byte(1), lo, hi) || !InRange(byte(2), 0x80, 0xBF)) return 0;
    codePoint = (c0 & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    return 3;
  }
  if (InRange(c0, 0xF0, 0xF4)) {
    if (left < 4) return 0;
    const unsigned char lo = c0 == 0xF0 ? 0x90 : 0x80, hi = c0 == 0xF4 ? 0x8F : 0xBF;  // no overlongs, <= U+10FFFF
    if (!InRange(byte(1), lo, hi) || !InRange(byte(2), 0x80, 0xBF) || !InRange(byte(3), 0x80, 0xBF)) return 0;
    codePoint = (c0 & 0x07u) << 18 | (byte(1) & 0x3Fu) << 12 | (byte(2) & 0x3Fu) << 6 | (byte(3) & 0x3Fu);
    return 4;
  }
  return 0;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

long CodePointCount(const std::string& s) {
  long n = 0;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string SanitizeTypedText(const std::string& utf8, long maxCodePoints) {
  std::string out;
  long count = 0;
  for (size_t i = 0; i < utf8.size();) {
    if (maxCodePoints >= 0 && count >= maxCodePoints) break;
    char32_t cp = 0;
    const size_t len = ValidSequenceAt(utf8, i, cp);
    if (len == 0) {
      ++i;
      continue;
    }
    if (!IsControl(cp)) {
      out.append(utf8, i, len);
      ++count;
    }
    i += len;
  }
  return out;
}

std::string WithoutLastCodePoint(const std::string& utf8) {
  size_t end = utf8.size();
  while (end > 0 && (static_cast<unsigned char>(utf8[end - 1]) & 0xC0) == 0x80) --end;
  if (end > 0) --end;
  return utf8.substr(0, end);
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
  long room = -1;
  if (m_characterLimit > 0) room = std::max(0L, m_characterLimit - CodePointCount(m_text));
  const std::string typed = SanitizeTypedText(utf8, room);
  if (!typed.empty()) Change(m_text + typed, true);
}

void TextInputField::OnKey(Key key) {
  if (!m_editing) return;
  switch (key) {
    case Key::Backspace:
      if (!m_text.empty() && IsInteractable()) Change(WithoutLastCodePoint(m_text), true);
      break;
    case Key::Enter:
    case Key::Escape:
      EndEditing();
      break;
    default:
      break;
  }
}

void TextInputField::OnFocusChanged(bool focused) {
  if (focused) m_editing = true;
  else EndEditing();
}

void TextInputField::RefreshLabels() {
  if (m_textLabel && m_textLabel->GetText() != m_text) m_textLabel->SetText(m_text);
  if (m_placeholderLabel) {
    m_placeholderLabel->SetEnabled(m_text.empty());
    if (!m_placeholder.empty() && m_placeholderLabel->GetText() != m_placeholder)
      m_placeholderLabel->SetText(m_placeholder);
  }
}

}  // namespace Engine
