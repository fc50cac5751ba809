// A picture asset: an RGBA image on the CPU with a name and a natural size in pixels, loaded from PNG
// or SVG or built from decoded pixels. SVGs keep their source so they can be rasterised sharp at the
// size they are drawn; a grayscale variant is made on the CPU because the renderer has no shaders.
// Loading an SVG that states its size reads only that size: rasters are made when first needed, on
// the caller's thread or, when asked, on a background thread, so building a place of large
// pictures costs no rasterising in that frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Sprite {
 public:
  static constexpr bool kIsAsset = true;
  // Rasters of an SVG kept per size, the most recently used first; older ones are dropped.
  static constexpr size_t kMaxCachedRasters = 4;
  // No raster is made larger than this on either side.
  static constexpr int kMaxRasterSize = 4096;

  // The loader the resource system uses: PNG (or any format SDL_image reads) or SVG, by content.
  // Null (logged) when the file cannot be read or decoded.
  static std::shared_ptr<Sprite> LoadFile(const std::string& fullPath);
  // An encoded image in memory (PNG bytes, SVG text, ...); null (logged) when it cannot be decoded.
  static std::shared_ptr<Sprite> FromEncoded(std::string name, const void* data, size_t size);
  // Decoded RGBA pixels, 4 bytes each, rows top first; `pitch` 0 means tightly packed. The whole
  // image is the picture, its pivot at the centre. Null (logged) for empty or missing pixels.
  static std::shared_ptr<Sprite> FromPixels(std::string name, int width, int height, const uint8_t* rgba,
                                            int pitch = 0);
  // Takes a surface of any format; null (logged) when it is null or empty.
  static std::shared_ptr<Sprite> FromSurface(std::string name, SurfacePtr surface);

  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // The file name without folder and extension, or the name given.
  const std::string& GetName() const { return m_name; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  Vec2 GetSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
  bool IsVector() const { return !m_svgSource.empty(); }

  // The image at its natural size (RGBA32); an SVG is rasterised at the first call.
  SDL_Surface* GetSurface() const;
  // The luminance of every pixel, alpha kept (RGBA32); made once.
  SDL_Surface* GetGrayscaleSurface() const;
  // The image to draw over `pixelWidth` x `pixelHeight` screen pixels: an SVG rasterised to cover
  // that size (aspect kept, capped at kMaxRasterSize), a bitmap as it is. The surface is valid until
  // the next call: copy it (into a texture) before asking for another.
  //
  // With inBackground, an SVG raster not made yet is queued for a background thread and null is
  // returned (draw nothing this time); a later call returns it once it is done. Bitmaps and rasters
  // made already are returned at once either way.
  SDL_Surface* SurfaceForDrawing(int pixelWidth, int pixelHeight, bool grayscale, bool inBackground = false) const;
  // Whether a background raster of that drawn size is queued or being made.
  bool IsRasterPending(int pixelWidth, int pixelHeight, bool grayscale) const;
  // Blocks until every queued background raster of every sprite is done (tests, screenshots).
  static void WaitForBackgroundRasters();
  // A queued raster (defined with the worker that makes it).
  struct BackgroundJob;
  // The raster size SurfaceForDrawing uses for a drawn size (the natural size for bitmaps).
  std::pair<int, int> RasterSizeFor(int pixelWidth, int pixelHeight) const;

  // The RGBA colour of a pixel of the natural image, rows counted from the top.
  Color PixelAt(int x, int y) const;

 private:
  Sprite(std::string name, SurfacePtr image, std::vector<uint8_t> svgSource);
  Sprite(std::string name, int width, int height, std::vector<uint8_t> svgSource);
  // Decodes an encoded image; `source` names it in messages.
  static std::shared_ptr<Sprite> FromBytes(std::string name, std::vector<uint8_t> bytes, const std::string& source);

  struct Raster {
    int width;
    int height;
    bool grayscale;
    SurfacePtr surface;
  };

  std::string m_name;
  int m_width = 0;
  int m_height = 0;
  // Null for an SVG until its natural-size raster is first needed.
  mutable SurfacePtr m_image;
  std::vector<uint8_t> m_svgSource;
  mutable SurfacePtr m_grayscale;
  mutable std::list<Raster> m_rasters;
  mutable std::vector<std::shared_ptr<BackgroundJob>> m_jobs;

  // The queued raster of that size, or m_jobs.end().
  std::vector<std::shared_ptr<BackgroundJob>>::iterator FindJob(int width, int height, bool grayscale) const;
};

// A copy of an RGBA32 surface with each pixel's colour replaced by its luminance.
SurfacePtr MakeGrayscale(const SDL_Surface& rgba);
// The luminance of a colour, as used by the grayscale material (alpha is not involved).
float Luminance(const Color& c);

}  // namespace Engine
