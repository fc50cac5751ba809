// The raster cache's reader: any bytes given as a cache file, as is and with this build's id put in
// place (so that the search reaches past that check). A file is either refused or gives a raster of
// the size its header states, which encodes back to exactly those bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "engine/resources/RasterCache.h"

namespace {

using Engine::RasterCache;

uint64_t ReadU64(const uint8_t* at) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}
uint32_t ReadU32(const uint8_t* at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}

void CheckOne(const std::vector<uint8_t>& file) {
  // The size and hash asked for are the ones the header claims, so that a file can be accepted.
  const bool hasHeader = file.size() >= RasterCache::kHeaderSize;
  const int width = hasHeader ? static_cast<int>(ReadU32(file.data() + 12) & 0x7fffffff) : 1;
  const int height = hasHeader ? static_cast<int>(ReadU32(file.data() + 16) & 0x7fffffff) : 1;
  const uint64_t hash = hasHeader ? ReadU64(file.data() + 32) : 0;
  const Engine::SurfacePtr raster = RasterCache::Decode(file, hash, width, height);
  if (!raster) return;
  Fuzz::Check(raster->w == width && raster->h == height, "an accepted raster has another size than asked");
  Fuzz::Check(RasterCache::Encode(*raster, hash) == file, "an accepted raster does not encode back to its file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  std::vector<uint8_t> file(data, data + size);
  CheckOne(file);
  if (file.size() >= 32) {
    const uint64_t id = RasterCache::BuildId();
    for (int i = 0; i < 8; ++i) file[24 + i] = static_cast<uint8_t>(id >> (8 * i));
    CheckOne(file);
  }
  return 0;
}
