// The on-disk raster cache: file format, checks, atomic writes and pruning.
#include "engine/resources/RasterCache.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'B', 'R', 'K', 'R', 'A', 'S', 'T', '1'};

// Writes the lowest byte first by shifting, so the header's layout does not depend on the machine:
// 0x01020304 is stored as 04 03 02 01. GetU32 starts from the last byte to undo it.
void PutU32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutU64(uint8_t* at, uint64_t v) {
  for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetU32(const uint8_t* at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}
uint64_t GetU64(const uint8_t* at) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}

// Each step, a shifted xor or a multiplication by an odd number, can be undone modulo 2^64, so two
// different inputs never give the same output.
uint64_t Mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 33);
}

// A lone "/" is kept, since removing it would turn the root folder into an empty path, which here
// means that the cache is off.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// A static inside a function is made on first use, and thread-safely, so the mutex and the slot
// are ready whichever code asks first.
std::mutex& SharedMutex() {
  static std::mutex mutex;
  return mutex;
}
std::shared_ptr<const RasterCache>& SharedSlot() {
  static std::shared_ptr<const RasterCache> cache;
  return cache;
}

}  // namespace

RasterCache::RasterCache(std::string folder) : m_folder(folder.empty() ? std::string() : WithoutTrailingSlashes(std::move(folder))) {
  if (IsOn()) Prune();
}

std::string RasterCache::DefaultFolder() {
  // An empty variable counts as unset and falls through to the next choice. The "off" values
  // return an empty folder at once, so they win over the other two variables.
  if (const char* setting = std::getenv("BRACKMERE_RASTER_CACHE"); setting && setting[0]) {
    const std::string s = setting;
    if (s == "off" || s == "0") return {};
    return s;
  }
  // A relative XDG_CACHE_HOME is invalid and ignored, as the base-directory convention says.
  if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && cacheHome[0] == '/')
    return WithoutTrailingSlashes(cacheHome) + "/brackmere";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return WithoutTrailingSlashes(home) + "/.cache/brackmere";
  return {};
}

// Returns a copy of the pointer made under the lock, so a caller can go on using its cache even if
// another one is installed meanwhile.
std::shared_ptr<const RasterCache> RasterCache::Shared() {
  std::lock_guard lock(SharedMutex());
  return SharedSlot();
}

void RasterCache::InstallShared(std::shared_ptr<const RasterCache> cache) {
  std::lock_guard lock(SharedMutex());
  SharedSlot() = std::move(cache);
}

uint64_t RasterCache::Hash(std::span<const uint8_t> bytes) {
  // Four independent lanes over 8-byte words keep the multiplier busy on megabyte rasters; a change
  // of any word changes its lane, and each lane's step is a bijection, so the result changes too.
  uint64_t lane[4] = {0x9e3779b97f4a7c15ull, 0xbf58476d1ce4e5b9ull, 0x94d049bb133111ebull, 0x2545f4914f6cdd1dull};
  constexpr uint64_t kPrime = 0x100000001b3ull;
  size_t i = 0;
  for (; i + 32 <= bytes.size(); i += 32)
    for (int l = 0; l < 4; ++l) {
      uint64_t word;
      std::memcpy(&word, bytes.data() + i + 8 * l, 8);
      lane[l] = (lane[l] ^ word) * kPrime;
    }
  // Takes the bytes that do not fill a 32-byte block: of 70 bytes, 64 go through the lanes and 6
  // come here. The length is mixed in as well. File names and checksums both come from this hash,
  // so changing a constant or the order makes every stored file unusable.
  uint64_t tail = 0xcbf29ce484222325ull;
  for (; i < bytes.size(); ++i) tail = (tail ^ bytes[i]) * kPrime;
  uint64_t h = Mix(bytes.size());
  for (uint64_t l : lane) h = Mix(h ^ l);
  return Mix(h ^ tail);
}

