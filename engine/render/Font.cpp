// Font files opened per pixel size, shared per path, with the default font standing in for files
// that cannot be opened and a fallback font for the characters a font lacks.
#include "engine/render/Font.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"

namespace Engine {

// SDL_ttf is initialised while any font is alive and shut down after the last one closes.
struct Font::Library {
  // A failed start leaves ok false; AtSize then returns null before it asks SDL_ttf to open
  // anything.
  Library() { ok = TTF_Init() == 0; }
  ~Library() {
    // Only a successful TTF_Init is paired with TTF_Quit.
    if (ok) TTF_Quit();
  }
  bool ok = false;

  // The static pointer is weak, so the fonts alone own the library and the last one to go shuts it
  // down. A failed start is shared in the same way: while any font holds it, later fonts neither
  // retry nor log again.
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

// Entries are weak and stay in the map after their font closes. A lookup then locks to null, and
// FromFile opens the file again.
std::map<std::string, std::weak_ptr<Font>>& SharedFonts() {
  static std::map<std::string, std::weak_ptr<Font>> fonts;
  return fonts;
}

// Paths already reported as unusable, so a label drawn every frame logs once.
std::set<std::string>& ReportedPaths() {
  static std::set<std::string> paths;
  return paths;
}

// The fallback font, opened when a character first needs it.
struct FallbackState {
  std::string path = Font::kFallbackPath;
  long faceIndex = Font::kFallbackFaceIndex;
  std::shared_ptr<Font> font;
  bool tried = false;
};

// A function-local static, filled with the default path on first use unless SetFallbackPath
// replaces it.
FallbackState& Fallbacks() {
  static FallbackState state;
  return state;
}

bool IsAscii(std::string_view text) {
  // Plain char may be signed, in which case bytes from 0x80 up would be negative and pass the test
  // without the cast.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

Font::Font(std::string path, long faceIndex)
    : m_path(std::move(path)), m_faceIndex(faceIndex), m_library(Library::Acquire()) {}

Font::~Font() {
  // The body runs before the members are destroyed, so m_library is still held and SDL_ttf is
  // still running when the faces close.
  for (const OpenSize& open : m_open) TTF_CloseFont(open.font);
}

int Font::ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, kMaxPixelSize); }

std::shared_ptr<Font> Font::LoadFile(const std::string& fullPath) {
  std::shared_ptr<Font> font(new Font(fullPath));
  // Construction opens no file, so a trial size shows whether it is usable. The face stays in the
  // cache for later use.
  if (!font->AtSize(16)) {
    Log::Error("cannot open font " + fullPath + ": " + TTF_GetError());
    return nullptr;
  }
  return font;
}

std::shared_ptr<Font> Font::Default() {
  // Built once and never null. If the file cannot be opened the object is still handed out, and it
  // measures 0 and renders null.
  static const std::shared_ptr<Font> font = [] {
    std::shared_ptr<Font> f(new Font(kDefaultPath));
    if (!f->AtSize(16)) Log::Error(std::string("cannot open the default font ") + kDefaultPath + ": " + TTF_GetError());
    return f;
  }();
  return font;
}

std::shared_ptr<Font> Font::Fallback() {
  FallbackState& state = Fallbacks();
  if (state.tried) return state.font;
  // Set before the attempt, so a missing file is tried and warned about once, not for every
  // character that needs it.
  state.tried = true;
  if (!state.path.empty()) {
    std::shared_ptr<Font> font(new Font(state.path, state.faceIndex));
    // Makes FallbackFor return null for this font, so it never looks to itself for characters it
    // lacks.
    font->m_isFallback = true;
    if (font->AtSize(16)) state.font = std::move(font);
  }
  if (!state.font)
    Log::Warning("no fallback font" + (state.path.empty() ? std::string() : " at " + state.path) +
                 ": characters that a font lacks show as boxes");
  return state.font;
}

void Font::SetFallbackPath(const std::string& path, long faceIndex) {
  // Replacing the whole state also drops the old font and clears `tried`, so the next Fallback
  // call opens the new path.
  Fallbacks() = FallbackState{path, faceIndex, nullptr, false};
}

const Font* Font::FallbackFor() const { return m_isFallback ? nullptr : Fallback().get(); }

TTF_Font* Font::RunFace(const Run& run, int pixelSize) const {
  if (!run.fallback) return AtSize(pixelSize);
  const Font* fallback = FallbackFor();
  return fallback ? fallback->AtSize(pixelSize) : nullptr;
}

std::vector<Font::Run> Font::SplitRuns(std::string_view utf8, int pixelSize) const {
  std::vector<Run> runs;
  if (utf8.empty()) return runs;
  // ASCII text takes the single-run path without any glyph lookups, as does text whose face cannot
  // be opened.
  TTF_Font* primary = IsAscii(utf8) ? nullptr : AtSize(pixelSize);
  if (!primary) {
    runs.push_back(Run{utf8, false});
    return runs;
  }
  TTF_Font* fallbackFace = nullptr;
  bool fallbackAsked = false;
  size_t runStart = 0;
  bool runFallback = false;
  // A whole grapheme cluster is drawn with one face, so marks stay with the letter they sit on.
  for (size_t start = 0; start < utf8.size();) {
    // DecodeUtf8 advances the position it is given, so a copy is used: `start` must move by whole
    // clusters, and only a cluster's first code point picks its face.
    size_t pos = start;
    const uint32_t codePoint = DecodeUtf8(utf8, pos);
    bool useFallback = false;
    if (!TTF_GlyphIsProvided32(primary, codePoint)) {
      if (!fallbackAsked) {
        fallbackAsked = true;
        const Font* fallback = FallbackFor();
        fallbackFace = fallback ? fallback->AtSize(pixelSize) : nullptr;
      }
      // A character that both faces lack stays with the primary, which draws its own box.
      useFallback = fallbackFace && TTF_GlyphIsProvided32(fallbackFace, codePoint);
    }
    if (start == 0) {
      runFallback = useFallback;
    } else if (useFallback != runFallback) {
      // With a primary that lacks Chinese, "Ab漢字c" is cut at bytes 2 and 8: "Ab" primary, "漢字"
      // fallback, and "c" is added after the loop. The views point into the caller's text, which
      // must outlive the runs.
      runs.push_back(Run{utf8.substr(runStart, start - runStart), runFallback});
      runStart = start;
      runFallback = useFallback;
    }
    start = NextGraphemeBoundary(utf8, start);
  }
  runs.push_back(Run{utf8.substr(runStart), runFallback});
  return runs;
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
    // Moves the found size to the front and shifts those before it back by one, keeping the order
    // that eviction relies on.
    std::rotate(m_open.begin(), it, it + 1);
    return m_open.front().font;
  }
  if (!m_library->ok) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(m_path.c_str(), size, m_faceIndex);
  if (!font) return nullptr;
  m_open.insert(m_open.begin(), OpenSize{size, font});
  // The new size is already at the front, so a 17th size closes the least recently used one and
  // never itself.
  if (m_open.size() > kMaxOpenSizes) {
    TTF_CloseFont(m_open.back().font);
    m_open.pop_back();
  }
  return font;
}

