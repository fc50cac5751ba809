// Fonts through SDL_ttf: one font file, opened at each pixel size it is used at. A file that cannot be
// opened is reported once and the default font (DejaVu Sans) stands in for it.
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

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& GetPath() const { return m_path; }
  // The face at a pixel size (clamped into 1..kMaxPixelSize). The pointer stays valid until
  // kMaxOpenSizes other sizes of this font have been asked for; use it at once. Null when the file
  // cannot be opened.
  TTF_Font* AtSize(int pixelSize) const;
  // The advance width of a line of UTF-8 text in pixels (0 for empty text or an unusable font).
  int MeasureWidth(std::string_view utf8, int pixelSize) const;
  // The height of one line of glyphs, and the distance from one baseline to the next.
  int LineHeight(int pixelSize) const;
  int LineSkip(int pixelSize) const;

 private:
  struct Library;
  struct OpenSize {
    int size;
    TTF_Font* font;
  };
  explicit Font(std::string path);
  static int ClampSize(int pixelSize);

  std::string m_path;
  std::shared_ptr<Library> m_library;  // keeps SDL_ttf initialised while the font lives
  mutable std::vector<OpenSize> m_open;  // most recently used first
};

}  // namespace Engine
