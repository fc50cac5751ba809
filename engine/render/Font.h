// Fonts through SDL_ttf: one font file, opened at each pixel size it is used at. A file that cannot be
// opened is reported once and the default font (DejaVu Sans) stands in for it. Characters that a
// font lacks (Chinese, Japanese) are measured and drawn with a fallback font (Noto Sans CJK), so
// every language shows.
#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font {
 public:
  static constexpr bool kIsAsset = true;
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // The font for characters that a font does not provide, and its face within the collection.
  static constexpr const char* kFallbackPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  static constexpr long kFallbackFaceIndex = 0;
  static constexpr int kMaxPixelSize = 512;
  // Sizes kept open per font, the most recently used first; a scale tween would otherwise open a
  // new size every frame.
  static constexpr size_t kMaxOpenSizes = 16;

  // The loader the resource system uses: null (logged) when the file is not a usable font.
  static std::shared_ptr<Font> LoadFile(const std::string& fullPath);
  // The font of a file, shared while anyone holds it. A file that cannot be opened is logged once
  // per path and the default font is returned instead; an empty path is the default font.
  static std::shared_ptr<Font> FromFile(const std::string& path);
  // The default font; kept open for the whole run.
  static std::shared_ptr<Font> Default();
  // The fallback font, opened on first need and kept for the whole run; null when it cannot be
  // opened (one warning is logged then, and missing characters show as the font's boxes).
  static std::shared_ptr<Font> Fallback();
  // Uses another fallback file from now on (an empty path: none). For tests.
  static void SetFallbackPath(const std::string& path, long faceIndex = 0);

  // A piece of a line drawn with one face: the primary font, or the fallback for characters the
  // primary lacks. A grapheme cluster (a letter and its marks, an emoji sequence) stays in one run.
  struct Run {
    std::string_view text;
    bool fallback = false;
  };
  // The runs of a line, in order; one primary run for text this font provides entirely (and for
  // all of it when there is no fallback).
  std::vector<Run> SplitRuns(std::string_view utf8, int pixelSize) const;

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& GetPath() const { return m_path; }
  // The face at a pixel size (clamped into 1..kMaxPixelSize). The pointer stays valid until
  // kMaxOpenSizes other sizes of this font have been asked for; use it at once. Null when the file
  // cannot be opened.
  TTF_Font* AtSize(int pixelSize) const;
  // The advance width of a line of UTF-8 text in pixels (0 for empty text or an unusable font),
  // its runs measured with their own faces.
  int MeasureWidth(std::string_view utf8, int pixelSize) const;
  // One line drawn in `color` on a transparent surface, MeasureWidth wide and LineHeight high, the
  // runs on this font's baseline; the caller frees it. Null for empty text or an unusable font.
  SDL_Surface* RenderLine(std::string_view utf8, int pixelSize, SDL_Color color) const;
  // The height of one line of glyphs, and the distance from one baseline to the next.
  int LineHeight(int pixelSize) const;
  int LineSkip(int pixelSize) const;

 private:
  struct Library;
  struct OpenSize {
    int size;
    TTF_Font* font;
  };
  explicit Font(std::string path, long faceIndex = 0);
  // The fallback to use for this font's missing characters: null for the fallback itself and when
  // there is none.
  const Font* FallbackFor() const;
  // The face of a run at a pixel size (null when it cannot be opened).
  TTF_Font* RunFace(const Run& run, int pixelSize) const;
  static int ClampSize(int pixelSize);

  std::string m_path;
  long m_faceIndex = 0;
  bool m_isFallback = false;
  std::shared_ptr<Library> m_library;  // keeps SDL_ttf initialised while the font lives
  mutable std::vector<OpenSize> m_open;  // most recently used first
};

}  // namespace Engine