int Font::MeasureWidth(std::string_view utf8, int pixelSize) const {
  if (utf8.empty()) return 0;
  if (!AtSize(pixelSize)) return 0;
  int total = 0;
  for (const Run& run : SplitRuns(utf8, pixelSize)) {
    TTF_Font* face = RunFace(run, pixelSize);
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, and a run's view may end in the middle of the text.
    const std::string text(run.text);
    if (face && TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

SDL_Surface* Font::RenderLine(std::string_view utf8, int pixelSize, SDL_Color color) const {
  if (utf8.empty()) return nullptr;
  TTF_Font* primary = AtSize(pixelSize);
  if (!primary) return nullptr;
  const std::vector<Run> runs = SplitRuns(utf8, pixelSize);
  // A single fallback run does not qualify: it is composed below so that it keeps this font's
  // height and baseline.
  if (runs.size() == 1 && !runs.front().fallback) {
    const std::string text(utf8);
    return TTF_RenderUTF8_Blended(primary, text.c_str(), color);
  }

  struct Piece {
    SDL_Surface* surface;
    int x, y;
  };
  std::vector<Piece> pieces;
  // Each piece is shifted by the difference in ascent to share one baseline. With ascents of 15
  // here and 18 in the fallback, y is -3 and the piece's top three rows are clipped.
  const int ascent = TTF_FontAscent(primary);
  int width = 0;
  for (const Run& run : runs) {
    TTF_Font* face = RunFace(run, pixelSize);
    const std::string text(run.text);
    int w = 0, h = 0;
    // A run that cannot be measured is skipped and adds no width, just as in MeasureWidth.
    if (!face || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) continue;
    // A run of zero width (a lone mark) has nothing to draw.
    if (SDL_Surface* surface = w > 0 ? TTF_RenderUTF8_Blended(face, text.c_str(), color) : nullptr)
      pieces.push_back(Piece{surface, width, ascent - TTF_FontAscent(face)});
    width += w;
  }

  SDL_Surface* line = nullptr;
  if (width > 0) line = SDL_CreateRGBSurfaceWithFormat(0, width, TTF_FontHeight(primary), 32, SDL_PIXELFORMAT_ARGB8888);
  if (line) {
    // Transparent in the text's colour, so that filtering at glyph edges does not darken them.
    SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, color.r, color.g, color.b, 0));
    for (const Piece& piece : pieces) {
      // Runs sit side by side: each is copied as it is, on this font's baseline (clipped to the line).
      SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
      SDL_Rect at{piece.x, piece.y, piece.surface->w, piece.surface->h};
      SDL_BlitSurface(piece.surface, nullptr, line, &at);
    }
  }
  // Runs even when no line surface was made, since the pieces are owned here.
  for (const Piece& piece : pieces) SDL_FreeSurface(piece.surface);
  return line;
}

int Font::LineHeight(int pixelSize) const {
  TTF_Font* font = AtSize(pixelSize);
  // An unusable font still gives a positive height, the clamped size: 24 for 24, and 1 for 0.
  return font ? TTF_FontHeight(font) : ClampSize(pixelSize);
}

int Font::LineSkip(int pixelSize) const {
  TTF_Font* font = AtSize(pixelSize);
  return font ? TTF_FontLineSkip(font) : ClampSize(pixelSize);
}

}  // namespace Engine
