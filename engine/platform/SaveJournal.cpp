// Writing and reading the save journal's text.
#include "engine/platform/SaveJournal.h"

#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view kHeading = "brackmere save journal 1";
constexpr std::string_view kEnd = "end";

// Reads up to the next line break; false when there is none.
bool NextLine(std::string_view& text, std::string_view& line) {
  const size_t end = text.find('\n');
  if (end == std::string_view::npos) return false;
  line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return true;
}

// A number as Encode writes it: no sign, no leading zero, so that a journal has one text only.
bool NextNumber(std::string_view& text, size_t& number) {
  std::string_view line;
  if (!NextLine(text, line) || line.empty() || (line.size() > 1 && line.front() == '0')) return false;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
  return error == std::errc() && end == line.data() + line.size();
}

}  // namespace

std::string SaveJournal::Encode(const Files& files) {
  std::string text;
  text.append(kHeading).append("\n").append(std::to_string(files.size())).append("\n");
  for (const auto& [name, bytes] : files) {
    text.append(name).append("\n").append(std::to_string(bytes.size())).append("\n");
    text.append(bytes).append("\n");
  }
  text.append(kEnd).append("\n");
  return text;
}

std::optional<SaveJournal::Files> SaveJournal::Decode(std::string_view text) {
  std::string_view line;
  size_t count = 0;
  if (!NextLine(text, line) || line != kHeading || !NextNumber(text, count)) return std::nullopt;
  Files files;
  for (size_t i = 0; i < count; ++i) {
    std::string_view name;
    size_t size = 0;
    if (!NextLine(text, name) || name.empty() || !NextNumber(text, size)) return std::nullopt;
    // Compared without adding to `size`: a length near the largest number would wrap to a small one.
    if (size >= text.size() || text[size] != '\n') return std::nullopt;
    files.emplace_back(std::string(name), std::string(text.substr(0, size)));
    text.remove_prefix(size + 1);
  }
  if (!NextLine(text, line) || line != kEnd || !text.empty()) return std::nullopt;
  return files;
}

}  // namespace Engine