uint64_t RasterCache::BuildId() {
  // Worked out once. The linked version is that of the library actually loaded, so replacing
  // SDL_image gives another id and Decode then refuses the older files.
  static const uint64_t id = [] {
    const SDL_version* image = IMG_Linked_Version();
    const std::string text = "format " + std::to_string(kFormatVersion) + " SDL_image " + std::to_string(image->major) +
                             "." + std::to_string(image->minor) + "." + std::to_string(image->patch);
    return Hash({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }();
  return id;
}

std::string RasterCache::PathFor(uint64_t hash, int width, int height) const {
  char name[64];
  // For hash 0x2a at 64x32 this gives "/000000000000002a-64x32.raster". The build id is not part
  // of the name, so a file from another build is overwritten in place by the next Store. Even the
  // longest ints fit in the 64 characters.
  std::snprintf(name, sizeof name, "/%016llx-%dx%d.raster", static_cast<unsigned long long>(hash), width, height);
  return m_folder + name;
}

std::vector<uint8_t> RasterCache::Encode(const SDL_Surface& raster, uint64_t hash) {
  const size_t row = static_cast<size_t>(raster.w) * 4;
  std::vector<uint8_t> file(kHeaderSize + row * static_cast<size_t>(raster.h));
  // Copied row by row because a surface's pitch may be larger than its pixels need; the file holds
  // rows without padding. The surface must have four bytes a pixel, which Store checks before it
  // calls.
  for (int y = 0; y < raster.h; ++y)
    std::memcpy(file.data() + kHeaderSize + row * static_cast<size_t>(y), static_cast<const uint8_t*>(raster.pixels) + y * raster.pitch, row);
  std::memcpy(file.data(), kMagic, 8);
  PutU32(file.data() + 8, kFormatVersion);
  PutU32(file.data() + 12, static_cast<uint32_t>(raster.w));
  PutU32(file.data() + 16, static_cast<uint32_t>(raster.h));
  PutU32(file.data() + 20, 0);
  PutU64(file.data() + 24, BuildId());
  PutU64(file.data() + 32, hash);
  PutU64(file.data() + 40, Hash({file.data() + kHeaderSize, file.size() - kHeaderSize}));
  return file;
}

SurfacePtr RasterCache::Decode(std::span<const uint8_t> file, uint64_t hash, int width, int height) {
  if (width <= 0 || height <= 0 || width > Sprite::kMaxRasterSize || height > Sprite::kMaxRasterSize) return nullptr;
  const size_t row = static_cast<size_t>(width) * 4;
  // The exact length is settled before any header field is read, so the reads below stay inside
  // the data. A 2x2 raster must be 48 + 16 = 64 bytes.
  if (file.size() != kHeaderSize + row * static_cast<size_t>(height)) return nullptr;
  const uint8_t* h = file.data();
  if (std::memcmp(h, kMagic, 8) != 0 || GetU32(h + 8) != kFormatVersion || GetU32(h + 12) != static_cast<uint32_t>(width) ||
      GetU32(h + 16) != static_cast<uint32_t>(height) || GetU32(h + 20) != 0 || GetU64(h + 24) != BuildId() ||
      GetU64(h + 32) != hash)
    return nullptr;
  const std::span<const uint8_t> pixels = file.subspan(kHeaderSize);
  // The checksum covers the pixels alone; the header needs none, as its other fields are each
  // compared with the value expected.
  if (GetU64(h + 40) != Hash(pixels)) return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, pixels.data() + row * static_cast<size_t>(y), row);
  return surface;
}

SurfacePtr RasterCache::Load(std::span<const uint8_t> svg, int width, int height) const {
  if (!IsOn() || width <= 0 || height <= 0 || width > Sprite::kMaxRasterSize || height > Sprite::kMaxRasterSize)
    return nullptr;
  const std::string path = PathFor(Hash(svg), width, height);
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  // Read no more than a file of that size could hold: a longer one is not ours.
  const size_t expected = kHeaderSize + static_cast<size_t>(width) * 4 * static_cast<size_t>(height);
  std::vector<uint8_t> file(expected + 1);
  in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // Cut to what was really read. A short file stays short and a longer one comes out one byte over
  // the expected size, so both fail Decode's length test.
  file.resize(static_cast<size_t>(in.gcount()));
  SurfacePtr surface = Decode(file, Hash(svg), width, height);
  if (surface) {
    // Used files count as new, so pruning drops the ones no run has read for longest.
    std::error_code ec;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
  }
  return surface;
}

bool RasterCache::Store(std::span<const uint8_t> svg, const SDL_Surface& raster) const {
  if (!IsOn() || raster.format->format != SDL_PIXELFORMAT_RGBA32 || raster.w <= 0 || raster.h <= 0) return false;
  std::error_code ec;
  fs::create_directories(m_folder, ec);
  const std::string path = PathFor(Hash(svg), raster.w, raster.h);
  // Unique per process and thread, so two writers never share a temporary file.
  static std::atomic<unsigned> counter{0};
  // The temporary file lies in the same folder as the final one, so the rename stays within one
  // file system. Its name still contains ".raster", which is how Prune recognises leftovers.
  const std::string temporary = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  const std::vector<uint8_t> file = Encode(raster, Hash(svg));
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closed before the check because buffered bytes may only reach the disk now; a full disk
    // could otherwise go unnoticed and a short file be renamed into place.
    out.close();
    if (!out) {
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

void RasterCache::Prune() const {
  std::error_code ec;
  struct Entry {
    fs::path path;
    fs::file_time_type time;
    uintmax_t size;
  };
  std::vector<Entry> entries;
  uintmax_t total = 0;
  // A folder that does not exist yet sets the error code, so the loop is skipped and nothing is
  // pruned.
  for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (name.find(".raster") == std::string::npos) continue;  // not ours
    Entry e{it->path(), it->last_write_time(ec), it->file_size(ec)};
    // A temporary file an hour old was left by a crash mid-write (a younger one may be another
    // run's write in progress).
    if (name.find(".tmp") != std::string::npos) {
      if (e.time < fs::file_time_type::clock::now() - std::chrono::hours(1)) fs::remove(e.path, ec);
      continue;
    }
    total += e.size;
    entries.push_back(std::move(e));
  }
  if (total <= kMaxFolderBytes) return;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  for (const Entry& e : entries) {
    if (total <= kMaxFolderBytes) break;
    // Only a file really removed lowers the total, so one that cannot be deleted makes the loop go
    // on to the next oldest. With 300 MiB stored and the oldest files at 30 and 20 MiB, both go
    // and it stops at 250, below the limit of 256.
    if (fs::remove(e.path, ec)) total -= e.size;
  }
}

}  // namespace Engine
