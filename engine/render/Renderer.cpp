// Drawing canvases with SDL_RenderGeometry, and the texture caches for sprites and text.
#include "engine/render/Renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

namespace {

// Every texture carries a border of this many pixels copied from its edge. SDL's software renderer
// samples up to about two texels past the edge of a large texture when a triangle maps texture
// coordinate 0 or 1 onto a visible pixel, and reads outside the pixels otherwise (it crashes); the
// copied border also keeps linear filtering from fading the edges.
constexpr int kTexturePad = 2;
// Textures and the offscreen frame are ARGB8888: SDL's software renderer has fast blitters for
// blending and fading between these, and falls back on a per-pixel slow path for RGBA32 ones.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// A copy of the surface with its edge pixels repeated kTexturePad times around it, in the texture
// format: one conversion pass straight into the middle, then the edges copied out.
// The four corners on the output of a one-quad mesh (six vertices: lower-left, lower-right,
// upper-right, lower-left, upper-right, upper-left), y down.
void QuadCorners(const std::vector<MeshVertex>& mesh, const Affine2& world, float outputHeight, SDL_FPoint corner[4]) {
  const int order[4] = {0, 1, 2, 5};
  for (int k = 0; k < 4; ++k) {
    const Vec2 p = world.Apply(mesh[order[k]].position);
    corner[k] = {p.x, outputHeight - p.y};
  }
}

// Whether every pixel of the surface is fully opaque; false for formats it cannot read quickly.
bool IsOpaque(const SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  if (format.Amask == 0) return true;
  if (format.BytesPerPixel != 4) return false;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] & format.Amask) != format.Amask) return false;
  }
  return true;
}

SDL_Surface* PaddedCopy(SDL_Surface* surface) {
  const int w = surface->w, h = surface->h, p = kTexturePad;
  SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, w + 2 * p, h + 2 * p, 32, kTextureFormat);
  if (!padded) return nullptr;
  SDL_LockSurface(surface);
  SDL_LockSurface(padded);
  const int pitch = padded->pitch / 4;
  auto* rows = static_cast<uint32_t*>(padded->pixels);
  bool converted = true;
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && kTextureFormat == SDL_PIXELFORMAT_ARGB8888 &&
      SDL_BYTEORDER == SDL_LIL_ENDIAN) {
    // The rasters' own byte order to the textures': red and blue change places. A plain loop the
    // compiler vectorises, several times faster than SDL's general converter on a screen-sized raster.
    for (int y = 0; y < h; ++y) {
      const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      uint32_t* out = rows + (y + p) * pitch + p;
      for (int x = 0; x < w; ++x) {
        const uint32_t v = in[x];
        out[x] = (v & 0xff00ff00u) | ((v & 0xffu) << 16) | ((v >> 16) & 0xffu);
      }
    }
  } else {
    converted = SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch, kTextureFormat,
                                  rows + p * pitch + p, padded->pitch) == 0;
  }
  if (converted) {
    for (int y = p; y < h + p; ++y) {
      uint32_t* row = rows + y * pitch;
      for (int x = 0; x < p; ++x) {
        row[x] = row[p];
        row[w + p + x] = row[w + p - 1];
      }
    }
    const size_t rowBytes = static_cast<size_t>(w + 2 * p) * 4;
    for (int y = 0; y < p; ++y) {
      std::memcpy(rows + y * pitch, rows + p * pitch, rowBytes);
      std::memcpy(rows + (h + p + y) * pitch, rows + (h + p - 1) * pitch, rowBytes);
    }
  }
  SDL_UnlockSurface(padded);
  SDL_UnlockSurface(surface);
  if (!converted) {
    SDL_FreeSurface(padded);
    return nullptr;
  }
  return padded;
}

// A texture coordinate of the unpadded picture, in the padded texture.
SDL_FPoint PaddedUv(SDL_Texture* texture, Vec2 uv) {
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const float w = static_cast<float>(tw - 2 * kTexturePad), h = static_cast<float>(th - 2 * kTexturePad);
  return {(kTexturePad + uv.x * w) / static_cast<float>(tw), (kTexturePad + uv.y * h) / static_cast<float>(th)};
}

