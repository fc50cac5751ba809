// Picture loading, grayscale variants and SVG rasters per drawn size, made on the caller's thread or
// on one background thread.
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/WorkerThread.h"
#include "engine/resources/RasterCache.h"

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

// An SVG is fitted to the raster by one scale for both sides, and a raster size rounds the picture's
// own aspect, so the picture may end a fraction of a pixel short of the last column or row: an opaque
// picture then has a half-covered edge and would count as see-through, drawn blended and with
// whatever lies beneath it drawn too. When everything else is opaque, that edge is made opaque.
void SealRoundedEdge(SDL_Surface& surface) {
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || surface.w < 2 || surface.h < 2) return;
  auto* pixels = static_cast<uint8_t*>(surface.pixels);
  auto alpha = [&](int x, int y) -> uint8_t& { return pixels[y * surface.pitch + x * 4 + 3]; };
  for (int y = 0; y < surface.h - 1; ++y)
    for (int x = 0; x < surface.w - 1; ++x)
      if (alpha(x, y) != 255) return;
  for (int y = 0; y < surface.h; ++y) alpha(surface.w - 1, y) = 255;
  for (int x = 0; x < surface.w; ++x) alpha(x, surface.h - 1) = 255;
}

// Read from the disk cache when it holds this raster, else rasterised and kept there.
SurfacePtr RasteriseSvg(const std::vector<uint8_t>& svg, int width, int height) {
  const std::shared_ptr<const RasterCache> cache = RasterCache::Shared();
  if (cache) {
    if (SurfacePtr cached = cache->Load(svg, width, height)) return cached;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SurfacePtr raster = ToRgba32(SurfacePtr(IMG_LoadSizedSVG_RW(rw, width, height)));
  SDL_RWclose(rw);
  if (raster && SDL_LockSurface(raster.get()) == 0) {
    SealRoundedEdge(*raster);
    SDL_UnlockSurface(raster.get());
  }
  if (cache && raster) cache->Store(svg, *raster);
  return raster;
}

// The size an SVG states on its root element as whole pixels ("640", "640px"); {0, 0} when it
// states none, or states it otherwise (percentages, other units, fractions), and must be decoded to
// be known.
std::pair<int, int> StatedSvgSize(const std::vector<uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.begin() + static_cast<long>(std::min<size_t>(bytes.size(), 4096)));
  const size_t open = text.find("<svg");
  if (open == std::string::npos) return {0, 0};
  const size_t close = text.find('>', open);
  if (close == std::string::npos) return {0, 0};
  const std::string tag = text.substr(open, close - open);
  static const std::regex kWidth(R"(\swidth\s*=\s*["']\s*([0-9]{1,5})(px)?\s*["'])");
  static const std::regex kHeight(R"(\sheight\s*=\s*["']\s*([0-9]{1,5})(px)?\s*["'])");
  auto attribute = [&tag](const std::regex& pattern) {
    std::smatch m;
    return std::regex_search(tag, m, pattern) ? std::stoi(m[1].str()) : 0;
  };
  const int w = attribute(kWidth), h = attribute(kHeight);
  if (w <= 0 || h <= 0 || w > Sprite::kMaxRasterSize || h > Sprite::kMaxRasterSize) return {0, 0};
  return {w, h};
}

}  // namespace

// One raster to make away from the main thread; the sprite polls `done`. The thread holds it only
// weakly while it waits its turn.
struct Sprite::BackgroundJob {
  std::vector<uint8_t> svg;
  int width = 0;
  int height = 0;
  bool grayscale = false;
  std::atomic<bool> done{false};
  SurfacePtr result;  // written by the worker before `done`, read by the owner after it
};

