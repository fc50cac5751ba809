// The saved state of one puzzle entity: its id, template name, solved flag and the records of its
// puzzleables. Puzzleables keep pointers into m_puzzleables while the entity lives, so nothing may
// resize that list then (the entity itself adds missing records before it binds any).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "orvane/puzzle/PuzzleableData.h"

namespace Orvane::Puzzle {

struct PuzzleEntityData {
  std::string m_id;
  bool m_isAlwaysAccessible = false;
  std::string m_prefabName;
  bool m_hasSolved = false;
  std::vector<PuzzleableData> m_puzzleables;

  PuzzleEntityData() = default;
  // Copies everything but the puzzleable records.
  static PuzzleEntityData CopyHeader(const PuzzleEntityData& other) {
    PuzzleEntityData out;
    out.m_id = other.m_id;
    out.m_isAlwaysAccessible = other.m_isAlwaysAccessible;
    out.m_prefabName = other.m_prefabName;
    out.m_hasSolved = other.m_hasSolved;
    return out;
  }
  PuzzleEntityData(std::string id, std::string prefabName, bool hasSolved)
      : m_id(std::move(id)), m_prefabName(std::move(prefabName)), m_hasSolved(hasSolved) {}

  // The first record with this id (exact comparison), or null.
  PuzzleableData* GetPuzzleable(const std::string& id) {
    for (auto& p : m_puzzleables)
      if (p.m_id == id) return &p;
    return nullptr;
  }
  const PuzzleableData* GetPuzzleable(const std::string& id) const {
    for (const auto& p : m_puzzleables)
      if (p.m_id == id) return &p;
    return nullptr;
  }
  // For tools: marks the entity and every puzzleable record solved (or not).
  void SetSolveAll(bool flag) {
    m_hasSolved = flag;
    for (auto& p : m_puzzleables) p.m_hasSolved = flag;
  }

  bool operator==(const PuzzleEntityData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &PuzzleEntityData::m_id);
    f.Field("m_isAlwaysAccessible", &PuzzleEntityData::m_isAlwaysAccessible);
    f.Field("m_prefabName", &PuzzleEntityData::m_prefabName);
    f.Field("m_hasSolved", &PuzzleEntityData::m_hasSolved);
    f.Field("m_puzzleables", &PuzzleEntityData::m_puzzleables);
  }
};

}  // namespace Orvane::Puzzle