// Draws a textured quad given by its corners on screen (y down: lower-left, lower-right, upper-right,
// upper-left of the picture) and the part of the picture it shows (uv0 = lower-left, uv1 =
// upper-right, picture coordinates with v down). A quad that is a rectangle, possibly rotated or
// mirrored, goes through SDL's exact texture copy: SDL's software renderer maps large textured
// triangles wrongly (a whole triangle can come out shifted), and the software renderer is the one
// headless frames and screenshots use. Anything else (a sheared quad) falls back to triangles.
//
// An opaque texture drawn at full colour replaces what lies below, so it is copied without blending
// (SDL's fastest blitters); an upright, unmirrored quad takes the plain copy rather than the Ex form.
bool DrawRectangleQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FPoint corner[4], SDL_FPoint uv0,
                       SDL_FPoint uv1, SDL_Color color, bool opaque) {
  const SDL_FPoint u{corner[1].x - corner[0].x, corner[1].y - corner[0].y};
  const SDL_FPoint v{corner[3].x - corner[0].x, corner[3].y - corner[0].y};
  const float w = std::hypot(u.x, u.y), h = std::hypot(v.x, v.y);
  if (w < 1e-3f || h < 1e-3f) return true;  // nothing to see
  if (std::fabs(u.x * v.x + u.y * v.y) > 1e-3f * w * h) return false;  // sheared
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const float sx0 = uv0.x * tw, sx1 = uv1.x * tw, sy0 = uv1.y * th, sy1 = uv0.y * th;
  const SDL_Rect src{static_cast<int>(std::lround(std::min(sx0, sx1))), static_cast<int>(std::lround(std::min(sy0, sy1))),
                     std::max(1, static_cast<int>(std::lround(std::fabs(sx1 - sx0)))),
                     std::max(1, static_cast<int>(std::lround(std::fabs(sy1 - sy0))))};
  const float cx = (corner[0].x + corner[2].x) * 0.5f, cy = (corner[0].y + corner[2].y) * 0.5f;
  const SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
  const double angle = std::atan2(u.y, u.x) * 180.0 / 3.14159265358979323846;
  // Upright on screen, the picture's up edge runs against screen y; the other way round it is mirrored.
  const bool mirrored = u.x * v.y - u.y * v.x > 0;
  const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  if (opaque && plain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (!mirrored && std::fabs(u.y) <= 1e-4f * w && u.x > 0) SDL_RenderCopyF(renderer, texture, &src, &dst);
  else SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  if (opaque && plain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return true;
}

}  // namespace

namespace {

// Folds values into a 64-bit fingerprint (FNV-1a over their bytes).
class FrameHash {
 public:
  explicit FrameHash(uint64_t& value) : m_value(value) {}
  template <class T>
  FrameHash& Add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    return Bytes(&v, sizeof v);
  }
  FrameHash& Add(const std::string& text) { return Add(text.size()).Bytes(text.data(), text.size()); }

 private:
  FrameHash& Bytes(const void* data, size_t n) {
    const auto* b = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) m_value = (m_value ^ b[i]) * 1099511628211ull;
    return *this;
  }
  uint64_t& m_value;
};
constexpr uint64_t kHashStart = 1469598103934665603ull;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The colour a graphic is drawn with: its own, through its material, times the groups' alpha.
Color DrawColor(Color c, bool grayscale, float alpha) {
  if (grayscale) {
    const float l = Luminance(c);
    c = {l, l, l, c.a};
  }
  c.a *= alpha;
  return c;
}

// How many pixels one unit of the element's own space covers along x and along y.
Vec2 PixelsPerUnit(const Affine2& world) { return world.ScaleFactors(); }

int ToPixels(float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, Renderer::kMaxTextureSize); }

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : Renderer(target, false, nullptr) {}

Renderer::Renderer(SDL_Renderer* renderer, bool owned, SDL_Surface* surface)
    : m_renderer(renderer), m_ownsRenderer(owned), m_surface(surface) {
  if (m_renderer) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, bool vsync) {
  SDL_Renderer* r = nullptr;
  if (window) {
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) Log::Error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
  std::unique_ptr<Renderer> renderer(new Renderer(r, true, nullptr));
  renderer->SetBackgroundRasters(true);
  renderer->SetLayers(true);
  return renderer;
}

std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height) {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* r = nullptr;
  if (width > 0 && height > 0 && width <= kMaxTextureSize && height <= kMaxTextureSize) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTextureFormat);
    if (surface) r = SDL_CreateSoftwareRenderer(surface);
  }
  if (!r) {
    Log::Error("cannot create an offscreen renderer of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels: " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(r, r != nullptr, surface));
}

