// A puzzle's own saved state kept as one tag of its puzzleable's record: a prefix naming it
// ("pegs:", "tiles:") and its text after the prefix, most often a list of small whole numbers.
// The record comes from the player's data folder, so what is read is checked, never trusted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Puzzle::RecordTag {

// The first tag that starts with `prefix`, or tags.end().
std::vector<std::string>::iterator Find(std::vector<std::string>& tags, const std::string& prefix);
// Sets the tag that starts with `prefix` to the prefix and `text`, adding it where there is none.
void Write(std::vector<std::string>& tags, const std::string& prefix, const std::string& text);
// Removes every tag that starts with `prefix`.
void Remove(std::vector<std::string>& tags, const std::string& prefix);

// The numbers of a comma-separated list, each a whole number of a few digits below `limit`; nothing,
// with `error` saying which field, when one is not. An empty text is an empty list.
std::optional<std::vector<int32_t>> ReadNumbers(const std::string& text, int32_t limit, std::string& error);
std::string WriteNumbers(const std::vector<int32_t>& numbers);

}  // namespace Orvane::Puzzle::RecordTag
