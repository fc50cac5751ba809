// The saved state of one puzzleable: its id, whether it is solved, and the tags its solve
// components recorded. A running puzzleable changes the very record held by its entity's record.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Orvane::Puzzle {

struct PuzzleableData {
  std::string m_id;
  bool m_hasSolved = false;
  std::vector<std::string> tags;

  PuzzleableData() = default;
  PuzzleableData(std::string id, bool hasSolved) : m_id(std::move(id)), m_hasSolved(hasSolved) {}

  bool HasTag(const std::string& tag) const {
    for (const auto& t : tags)
      if (t == tag) return true;
    return false;
  }

  bool operator==(const PuzzleableData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &PuzzleableData::m_id);
    f.Field("m_hasSolved", &PuzzleableData::m_hasSolved);
    f.Field("tags", &PuzzleableData::tags);
  }
};

}  // namespace Orvane::Puzzle