namespace {

// The one thread that makes background rasters, joined when the program ends.
WorkerThread& RasterThread() {
  static WorkerThread thread;
  return thread;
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
    : m_name(std::move(name)),
      m_width(image->w),
      m_height(image->h),
      m_image(std::move(image)),
      m_svgSource(std::move(svgSource)) {}

Sprite::Sprite(std::string name, int width, int height, std::vector<uint8_t> svgSource)
    : m_name(std::move(name)), m_width(width), m_height(height), m_svgSource(std::move(svgSource)) {}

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
  if (LooksLikeSvg(bytes)) {
    const auto [w, h] = StatedSvgSize(bytes);
    if (w > 0) return std::shared_ptr<Sprite>(new Sprite(std::move(name), w, h, std::move(bytes)));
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

SDL_Surface* Sprite::GetSurface() const {
  if (!m_image) {
    m_image = RasteriseSvg(m_svgSource, m_width, m_height);
    // A source that cannot be rasterised still answers with an image of its size, all clear.
    if (!m_image) {
      Log::Error("cannot rasterise picture " + m_name + ": " + SDL_GetError());
      m_image.reset(SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32));
    }
  }
  return m_image.get();
}

SDL_Surface* Sprite::GetGrayscaleSurface() const {
  if (!m_grayscale && GetSurface()) m_grayscale = MakeGrayscale(*GetSurface());
  return m_grayscale ? m_grayscale.get() : GetSurface();
}

std::pair<int, int> Sprite::RasterSizeFor(int pixelWidth, int pixelHeight) const {
  if (!IsVector() || pixelWidth <= 0 || pixelHeight <= 0) return {m_width, m_height};
  // Uniform scale that covers the drawn size on both sides, so the picture is never magnified.
  const float natW = static_cast<float>(m_width), natH = static_cast<float>(m_height);
  float scale = std::max(pixelWidth / natW, pixelHeight / natH);
  scale = std::min(scale, kMaxRasterSize / std::max(natW, natH));
  const int w = std::clamp(static_cast<int>(std::lround(natW * scale)), 1, kMaxRasterSize);
  const int h = std::clamp(static_cast<int>(std::lround(natH * scale)), 1, kMaxRasterSize);
  return {w, h};
}

SDL_Surface* Sprite::SurfaceForDrawing(int pixelWidth, int pixelHeight, bool grayscale, bool inBackground) const {
  const auto [w, h] = RasterSizeFor(pixelWidth, pixelHeight);
  if (!IsVector() || (w == m_width && h == m_height && (m_image || !inBackground)))
    return grayscale ? GetGrayscaleSurface() : GetSurface();

  for (auto it = m_rasters.begin(); it != m_rasters.end(); ++it) {
    if (it->width == w && it->height == h && it->grayscale == grayscale) {
      m_rasters.splice(m_rasters.begin(), m_rasters, it);
      return m_rasters.front().surface.get();
    }
  }
  SurfacePtr raster;
  auto job = FindJob(w, h, grayscale);
  if (job != m_jobs.end()) {
    if (!(*job)->done.load(std::memory_order_acquire)) {
      if (inBackground) return nullptr;
      WaitForBackgroundRasters();
    }
    raster = std::move((*job)->result);
    m_jobs.erase(job);
    if (!raster) return grayscale ? GetGrayscaleSurface() : GetSurface();
  } else if (inBackground) {
    auto queued = std::make_shared<BackgroundJob>();
    queued->svg = m_svgSource;
    queued->width = w;
    queued->height = h;
    queued->grayscale = grayscale;
    m_jobs.push_back(queued);
    // The job holds itself weakly: a sprite gone before its turn leaves nothing to make.
    RasterThread().Post([weak = std::weak_ptr<BackgroundJob>(queued)] {
      std::shared_ptr<BackgroundJob> job = weak.lock();
      if (!job) return;
      SurfacePtr raster = RasteriseSvg(job->svg, job->width, job->height);
      if (raster && job->grayscale) raster = MakeGrayscale(*raster);
      job->result = std::move(raster);
      job->done.store(true, std::memory_order_release);
    });
    return nullptr;
  } else {
    raster = RasteriseSvg(m_svgSource, w, h);
    if (!raster) return grayscale ? GetGrayscaleSurface() : GetSurface();
    if (grayscale) raster = MakeGrayscale(*raster);
    if (!raster) return GetSurface();
  }
  if (w == m_width && h == m_height && !grayscale && !m_image) {
    m_image = std::move(raster);
    return m_image.get();
  }
  m_rasters.push_front(Raster{w, h, grayscale, std::move(raster)});
  if (m_rasters.size() > kMaxCachedRasters) m_rasters.pop_back();
  return m_rasters.front().surface.get();
}

std::vector<std::shared_ptr<Sprite::BackgroundJob>>::iterator Sprite::FindJob(int width, int height, bool grayscale) const {
  return std::find_if(m_jobs.begin(), m_jobs.end(), [&](const std::shared_ptr<BackgroundJob>& j) {
    return j->width == width && j->height == height && j->grayscale == grayscale;
  });
}

bool Sprite::IsRasterPending(int pixelWidth, int pixelHeight, bool grayscale) const {
  const auto [w, h] = RasterSizeFor(pixelWidth, pixelHeight);
  return FindJob(w, h, grayscale) != m_jobs.end();
}

void Sprite::WaitForBackgroundRasters() { RasterThread().WaitIdle(); }

Color Sprite::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color::Clear();
  const SDL_Surface* image = GetSurface();
  if (!image) return Color::Clear();
  const auto* p = static_cast<const uint8_t*>(image->pixels) + y * image->pitch + x * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace Engine
