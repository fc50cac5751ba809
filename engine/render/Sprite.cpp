// Picture loading, grayscale variants and SVG rasters per drawn size.
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace Engine {
namespace {

SurfacePtr ToRgba32(SurfacePtr surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

bool LooksLikeSvg(const std::vector<uint8_t>& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const bool svg = rw && IMG_isSVG(rw);
  if (rw) SDL_RWclose(rw);
  return svg;
}

SurfacePtr Decode(const std::vector<uint8_t>& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  return ToRgba32(SurfacePtr(IMG_Load_RW(rw, 1)));
}

}  // namespace

float Luminance(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

SurfacePtr MakeGrayscale(const SDL_Surface& source) {
  SurfacePtr gray(SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!gray) return nullptr;
  for (int y = 0; y < source.h; ++y) {
    const auto* in = static_cast<const uint8_t*>(source.pixels) + y * source.pitch;
    auto* out = static_cast<uint8_t*>(gray->pixels) + y * gray->pitch;
    for (int x = 0; x < source.w; ++x, in += 4, out += 4) {
      const auto l = static_cast<uint8_t>((in[0] * 77 + in[1] * 150 + in[2] * 29 + 128) >> 8);
      out[0] = out[1] = out[2] = l;
      out[3] = in[3];
    }
  }
  return gray;
}

Sprite::Sprite(std::string name, SurfacePtr image, std::vector<uint8_t> svgSource)
    : m_name(std::move(name)), m_image(std::move(image)), m_svgSource(std::move(svgSource)) {}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) {
    Log::Error("cannot open picture file " + fullPath);
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(std::filesystem::path(fullPath).stem().string(), std::move(bytes), fullPath);
}

std::shared_ptr<Sprite> Sprite::FromEncoded(std::string name, const void* data, size_t size) {
  const auto* begin = static_cast<const uint8_t*>(data);
  std::string source = "picture " + name;
  return FromBytes(std::move(name), data ? std::vector<uint8_t>(begin, begin + size) : std::vector<uint8_t>(), source);
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string name, std::vector<uint8_t> bytes, const std::string& source) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    Log::Error("cannot decode " + source + ": it is empty or too large");
    return nullptr;
  }
  SurfacePtr image = Decode(bytes);
  if (!image || image->w <= 0 || image->h <= 0) {
    Log::Error("cannot decode " + source + ": " + SDL_GetError());
    return nullptr;
  }
  if (!LooksLikeSvg(bytes)) bytes.clear();
  return std::shared_ptr<Sprite>(new Sprite(std::move(name), std::move(image), std::move(bytes)));
}

std::shared_ptr<Sprite> Sprite::FromPixels(std::string name, int width, int height, const uint8_t* rgba, int pitch) {
  if (!rgba || width <= 0 || height <= 0 || width > kMaxRasterSize || height > kMaxRasterSize) {
    Log::Error("picture " + name + " has no pixels or a bad size");
    return nullptr;
  }
  if (pitch == 0) pitch = width * 4;
  if (pitch < width * 4) {
    Log::Error("picture " + name + " has rows shorter than its width");
    return nullptr;
  }
  SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!image) return nullptr;
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<uint8_t*>(image->pixels) + y * image->pitch, rgba + static_cast<size_t>(y) * pitch,
                static_cast<size_t>(width) * 4);
  return std::shared_ptr<Sprite>(new Sprite(std::move(name), std::move(image), {}));
}

std::shared_ptr<Sprite> Sprite::FromSurface(std::string name, SurfacePtr surface) {
  surface = ToRgba32(std::move(surface));
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    Log::Error("picture " + name + " has no image");
    return nullptr;
  }
  return std::shared_ptr<Sprite>(new Sprite(std::move(name), std::move(surface), {}));
}

SDL_Surface* Sprite::GetGrayscaleSurface() const {
  if (!m_grayscale) m_grayscale = MakeGrayscale(*m_image);
  return m_grayscale ? m_grayscale.get() : m_image.get();
}

std::pair<int, int> Sprite::RasterSizeFor(int pixelWidth, int pixelHeight) const {
  if (!IsVector() || pixelWidth <= 0 || pixelHeight <= 0) return {m_image->w, m_image->h};
  // Uniform scale that covers the drawn size on both sides, so the picture is never magnified.
  const float natW = static_cast<float>(m_image->w), natH = static_cast<float>(m_image->h);
  float scale = std::max(pixelWidth / natW, pixelHeight / natH);
  scale = std::min(scale, kMaxRasterSize / std::max(natW, natH));
  const int w = std::clamp(static_cast<int>(std::lround(natW * scale)), 1, kMaxRasterSize);
  const int h = std::clamp(static_cast<int>(std::lround(natH * scale)), 1, kMaxRasterSize);
  return {w, h};
}

SDL_Surface* Sprite::SurfaceForDrawing(int pixelWidth, int pixelHeight, bool grayscale) const {
  const auto [w, h] = RasterSizeFor(pixelWidth, pixelHeight);
  if (w == m_image->w && h == m_image->h) return grayscale ? GetGrayscaleSurface() : m_image.get();

  for (auto it = m_rasters.begin(); it != m_rasters.end(); ++it) {
    if (it->width == w && it->height == h && it->grayscale == grayscale) {
      m_rasters.splice(m_rasters.begin(), m_rasters, it);
      return m_rasters.front().surface.get();
    }
  }
  SDL_RWops* rw = SDL_RWFromConstMem(m_svgSource.data(), static_cast<int>(m_svgSource.size()));
  SurfacePtr raster = rw ? ToRgba32(SurfacePtr(IMG_LoadSizedSVG_RW(rw, w, h))) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raster) return grayscale ? GetGrayscaleSurface() : m_image.get();
  if (grayscale) raster = MakeGrayscale(*raster);
  if (!raster) return m_image.get();
  m_rasters.push_front(Raster{w, h, grayscale, std::move(raster)});
  if (m_rasters.size() > kMaxCachedRasters) m_rasters.pop_back();
  return m_rasters.front().surface.get();
}

Color Sprite::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_image->w || y >= m_image->h) return Color::Clear();
  const auto* p = static_cast<const uint8_t*>(m_image->pixels) + y * m_image->pitch + x * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace Engine
