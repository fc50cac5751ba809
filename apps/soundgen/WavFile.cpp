// The RIFF layout of a PCM WAV: a "fmt " chunk and one "data" chunk, little-endian.
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace Soundgen {

namespace {

void Put16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void Put32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  Put32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put32(bytes, 16);                                      // chunk size
  Put16(bytes, 1);                                       // PCM
  Put16(bytes, 1);                                       // mono
  Put32(bytes, static_cast<uint32_t>(sampleRate));       // frames per second
  Put32(bytes, static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
  Put16(bytes, 2);                                       // bytes per frame
  Put16(bytes, 16);                                      // bits per sample
  PutTag(bytes, "data");
  Put32(bytes, dataBytes);
  for (float s : samples) {
    const float clipped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
    const auto value = static_cast<int16_t>(std::lround(clipped * 32767.0f));
    Put16(bytes, static_cast<uint16_t>(value));
  }

  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  fs::create_directories(target.parent_path(), ec);
  // A name of this process's own, so that two builds writing at once do not share a temporary.
  const fs::path temporary = target.string() + ".tmp" + std::to_string(std::random_device{}());
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
      error = "cannot write " + temporary.string();
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    error = "cannot move " + temporary.string() + " to " + path + ": " + ec.message();
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace Soundgen
