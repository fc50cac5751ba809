// Small WAV files and a throw-away content folder for the sound tests.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace AudioTest {

// A mono 16-bit WAV of `frames` frames at `rate`: a quiet tone, so decoders have real samples.
inline void WriteWav(const std::filesystem::path& path, uint32_t frames, uint32_t rate = 22050) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
  auto put16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xff)); out.put(static_cast<char>(v >> 8)); };
  out.write("RIFF", 4);
  put32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(frames * 2);
  for (uint32_t i = 0; i < frames; ++i)
    put16(static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.05))));
}

// A content folder below the temporary folder, removed again at the end.
struct TempContent {
  std::filesystem::path root;
  explicit TempContent(const std::string& name)
      : root(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  ~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;
  // A clip of `seconds` (whole frames at 22050 Hz) at a content path.
  void Clip(const std::string& path, double seconds) const {
    WriteWav(root / path, static_cast<uint32_t>(std::lround(seconds * 22050)));
  }
};

}  // namespace AudioTest
