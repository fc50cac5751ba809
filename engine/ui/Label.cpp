// Label text, cached layouts and the height that follows the text.
#include "engine/ui/Label.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Tall enough that no text is cut and best fit keeps the largest size.
constexpr float kUnboundedHeight = 1.0e6f;

}  // namespace

void Label::SetText(std::string text) {
  m_text = std::move(text);
  FitIfFollowing();
}

void Label::AppendText(const std::string& more) {
  m_text += more;
  FitIfFollowing();
}

const Font& Label::GetFont() const { return m_font ? *m_font : *Font::Default(); }

TextLayoutSettings Label::GetLayoutSettings() const {
  TextLayoutSettings s;
  s.fontSize = m_fontSize;
  s.horizontal = m_horizontalAlign;
  s.vertical = m_verticalAlign;
  s.wrap = m_wrap;
  s.lineSpacing = m_lineSpacing;
  s.bestFit = m_bestFit;
  s.minSize = m_minFontSize;
  return s;
}

const TextBlock& Label::GetLayout(Vec2 boxSize) const {
  const Font& font = GetFont();
  const TextLayoutSettings settings = GetLayoutSettings();
  for (size_t i = 0; i < m_cache.size(); ++i) {
    const CachedLayout& c = m_cache[i];
    if (c.valid && c.font == &font && c.box == boxSize && c.settings == settings && c.text == m_text) {
      m_newestCache = i;
      return c.block;
    }
  }
  const size_t slot = 1 - m_newestCache;
  CachedLayout& c = m_cache[slot];
  c.text = m_text;
  c.font = &font;
  c.fontHolder = m_font ? std::shared_ptr<const Font>(m_font) : std::shared_ptr<const Font>(Font::Default());
  c.box = boxSize;
  c.settings = settings;
  c.block = LayOutText(font, m_text, boxSize, settings);
  c.valid = true;
  m_newestCache = slot;
  return c.block;
}

float Label::GetPreferredHeight() const {
  const RectTransform* rect = GetSceneObject() ? GetSceneObject()->GetRect() : nullptr;
  const float width = rect ? rect->GetSize().x : 0.0f;
  return GetLayout({width, kUnboundedHeight}).height;
}

void Label::FitHeightToText() {
  if (RectTransform* rect = GetSceneObject() ? GetSceneObject()->GetRect() : nullptr)
    rect->SetHeight(GetPreferredHeight());
}

void Label::FitIfFollowing() {
  if (m_heightFollowsText) FitHeightToText();
}

void Label::OnCreated() { FitIfFollowing(); }

void Label::OnUpdate(float) { FitIfFollowing(); }

}  // namespace Engine
