// Font files opened per pixel size, shared per path, with the default font as the fallback.
#include "engine/render/Font.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace Engine {

// SDL_ttf is initialised while any font is alive and shut down after the last one closes.
struct Font::Library {
  Library() { ok = TTF_Init() == 0; }
  ~Library() {
    if (ok) TTF_Quit();
  }
  bool ok = false;

  static std::shared_ptr<Library> Acquire() {
    static std::weak_ptr<Library> current;
    std::shared_ptr<Library> lib = current.lock();
    if (!lib) {
      lib = std::make_shared<Library>();
      if (!lib->ok) Log::Error(std::string("cannot initialise the font library: ") + TTF_GetError());
      current = lib;
    }
    return lib;
  }
};

namespace {

std::map<std::string, std::weak_ptr<Font>>& SharedFonts() {
  static std::map<std::string, std::weak_ptr<Font>> fonts;
  return fonts;
}

// Paths already reported as unusable, so a label drawn every frame logs once.
std::set<std::string>& ReportedPaths() {
  static std::set<std::string> paths;
  return paths;
}

}  // namespace

Font::Font(std::string path) : m_path(std::move(path)), m_library(Library::Acquire()) {}

Font::~Font() {
  for (const OpenSize& open : m_open) TTF_CloseFont(open.font);
}

int Font::ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, kMaxPixelSize); }

std::shared_ptr<Font> Font::LoadFile(const std::string& fullPath) {
  std::shared_ptr<Font> font(new Font(fullPath));
  if (!font->AtSize(16)) {
    Log::Error("cannot open font " + fullPath + ": " + TTF_GetError());
    return nullptr;
  }
  return font;
}

std::shared_ptr<Font> Font::Default() {
  static const std::shared_ptr<Font> font = [] {
    std::shared_ptr<Font> f(new Font(kDefaultPath));
    if (!f->AtSize(16)) Log::Error(std::string("cannot open the default font ") + kDefaultPath + ": " + TTF_GetError());
    return f;
  }();
  return font;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path) {
  if (path.empty() || path == kDefaultPath) return Default();
  if (std::shared_ptr<Font> shared = SharedFonts()[path].lock()) return shared;
  std::shared_ptr<Font> font(new Font(path));
  if (!font->AtSize(16)) {
    if (ReportedPaths().insert(path).second)
      Log::Error("cannot open font " + path + " (" + TTF_GetError() + "); using the default font");
    return Default();
  }
  SharedFonts()[path] = font;
  return font;
}

TTF_Font* Font::AtSize(int pixelSize) const {
  const int size = ClampSize(pixelSize);
  const auto it = std::find_if(m_open.begin(), m_open.end(), [size](const OpenSize& o) { return o.size == size; });
  if (it != m_open.end()) {
    std::rotate(m_open.begin(), it, it + 1);
    return m_open.front().font;
  }
  if (!m_library->ok) return nullptr;
  TTF_Font* font = TTF_OpenFont(m_path.c_str(), size);
  if (!font) return nullptr;
  m_open.insert(m_open.begin(), OpenSize{size, font});
  if (m_open.size() > kMaxOpenSizes) {
    TTF_CloseFont(m_open.back().font);
    m_open.pop_back();
  }
  return font;
}

int Font::MeasureWidth(std::string_view utf8, int pixelSize) const {
  if (utf8.empty()) return 0;
  TTF_Font* font = AtSize(pixelSize);
  if (!font) return 0;
  int w = 0, h = 0;
  const std::string text(utf8);
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int Font::LineHeight(int pixelSize) const {
  TTF_Font* font = AtSize(pixelSize);
  return font ? TTF_FontHeight(font) : ClampSize(pixelSize);
}

int Font::LineSkip(int pixelSize) const {
  TTF_Font* font = AtSize(pixelSize);
  return font ? TTF_FontLineSkip(font) : ClampSize(pixelSize);
}

}  // namespace Engine
