// A text label on a canvas: UTF-8 text laid out in the element's rectangle with a font, size,
// alignment, wrapping, best fit and line spacing; optionally the rectangle's height follows the text.
// Text that does not fit its box is reported, so a missing translation fit shows in any play-test.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace Engine {

class Label : public Graphic {
 public:
  std::string m_text;
  std::shared_ptr<Font> m_font;  // null: the default font
  int m_fontSize = 32;
  HorizontalAlign m_horizontalAlign = HorizontalAlign::Left;
  VerticalAlign m_verticalAlign = VerticalAlign::Top;
  bool m_wrap = true;
  bool m_bestFit = false;
  int m_minFontSize = 10;
  float m_lineSpacing = 1.0f;
  Material m_material;
  // The rectangle's height is set to the height of the laid-out text (at its current width) on every
  // change of the text through SetText and AppendText, and every frame.
  bool m_heightFollowsText = false;

  template <class F>
  static void Describe(F& f) {
    Graphic::Describe(f);
    f.Field("text", &Label::m_text);
    f.Field("font", &Label::m_font);
    f.Field("fontSize", &Label::m_fontSize);
    f.Field("horizontalAlign", &Label::m_horizontalAlign);
    f.Field("verticalAlign", &Label::m_verticalAlign);
    f.Field("wrap", &Label::m_wrap);
    f.Field("bestFit", &Label::m_bestFit);
    f.Field("minFontSize", &Label::m_minFontSize);
    f.Field("lineSpacing", &Label::m_lineSpacing);
    f.Field("material", &Label::m_material);
    f.Field("heightFollowsText", &Label::m_heightFollowsText);
  }

  const std::string& GetText() const { return m_text; }
  void SetText(std::string text);
  void AppendText(const std::string& more);

  // The font used: the one set, or the default font.
  const Font& GetFont() const;
  void SetFont(std::shared_ptr<Font> font) { m_font = std::move(font); }
  int GetFontSize() const { return m_fontSize; }
  void SetFontSize(int size) { m_fontSize = size; }
  const Material& GetMaterial() const { return m_material; }
  void SetMaterial(Material material) { m_material = material; }

  TextLayoutSettings GetLayoutSettings() const;
  // The text laid out in a box of this size; kept until the text, the settings or the size change.
  const TextBlock& GetLayout(Vec2 boxSize) const;
  // The pixel size text of `fontSize` is rendered at where one unit covers `pixelsPerUnit` pixels:
  // the size it covers on screen, so it stays sharp when scaled.
  static int DrawnPixelSize(int fontSize, float pixelsPerUnit);
  // Where a laid-out line ends as drawn at that scale, in the box's units. Glyph widths do not
  // scale exactly with the size, so at another scale than 1 this is a few units off the line's box.
  float DrawnLineEnd(const TextLine& line, int fontSize, float pixelsPerUnit) const;
  // The height of the text laid out at the rectangle's current width (wrapping included).
  float GetPreferredHeight() const;
  // Sets the rectangle's height to GetPreferredHeight().
  void FitHeightToText();

  void OnCreated() override;
  void OnUpdate(float dt) override;

  // The error lines logged for labels whose text overflowed its box or had a word cut in two, in
  // the order they were found; each label, language and text is reported once per run.
  static const std::vector<std::string>& MisfitReports();

 private:
  // Logs the laid-out text once when it does not fit the label's own box.
  void ReportIfMisfit(Vec2 boxSize, const TextBlock& block) const;
  struct CachedLayout {
    std::string text;
    const Font* font = nullptr;
    std::shared_ptr<const Font> fontHolder;  // keeps `font` alive, so its address is not reused
    Vec2 box;
    TextLayoutSettings settings;
    TextBlock block;
    bool valid = false;
  };
  void FitIfFollowing();
  // Two layouts: the renderer's box and the box GetPreferredHeight measures in.
  mutable std::array<CachedLayout, 2> m_cache;
  mutable size_t m_newestCache = 0;
};

}  // namespace Engine
