/*
 * Keeps small pieces of puzzle state inside a list of string tags, each recognised by the prefix
 * it starts with. Find locates a tag, Write replaces or appends one, and Remove drops all that
 * match. WriteNumbers and ReadNumbers turn a number list into the text after the prefix and back,
 * with the reading side checking every field against a limit. Nothing is kept between calls: the
 * caller owns the tags and strips the prefix before reading numbers.
 */
#include "orvane/puzzle/RecordTag.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Orvane::Puzzle::RecordTag {

namespace {
// Searching backwards from position 0 can match only at the very start, so the rest of the tag is
// not scanned. An empty prefix matches every tag.
bool Starts(const std::string& tag, const std::string& prefix) { return tag.rfind(prefix, 0) == 0; }
}  // namespace

std::vector<std::string>::iterator Find(std::vector<std::string>& tags, const std::string& prefix) {
  return std::find_if(tags.begin(), tags.end(), [&](const std::string& t) { return Starts(t, prefix); });
}

// Only the first match is replaced, in its place; further tags with the same prefix stay, whereas
// Remove takes them all.
void Write(std::vector<std::string>& tags, const std::string& prefix, const std::string& text) {
  const auto tag = Find(tags, prefix);
  if (tag == tags.end()) tags.push_back(prefix + text);
  else *tag = prefix + text;
}

void Remove(std::vector<std::string>& tags, const std::string& prefix) {
  tags.erase(std::remove_if(tags.begin(), tags.end(), [&](const std::string& t) { return Starts(t, prefix); }),
             tags.end());
}

// Stops at the first bad field and returns no partial list. With limit 20, "3,12" gives 3 and 12,
// while "3,20" fails on "20" and "3,,5" on the empty field.
std::optional<std::vector<int32_t>> ReadNumbers(const std::string& text, int32_t limit, std::string& error) {
  std::vector<int32_t> numbers;
  std::stringstream in(text);
  for (std::string field; std::getline(in, field, ',');) {
    // Six digits at most: no field can overflow, and no authored puzzle has a million pieces.
    const bool digits = !field.empty() && field.size() < 7 &&
                        std::all_of(field.begin(), field.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    // The length and digit checks come first because std::stoi throws on text it can't convert or
    // that overflows. A field that fails them becomes -1, so the one test below refuses both
    // malformed and out-of-range fields.
    const int32_t number = digits ? std::stoi(field) : -1;
    if (number < 0 || number >= limit) {
      error = "\"" + field + "\" is not a number below " + std::to_string(limit);
      return std::nullopt;
    }
    numbers.push_back(number);
  }
  return numbers;
}

// The list 3, 12 becomes "3,12", and an empty list an empty text, which ReadNumbers takes back as
// empty. Negative numbers or ones of seven digits and more are written too, but would be refused
// on reading.
std::string WriteNumbers(const std::vector<int32_t>& numbers) {
  std::string text;
  for (size_t i = 0; i < numbers.size(); ++i) text += (i ? "," : "") + std::to_string(numbers[i]);
  return text;
}

}  // namespace Orvane::Puzzle::RecordTag
