// Label text, cached layouts and the height that follows the text.
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Tall enough that no text is cut and best fit keeps the largest size.
constexpr float kUnboundedHeight = 1.0e6f;

// Built on first use, so a label reporting during static initialisation still finds a constructed
// list.
std::vector<std::string>& Reports() {
  static std::vector<std::string> reports;
  return reports;
}

}  // namespace

const std::vector<std::string>& Label::MisfitReports() { return Reports(); }

void Label::ReportIfMisfit(Vec2 boxSize, const TextBlock& block) const {
  // Boxes not laid out yet, and the unbounded box that measures the preferred height, are not the
  // label's own.
  if (!block.IsMisfit() || boxSize.x <= 0.0f || boxSize.y <= 0.0f || boxSize.y >= kUnboundedHeight) return;
  const std::string path = GetSceneObject() ? GetSceneObject()->GetPath() : std::string("(no object)");
  static std::set<std::tuple<std::string, std::string, std::string>> reported;
  // The insertion fails for a combination already seen, which ends the report here. Switching the
  // language makes a new key, so the same label can be reported again.
  if (!reported.emplace(path, GetTextLanguage(), m_text).second) return;
  const std::string language = GetTextLanguage().empty() ? "unset" : GetTextLanguage();
  std::string what = block.brokeInsideWord ? "breaks inside a word" : "does not fit";
  const auto number = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  const std::string line = "label " + path + " (language " + language + "): text " + what + " in " +
                           number(boxSize.x) + "x" + number(boxSize.y) + " at size " +
                           std::to_string(block.fontSize) + ": \"" + m_text + "\"";
  Log::Error(line);
  Reports().push_back(line);
}

void Label::SetText(std::string text) {
  m_text = std::move(text);
  // Code that writes m_text directly skips this fit, and the height then catches up at the next
  // OnUpdate.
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

// The returned reference points into one of two cache slots. It survives the next call, which
// either hits or fills the other slot, but a later call may overwrite it, so don't keep it.
const TextBlock& Label::GetLayout(Vec2 boxSize) const {
  const Font& font = GetFont();
  const TextLayoutSettings settings = GetLayoutSettings();
  for (size_t i = 0; i < m_cache.size(); ++i) {
    const CachedLayout& c = m_cache[i];
    // The font is compared by address, and the text comes last so that a different box or setting
    // avoids the string comparison.
    if (c.valid && c.font == &font && c.box == boxSize && c.settings == settings && c.text == m_text) {
      m_newestCache = i;
      return c.block;
    }
  }
  // Replaces the slot not used most recently. Alternating between the drawn box and the measuring
  // box therefore keeps both layouts, while a third box size pushes one out.
  const size_t slot = 1 - m_newestCache;
  CachedLayout& c = m_cache[slot];
  c.text = m_text;
  c.font = &font;
  c.fontHolder = m_font ? std::shared_ptr<const Font>(m_font) : std::shared_ptr<const Font>(Font::Default());
  c.box = boxSize;
  c.settings = settings;
  c.block = LayOutText(font, m_text, boxSize, settings);
  c.valid = true;
  // Runs only after a fresh layout, so cache hits skip the misfit check.
  ReportIfMisfit(boxSize, c.block);
  m_newestCache = slot;
  return c.block;
}

int Label::DrawnPixelSize(int fontSize, float pixelsPerUnit) {
  // Size 32 at 0.75 pixels per unit gives 24. The lower bound of 1 also keeps the division in
  // DrawnLineEnd away from zero.
  return std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)), 1, Font::kMaxPixelSize);
}

float Label::DrawnLineEnd(const TextLine& line, int fontSize, float pixelsPerUnit) const {
  const int pixelSize = DrawnPixelSize(fontSize, pixelsPerUnit);
  // Measures in pixels and converts back to units: size 32 at scale 1.5 is measured at 48, so 300
  // pixels become 200 units.
  const float width = static_cast<float>(GetFont().MeasureWidth(line.text, pixelSize)) * static_cast<float>(fontSize) /
                      static_cast<float>(pixelSize);
  // The drawn line keeps its alignment inside the line's box, as the renderer places it.
  if (m_horizontalAlign == HorizontalAlign::Center) return line.rect.x + (line.rect.width + width) * 0.5f;
  // A right-aligned line ends at its box's edge whatever its drawn width; the other alignments
  // depend on the measured width.
  if (m_horizontalAlign == HorizontalAlign::Right) return line.rect.XMax();
  return line.rect.x + width;
}

float Label::GetPreferredHeight() const {
  const RectTransform* rect = GetSceneObject() ? GetSceneObject()->GetRect() : nullptr;
  // Without an object or rectangle the text is measured at width 0.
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

// Text set through the described fields never passes SetText, so the first fit happens here.
void Label::OnCreated() { FitIfFollowing(); }

// Picks up changes made without SetText, such as a new font size or rectangle width. While nothing
// changes, the height comes from the cached layout.
void Label::OnUpdate(float) { FitIfFollowing(); }

}  // namespace Engine