Renderer::~Renderer() {
  ReleaseAllTextures();
  if (m_ownsRenderer && m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
}

Vec2 Renderer::GetOutputSize() const {
  int w = 0, h = 0;
  if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::DrawWorld(World& world) {
  if (!m_renderer) return;
  const Vec2 size = GetOutputSize();
  m_outputHeight = size.y;
  LayoutWorld(world, size);
  DrawCanvases(CanvasesInDrawOrder(world));
}

bool Renderer::DrawWorldIfChanged(World& world) {
  if (!m_renderer) return false;
  const Vec2 size = GetOutputSize();
  m_outputHeight = size.y;
  LayoutWorld(world, size);
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder(world);
  const uint64_t print = Fingerprint(canvases);
  if (m_drawnValid && print == m_drawnPrint) return false;
  DrawCanvases(canvases);
  m_drawnPrint = print;
  m_drawnValid = !m_frameIncomplete;
  return true;
}

uint64_t Renderer::Fingerprint(const std::vector<Canvas*>& canvases) {
  uint64_t print = kHashStart;
  FrameHash(print).Add(GetOutputSize()).Add(m_clearColor).Add(canvases.size());
  m_fingerprint = &print;
  const int index = m_drawIndex;
  for (const Canvas* canvas : canvases) DrawObject(*canvas->GetSceneObject(), 1.0f);
  m_drawIndex = index;
  m_fingerprint = nullptr;
  return print;
}

uint64_t Renderer::ContentsFingerprint(const SceneObject& object) {
  uint64_t print = kHashStart;
  uint64_t* outer = m_fingerprint;
  m_fingerprint = &print;
  DrawContents(object, 1.0f);
  m_fingerprint = outer;
  return print;
}

void Renderer::HashPicture(const Picture& picture, const RectTransform& rect, float alpha) {
  FrameHash(*m_fingerprint)
      .Add('P')
      .Add(picture.GetSprite().get())
      .Add(picture.GetSprite() ? picture.GetSprite()->GetSize() : Vec2{})
      .Add(picture.DrawsNothing())
      .Add(picture.GetColor())
      .Add(alpha)
      .Add(picture.GetMaterial().GetKind())
      .Add(picture.m_preserveAspect)
      .Add(picture.m_fillAmount)
      .Add(picture.m_fillMethod)
      .Add(picture.m_fillOrigin)
      .Add(picture.m_fillClockwise)
      .Add(rect.CachedWorld())
      .Add(rect.CachedSize())
      .Add(rect.m_pivot);
}

void Renderer::HashLabel(const Label& label, const RectTransform& rect, float alpha) {
  FrameHash(*m_fingerprint)
      .Add('L')
      .Add(label.GetText())
      .Add(&label.GetFont())
      .Add(label.m_fontSize)
      .Add(label.m_horizontalAlign)
      .Add(label.m_verticalAlign)
      .Add(label.m_wrap)
      .Add(label.m_bestFit)
      .Add(label.m_minFontSize)
      .Add(label.m_lineSpacing)
      .Add(label.GetColor())
      .Add(alpha)
      .Add(label.GetMaterial().GetKind())
      .Add(rect.CachedWorld())
      .Add(rect.CachedSize())
      .Add(rect.m_pivot);
}

void Renderer::DrawCanvases(const std::vector<Canvas*>& canvases) {
  ++m_frame;
  m_uploadedThisFrame = 0;
  m_frameIncomplete = false;
  // Covered pictures are left out of the rasters made ahead as well as of the drawing.
  m_firstDrawn = FindLastCover(canvases);
  if (!m_backgroundRasters) MakeMissingRasters(canvases);

  const SDL_Color clear = ToSdl(m_clearColor);
  SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(m_renderer);
  m_drawIndex = 0;
  for (const Canvas* canvas : canvases) DrawObject(*canvas->GetSceneObject(), 1.0f);
  m_firstDrawn = 0;
  SDL_RenderFlush(m_renderer);
  ReleaseUnused();
  ReleaseLayers(false);
}

int Renderer::FindLastCover(const std::vector<Canvas*>& canvases) {
  m_findingCover = true;
  m_lastCover = 0;
  m_drawIndex = 0;
  for (const Canvas* canvas : canvases) DrawObject(*canvas->GetSceneObject(), 1.0f);
  m_findingCover = false;
  return m_lastCover;
}

bool Renderer::Covers(const SDL_FPoint corner[4], SDL_Color color, const SpriteTexture* texture) const {
  if (color.a != 255 || (texture && !texture->opaque)) return false;
  // An upright rectangle (any quarter turn) whose extent holds the whole output.
  float minX = corner[0].x, maxX = corner[0].x, minY = corner[0].y, maxY = corner[0].y;
  for (int k = 1; k < 4; ++k) {
    minX = std::min(minX, corner[k].x), maxX = std::max(maxX, corner[k].x);
    minY = std::min(minY, corner[k].y), maxY = std::max(maxY, corner[k].y);
  }
  constexpr float kEdge = 0.01f;
  for (int k = 0; k < 4; ++k) {
    const bool onX = std::fabs(corner[k].x - minX) < kEdge || std::fabs(corner[k].x - maxX) < kEdge;
    const bool onY = std::fabs(corner[k].y - minY) < kEdge || std::fabs(corner[k].y - maxY) < kEdge;
    if (!onX || !onY) return false;
  }
  const Vec2 size = GetOutputSize();
  return minX <= kEdge && minY <= kEdge && maxX >= size.x - kEdge && maxY >= size.y - kEdge;
}

void Renderer::MakeMissingRasters(const std::vector<Canvas*>& canvases) {
  std::vector<MissingRaster> missing;
  m_missing = &missing;
  m_drawIndex = 0;
  for (const Canvas* canvas : canvases) DrawObject(*canvas->GetSceneObject(), 1.0f);
  m_missing = nullptr;
  if (missing.size() < 2) return;  // nothing to share
  // The largest first, each to the side with fewer pixels so far.
  auto pixels = [](const MissingRaster& m) {
    const auto [w, h] = m.sprite->RasterSizeFor(m.pixelWidth, m.pixelHeight);
    return static_cast<long long>(w) * h;
  };
  std::stable_sort(missing.begin(), missing.end(),
                   [&](const MissingRaster& a, const MissingRaster& b) { return pixels(a) > pixels(b); });
  long long background = 0, here = 0;
  std::vector<const MissingRaster*> mine;
  for (const MissingRaster& m : missing) {
    if (background <= here) {
      background += pixels(m);
      m.sprite->SurfaceForDrawing(m.pixelWidth, m.pixelHeight, m.grayscale, true);
    } else {
      here += pixels(m);
      mine.push_back(&m);
    }
  }
  for (const MissingRaster* m : mine) m->sprite->SurfaceForDrawing(m->pixelWidth, m->pixelHeight, m->grayscale, false);
}

void Renderer::Present() {
  if (m_renderer && !m_surface) SDL_RenderPresent(m_renderer);
}

void Renderer::DrawObject(const SceneObject& object, float alpha) {
  if (!object.IsActiveSelf() || object.IsDestroyed()) return;
  float groupAlpha = 1.0f;
  bool holdStill = false;
  for (const auto& c : object.Components())
    if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
      if (group->IsEnabled() && !group->IsDestroyed()) {
        groupAlpha *= group->m_alpha;
        holdStill = holdStill || group->m_holdStill;
      }
  alpha *= groupAlpha;
  // Everything below is multiplied by the alpha, so nothing below can show.
  if (!(alpha > 0.0f)) return;
  if (groupAlpha < 1.0f && DrawThroughLayer(object, alpha, holdStill)) return;
  DrawContents(object, alpha);
}

bool Renderer::DrawThroughLayer(const SceneObject& object, float alpha, bool holdStill) {
  if (!m_layersOn || m_composing || m_fingerprint || m_missing || m_findingCover) return false;
  const int before = m_drawIndex;
  const uint64_t contents = ContentsFingerprint(object);
  const int after = m_drawIndex;
  // Every picture of the group lies under a cover.
  if (after < m_firstDrawn) return true;
  Layer& layer = m_layers[object.GetInstanceId()];
  layer.lastUsed = m_frame;
  // A group holding still keeps the layer it has; it is composed afresh only when it has none.
  const bool changed = layer.contents != contents && !(holdStill && layer.composed);
  if (changed) {
    layer.contents = contents;
    layer.composed = false;
  }
  const Vec2 size = GetOutputSize();
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  if (!layer.composed) {
    // Opaque all over, the layer needs no alpha channel: SDL fades such a texture with a fast blitter.
    const int firstDrawn = m_firstDrawn;
    m_firstDrawn = 0;
    m_findingCover = true;
    m_lastCover = 0;
    DrawContents(object, 1.0f);
    m_findingCover = false;
    m_firstDrawn = firstDrawn;
    const bool opaque = m_lastCover > 0;
    // A subtree that changed since the last frame (a place whose pictures are still arriving) is
    // composed again only when it covers the output: its opaque pictures then copy without blending
    // and one fast fade of the layer follows, far cheaper than fading each picture. A smaller one is
    // drawn picture by picture until it holds still.
    if (changed && !opaque) {
      m_drawIndex = before;
      return false;
    }
    int tw = 0, th = 0;
    if (layer.texture) SDL_QueryTexture(layer.texture, nullptr, nullptr, &tw, &th);
    if (!layer.texture || layer.opaque != opaque || tw != w || th != h) {
      if (layer.texture) SDL_DestroyTexture(layer.texture);
      layer.texture = SDL_CreateTexture(m_renderer, opaque ? Uint32{SDL_PIXELFORMAT_RGB888} : kTextureFormat,
                                        SDL_TEXTUREACCESS_TARGET, w, h);
      layer.opaque = opaque;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(m_renderer);
    if (!layer.texture || SDL_SetRenderTarget(m_renderer, layer.texture) != 0) {
      m_drawIndex = before;
      return false;
    }
    // An opaque subtree paints every pixel of the layer: no clear needed.
    if (!opaque) {
      SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
      SDL_RenderClear(m_renderer);
    }
    m_firstDrawn = 0;
    m_composing = true;
    m_drawIndex = before;
    const bool complete = !m_frameIncomplete;
    m_frameIncomplete = false;
    DrawContents(object, 1.0f);
    m_composing = false;
    m_firstDrawn = firstDrawn;
    SDL_SetRenderTarget(m_renderer, screen);
    // A layer lacking a picture still being made is composed again once the picture is there.
    layer.composed = !m_frameIncomplete;
    m_frameIncomplete = m_frameIncomplete || !complete;
    ++m_composedLayers;
  }
  m_drawIndex = after;
  const Uint8 a = ToByte(alpha);
  // The layer holds premultiplied colour where it is not opaque: drawn with a premultiplied blend
  // where the renderer has one; SDL's software renderer has none and blends it as plain colour,
  // which darkens only the half-transparent edges of what lies over nothing.
  static const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (!layer.opaque && SDL_SetTextureBlendMode(layer.texture, premultiplied) == 0) {
    SDL_SetTextureColorMod(layer.texture, a, a, a);
  } else {
    SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(layer.texture, 255, 255, 255);
  }
  SDL_SetTextureAlphaMod(layer.texture, a);
  SDL_RenderCopy(m_renderer, layer.texture, nullptr, nullptr);
  return true;
}

void Renderer::ReleaseLayers(bool all) {
  // A layer not drawn this frame is done with: its group is opaque, hidden or gone.
  for (auto it = m_layers.begin(); it != m_layers.end();) {
    if (all || it->second.lastUsed < m_frame) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = m_layers.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::DrawContents(const SceneObject& object, float alpha) {
  const RectTransform& rect = *object.GetRect();
  for (const auto& c : object.Components()) {
    if (!c->IsEnabled() || c->IsDestroyed()) continue;
    if (const auto* picture = dynamic_cast<const Picture*>(c.get())) DrawPicture(*picture, rect, alpha);
    else if (const auto* label = dynamic_cast<const Label*>(c.get())) DrawLabel(*label, rect, alpha);
  }
  for (const auto& child : object.Children()) DrawObject(*child, alpha);
}

void Renderer::DrawPicture(const Picture& picture, const RectTransform& rect, float alpha) {
  const int index = ++m_drawIndex;
  if (m_fingerprint) return HashPicture(picture, rect, alpha);
  if (index < m_firstDrawn || picture.DrawsNothing()) return;
  const bool gray = picture.GetMaterial().IsGrayscale();
  const SDL_Color color = ToSdl(DrawColor(picture.GetColor(), gray, alpha));
  if (color.a == 0) return;
  const std::vector<MeshVertex> mesh = picture.BuildMesh(rect.CachedSize(), rect.m_pivot);
  if (mesh.empty()) return;

  const Affine2& world = rect.CachedWorld();
  SDL_Texture* texture = nullptr;
  bool opaque = false;
  if (m_findingCover) {
    if (mesh.size() != 6) return;
    const SpriteTexture* known = nullptr;
    if (const std::shared_ptr<Sprite>& sprite = picture.GetSprite()) {
      const Rect drawn = picture.DrawRectFor(rect.CachedSize(), rect.m_pivot);
      const Vec2 ppu = PixelsPerUnit(world);
      const auto [w, h] = sprite->RasterSizeFor(ToPixels(drawn.width * ppu.x), ToPixels(drawn.height * ppu.y));
      const auto it = m_spriteTextures.find(SpriteKey{sprite.get(), w, h, gray});
      if (it == m_spriteTextures.end() || !it->second.texture || it->second.sprite.expired()) return;
      known = &it->second;
    }
    SDL_FPoint corner[4];
    QuadCorners(mesh, world, m_outputHeight, corner);
    if (Covers(corner, color, known)) m_lastCover = index;
    return;
  }
  if (const std::shared_ptr<Sprite>& sprite = picture.GetSprite()) {
    const Rect drawn = picture.DrawRectFor(rect.CachedSize(), rect.m_pivot);
    const Vec2 ppu = PixelsPerUnit(world);
    texture = SpriteTextureFor(sprite, ToPixels(drawn.width * ppu.x), ToPixels(drawn.height * ppu.y), gray, &opaque);
    if (!texture) return;
  }

  if (texture && mesh.size() == 6) {
    SDL_FPoint corner[4];
    QuadCorners(mesh, world, m_outputHeight, corner);
    if (DrawRectangleQuad(m_renderer, texture, corner, PaddedUv(texture, mesh[0].uv), PaddedUv(texture, mesh[2].uv),
                          color, opaque))
      return;
  }
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(mesh.size());
  for (const MeshVertex& v : mesh) {
    const Vec2 p = world.Apply(v.position);
    const SDL_FPoint uv = texture ? PaddedUv(texture, v.uv) : SDL_FPoint{v.uv.x, v.uv.y};
    vertices.push_back({{p.x, m_outputHeight - p.y}, color, uv});
  }
  SDL_RenderGeometry(m_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Renderer::DrawLabel(const Label& label, const RectTransform& rect, float alpha) {
  const int index = ++m_drawIndex;
  if (m_fingerprint) return HashLabel(label, rect, alpha);
  if (m_missing || m_findingCover || index < m_firstDrawn || label.GetText().empty()) return;
  const SDL_Color color = ToSdl(DrawColor(label.GetColor(), label.GetMaterial().IsGrayscale(), alpha));
  if (color.a == 0) return;

  const Vec2 size = rect.CachedSize();
  const TextBlock& block = label.GetLayout(size);
  const Affine2& world = rect.CachedWorld();
  // Text is rendered at the pixel size it covers on screen, so it stays sharp when scaled.
  const Vec2 ppu = PixelsPerUnit(world);
  const int pixelSize = Label::DrawnPixelSize(block.fontSize, std::max(ppu.x, ppu.y));
  const float unitsPerPixel = static_cast<float>(block.fontSize) / static_cast<float>(pixelSize);
  const Vec2 origin{-rect.m_pivot.x * size.x, -rect.m_pivot.y * size.y};

  for (const TextLine& line : block.lines) {
    if (line.text.empty()) continue;
    const TextTexture* text = TextTextureFor(label, pixelSize, line.text);
    if (!text) continue;
    const float w = static_cast<float>(text->width) * unitsPerPixel;
    const float h = static_cast<float>(text->height) * unitsPerPixel;
    float x = line.rect.x;
    if (label.m_horizontalAlign == HorizontalAlign::Center) x += (line.rect.width - w) * 0.5f;
    else if (label.m_horizontalAlign == HorizontalAlign::Right) x += line.rect.width - w;
    const float top = line.rect.YMax();
    const Vec2 ll = world.Apply(origin + Vec2{x, top - h}), lr = world.Apply(origin + Vec2{x + w, top - h});
    const Vec2 ul = world.Apply(origin + Vec2{x, top}), ur = world.Apply(origin + Vec2{x + w, top});
    const float H = m_outputHeight;
    const SDL_FPoint u00 = PaddedUv(text->texture, {0, 0}), u11 = PaddedUv(text->texture, {1, 1});
    const SDL_FPoint u01{u00.x, u11.y}, u10{u11.x, u00.y};
    const SDL_FPoint corner[4] = {{ll.x, H - ll.y}, {lr.x, H - lr.y}, {ur.x, H - ur.y}, {ul.x, H - ul.y}};
    if (DrawRectangleQuad(m_renderer, text->texture, corner, u01, u10, color, false)) continue;
    const SDL_Vertex quad[6] = {
        {{ll.x, H - ll.y}, color, u01}, {{lr.x, H - lr.y}, color, u11}, {{ur.x, H - ur.y}, color, u10},
        {{ll.x, H - ll.y}, color, u01}, {{ur.x, H - ur.y}, color, u10}, {{ul.x, H - ul.y}, color, u00},
    };
    SDL_RenderGeometry(m_renderer, text->texture, quad, 6, nullptr, 0);
  }
}

SDL_Texture* Renderer::Upload(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
  SDL_Surface* padded = PaddedCopy(surface);
  SDL_Texture* texture = padded ? SDL_CreateTextureFromSurface(m_renderer, padded) : nullptr;
  if (padded) SDL_FreeSurface(padded);
  if (!texture) {
    Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* Renderer::SpriteTextureFor(const std::shared_ptr<Sprite>& sprite, int pixelWidth, int pixelHeight,
                                        bool grayscale, bool* opaque) {
  const auto [w, h] = sprite->RasterSizeFor(pixelWidth, pixelHeight);
  const SpriteKey key{sprite.get(), w, h, grayscale};
  auto it = m_spriteTextures.find(key);
  if (m_missing) {
    // The size is captured as a pair: a lambda may not capture a structured binding before C++20's
    // P1091, which clang 14 does not have.
    const std::pair size{w, h};
    const bool listed = std::any_of(m_missing->begin(), m_missing->end(), [&](const MissingRaster& m) {
      return m.sprite == sprite && m.sprite->RasterSizeFor(m.pixelWidth, m.pixelHeight) == size &&
             m.grayscale == grayscale;
    });
    if (sprite->IsVector() && !listed && (it == m_spriteTextures.end() || it->second.sprite.expired()))
      m_missing->push_back({sprite, pixelWidth, pixelHeight, grayscale});
    return nullptr;
  }
  if (it != m_spriteTextures.end() && it->second.sprite.expired()) {
    // Another sprite now lives at the address of one that is gone.
    m_texturePixels -= it->second.pixels;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    m_spriteTextures.erase(it);
    it = m_spriteTextures.end();
  }
  if (it == m_spriteTextures.end()) {
    // Past this frame's share of uploads, a new texture waits for a later frame (the raster stays
    // made in the sprite); the first upload of a frame always goes ahead.
    if (m_backgroundRasters && m_uploadedThisFrame > 0 &&
        m_uploadedThisFrame + static_cast<long long>(w) * h > kUploadPixelsPerFrame) {
      m_frameIncomplete = true;
      return AnyTextureOf(sprite.get(), grayscale, opaque);
    }
    SDL_Surface* surface = sprite->SurfaceForDrawing(pixelWidth, pixelHeight, grayscale, m_backgroundRasters);
    if (!surface && sprite->IsRasterPending(pixelWidth, pixelHeight, grayscale)) {
      m_frameIncomplete = true;
      return AnyTextureOf(sprite.get(), grayscale, opaque);
    }
    if (surface) m_uploadedThisFrame += static_cast<long long>(surface->w) * surface->h;
    if (sprite->IsVector()) ReleaseOtherSizes(sprite.get(), grayscale);
    // A failed upload is kept as an empty entry, so it is not retried (and logged) every frame.
    SDL_Texture* texture = Upload(surface);
    const long long pixels = texture ? static_cast<long long>(w) * h : 0;
    m_texturePixels += pixels;
    it = m_spriteTextures.emplace(key, SpriteTexture{sprite, texture, pixels, m_frame, texture && IsOpaque(*surface)}).first;
  }
  it->second.lastUsed = m_frame;
  if (opaque) *opaque = it->second.opaque;
  return it->second.texture;
}

const Renderer::TextTexture* Renderer::TextTextureFor(const Label& label, int pixelSize, const std::string& text) {
  const Font& font = label.GetFont();
  const TextKey key{font.GetPath(), pixelSize, text};
  auto it = m_textTextures.find(key);
  if (it == m_textTextures.end()) {
    // White, so that the vertex colour tints it; characters the font lacks come from its fallback.
    // Text that cannot be made is kept as an empty entry.
    SurfacePtr surface(font.RenderLine(text, pixelSize, SDL_Color{255, 255, 255, 255}));
    TextTexture entry{Upload(surface.get()), 0, 0, m_frame};
    if (entry.texture) {
      entry.width = surface->w;
      entry.height = surface->h;
    }
    m_texturePixels += static_cast<long long>(entry.width) * entry.height;
    it = m_textTextures.emplace(key, entry).first;
  }
  it->second.lastUsed = m_frame;
  return it->second.texture ? &it->second : nullptr;
}

SDL_Texture* Renderer::AnyTextureOf(const Sprite* sprite, bool grayscale, bool* opaque) {
  for (auto it = m_spriteTextures.lower_bound(SpriteKey{sprite, 0, 0, false});
       it != m_spriteTextures.end() && std::get<0>(it->first) == sprite; ++it) {
    if (std::get<3>(it->first) == grayscale && it->second.texture && !it->second.sprite.expired()) {
      it->second.lastUsed = m_frame;
      if (opaque) *opaque = it->second.opaque;
      return it->second.texture;
    }
  }
  return nullptr;
}

void Renderer::ReleaseOtherSizes(const Sprite* sprite, bool grayscale) {
  for (auto it = m_spriteTextures.lower_bound(SpriteKey{sprite, 0, 0, false});
       it != m_spriteTextures.end() && std::get<0>(it->first) == sprite;) {
    if (std::get<3>(it->first) == grayscale && it->second.lastUsed < m_frame) {
      m_texturePixels -= it->second.pixels;
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = m_spriteTextures.erase(it);
    } else {
      ++it;
    }
  }
}

template <class Drop>
void Renderer::ReleaseWhere(Drop drop) {
  for (auto it = m_spriteTextures.begin(); it != m_spriteTextures.end();) {
    if (drop(it->second.lastUsed, it->second.sprite.expired())) {
      m_texturePixels -= it->second.pixels;
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = m_spriteTextures.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = m_textTextures.begin(); it != m_textTextures.end();) {
    if (drop(it->second.lastUsed, false)) {
      m_texturePixels -= static_cast<long long>(it->second.width) * it->second.height;
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = m_textTextures.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::ReleaseUnused() {
  ReleaseWhere([this](long lastUsed, bool spriteGone) { return spriteGone || m_frame - lastUsed > kFramesBeforeRelease; });
  if (m_texturePixels <= kTexturePixelBudget) return;
  // Over the budget: release the least recently drawn, frame by frame, keeping this frame's.
  std::vector<long> frames;
  for (const auto& [key, e] : m_spriteTextures) frames.push_back(e.lastUsed);
  for (const auto& [key, e] : m_textTextures) frames.push_back(e.lastUsed);
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  for (const long frame : frames) {
    if (m_texturePixels <= kTexturePixelBudget || frame >= m_frame) break;
    ReleaseWhere([frame](long lastUsed, bool) { return lastUsed <= frame; });
  }
}

void Renderer::ReleaseAllTextures() {
  ReleaseLayers(true);
  for (auto& [key, entry] : m_spriteTextures)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  for (auto& [key, entry] : m_textTextures)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  m_spriteTextures.clear();
  m_textTextures.clear();
  m_texturePixels = 0;
}

Color Renderer::ReadPixel(int x, int y) const {
  const Vec2 size = GetOutputSize();
  const int row = static_cast<int>(size.y) - 1 - y;
  if (!m_renderer || x < 0 || row < 0 || x >= static_cast<int>(size.x) || y < 0) return Color::Clear();
  Uint8 p[4] = {0, 0, 0, 0};
  if (m_surface) {
    const auto* pixels = static_cast<const Uint8*>(m_surface->pixels);
    Uint32 pixel = 0;
    std::memcpy(&pixel, pixels + row * m_surface->pitch + x * 4, 4);
    SDL_GetRGBA(pixel, m_surface->format, &p[0], &p[1], &p[2], &p[3]);
  } else {
    const SDL_Rect one{x, row, 1, 1};
    SDL_RenderReadPixels(m_renderer, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
  }
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Renderer::SavePng(const std::string& path) const {
  if (!m_renderer) {
    Log::Error("cannot save " + path + ": there is no renderer");
    return false;
  }
  SurfacePtr copy;
  SDL_Surface* frame = m_surface;
  if (!frame) {
    const Vec2 size = GetOutputSize();
    copy.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                              SDL_PIXELFORMAT_RGBA32));
    if (!copy || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch) != 0) {
      Log::Error("cannot read the frame to save " + path + ": " + SDL_GetError());
      return false;
    }
    frame = copy.get();
  }
  if (IMG_SavePNG(frame, path.c_str()) != 0) {
    Log::Error("cannot save " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace Engine
