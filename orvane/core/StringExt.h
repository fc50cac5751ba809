// String helpers, above all IsEqual, the id comparison used across the system. Strings are UTF-8;
// letter case is folded for ASCII letters (ids are ASCII), and Ellipsis counts 16-bit text units.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Orvane::Core {

enum class ComparisonType : int32_t {
  Match = 0,       // IsEqual
  Contain = 1,     // lhs contains rhs
  StartsWith = 2,  // lhs starts with rhs
  EndsWith = 3,    // lhs ends with rhs
  NotEqual = 4,    // not IsEqual
};

namespace StringExt {

// Both non-empty, the same length, and equal ignoring letter case.
bool IsEqual(std::string_view lhs, std::string_view rhs);
// Contain, StartsWith and EndsWith compare exactly.
bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type);
// Trimmed of white space at both ends, and lower case.
std::string Standardize(std::string_view str);
// Equal after Standardize.
bool CheckEquals(std::string_view str, std::string_view other);
// Missing (null) or empty.
bool IsEmpty(std::string_view str);
bool IsEmpty(const char* str);
// Ends with any of the candidates.
bool EndsWithMulti(std::string_view str, std::span<const std::string> candidates);
// `str` unchanged when empty or shorter than maxLength; otherwise its first maxLength text units
// followed by "..." (a text of exactly maxLength units gets "..." too). A character that does not
// fit whole (the second half of a surrogate pair would be cut) is left out.
std::string Ellipsis(std::string_view str, int maxLength);

// The length in 16-bit text units (a character beyond the basic plane counts 2; an invalid byte 1).
size_t Utf16Length(std::string_view str);

}  // namespace StringExt
}  // namespace Orvane::Core
