// String helpers: the id comparison, matching, trimming and shortening.
#include "orvane/core/StringExt.h"

#include <algorithm>

namespace Orvane::Core::StringExt {

namespace {

// Case and white space are handled byte by byte for ASCII only, so multi-byte UTF-8 characters
// pass through unchanged. IsEqual backs both Match and NotEqual in Matches, while CheckEquals
// compares the trimmed, lower-cased copies made by Standardize. Utf16Length and Ellipsis both step
// with NextCharacter, so they count and cut at the same character boundaries.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The byte length of the UTF-8 sequence starting at `at` and the 16-bit units it stands for. A byte
// that does not start a well-formed sequence counts as one byte and one unit.
struct Step {
  size_t bytes;
  size_t units;
};
Step NextCharacter(std::string_view s, size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  size_t length = 1;
  // 0xC0, 0xC1 and bytes above 0xF4 never begin valid UTF-8; like stray continuation bytes they
  // keep length 1.
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else if (lead >= 0xE0) length = lead <= 0xEF ? 3 : 1;
  else if (lead >= 0xC2) length = 2;
  if (length == 1 || at + length > s.size()) return {1, 1};
  // Continuation bytes must have 10 as their top bits. On a mismatch only the lead byte is
  // consumed, so the scan resumes at the very next byte.
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return {1, 1};
  // Four-byte sequences lie beyond the basic plane and need a surrogate pair.
  return {length, length == 4 ? 2u : 1u};
}

}  // namespace

bool IsEqual(std::string_view lhs, std::string_view rhs) {
  // Two empty strings do not count as equal, so NotEqual holds for them.
  if (lhs.empty() || rhs.empty() || lhs.size() != rhs.size()) return false;
  for (size_t i = 0; i < lhs.size(); ++i)
    if (LowerAscii(lhs[i]) != LowerAscii(rhs[i])) return false;
  return true;
}

bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
  switch (type) {
    case ComparisonType::Match: return IsEqual(lhs, rhs);
    // An empty rhs is found in every string, so this case and the next two return true for it.
    case ComparisonType::Contain: return lhs.find(rhs) != std::string_view::npos;
    case ComparisonType::StartsWith: return lhs.starts_with(rhs);
    case ComparisonType::EndsWith: return lhs.ends_with(rhs);
    case ComparisonType::NotEqual: return !IsEqual(lhs, rhs);
  }
  return false;
}

std::string Standardize(std::string_view str) {
  size_t begin = 0, end = str.size();
  while (begin < end && IsSpace(str[begin])) ++begin;
  while (end > begin && IsSpace(str[end - 1])) --end;
  std::string out(str.substr(begin, end - begin));
  std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
  return out;
}

bool CheckEquals(std::string_view str, std::string_view other) { return Standardize(str) == Standardize(other); }

bool IsEmpty(std::string_view str) { return str.empty(); }
bool IsEmpty(const char* str) { return str == nullptr || *str == '\0'; }

bool EndsWithMulti(std::string_view str, std::span<const std::string> candidates) {
  return std::any_of(candidates.begin(), candidates.end(), [str](const std::string& c) { return str.ends_with(c); });
}

size_t Utf16Length(std::string_view str) {
  size_t units = 0;
  for (size_t at = 0; at < str.size();) {
    const Step step = NextCharacter(str, at);
    at += step.bytes;
    units += step.units;
  }
  return units;
}

std::string Ellipsis(std::string_view str, int maxLength) {
  const size_t limit = static_cast<size_t>(std::max(maxLength, 0));
  if (str.empty() || Utf16Length(str) < limit) return std::string(str);
  size_t at = 0, units = 0;
  while (at < str.size()) {
    const Step step = NextCharacter(str, at);
    // With a limit of 2, a letter followed by a four-byte character would reach 3 units, so only
    // the letter is kept before the dots.
    if (units + step.units > limit) break;
    at += step.bytes;
    units += step.units;
  }
  return std::string(str.substr(0, at)) + "...";
}

}  // namespace Orvane::Core::StringExt
