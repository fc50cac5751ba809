// Rasters of SVG pictures kept on disk between runs, one file per picture content, size and build,
// so that a start-up or a place change reads pixels instead of rasterising them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// A cache file is a fixed header followed by width * height RGBA32 pixels, rows top first:
//   magic "BRKRAST1", format version, width, height, 0, build id, the SVG's content hash, a
//   checksum of the pixels (32-bit and 64-bit fields, little-endian). A file whose every field does not match what is asked for,
//   or whose length or checksum is wrong, is never used: the caller rasterises and replaces it.
// Files are written under a temporary name and renamed, so a crash never leaves half a file under
// the real name. The folder is pruned to kMaxFolderBytes (oldest first) when a cache is opened.
class RasterCache {
 public:
  static constexpr uint32_t kFormatVersion = 1;
  static constexpr size_t kHeaderSize = 48;
  static constexpr uintmax_t kMaxFolderBytes = 256ull << 20;

  // A cache in `folder` (made when first written); an empty folder makes a cache that is off.
  explicit RasterCache(std::string folder);

  // $XDG_CACHE_HOME/brackmere, else $HOME/.cache/brackmere; empty (off) when BRACKMERE_RASTER_CACHE
  // is "off" or "0", or when there is no home folder. BRACKMERE_RASTER_CACHE=DIR uses DIR.
  static std::string DefaultFolder();

  // The cache every picture uses; off until one is installed (tests and tools rasterise afresh).
  // Thread-safe: the background raster thread reads it.
  static std::shared_ptr<const RasterCache> Shared();
  static void InstallShared(std::shared_ptr<const RasterCache> cache);

  bool IsOn() const { return !m_folder.empty(); }
  const std::string& Folder() const { return m_folder; }

  // The raster of `svg` at width x height, or null when there is none that can be trusted.
  SurfacePtr Load(std::span<const uint8_t> svg, int width, int height) const;
  // Keeps an RGBA32 raster of `svg`; false (nothing written under the real name) when it cannot.
  // An unwritable folder is not an error: the game simply rasterises again next time.
  bool Store(std::span<const uint8_t> svg, const SDL_Surface& raster) const;

  // Where the raster of content `hash` at that size lives.
  std::string PathFor(uint64_t hash, int width, int height) const;

  // The checks and decoding of a whole cache file, apart from the disk: null unless it is a raster
  // of content `hash` at width x height made by this build, intact.
  static SurfacePtr Decode(std::span<const uint8_t> file, uint64_t hash, int width, int height);
  // A cache file's bytes for an RGBA32 surface.
  static std::vector<uint8_t> Encode(const SDL_Surface& raster, uint64_t hash);
  // 64-bit hash of bytes (SVG contents, pixel checksums).
  static uint64_t Hash(std::span<const uint8_t> bytes);
  // What identifies the rasteriser of this build (our format and the image library's version).
  static uint64_t BuildId();

 private:
  void Prune() const;

  std::string m_folder;
};

}  // namespace Engine
