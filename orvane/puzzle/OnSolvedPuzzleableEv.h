// Sent through its entity when a puzzleable becomes solved: the entity's id and the puzzleable's id.
#pragma once

#include <string>
#include <utility>

namespace Orvane::Puzzle {

struct OnSolvedPuzzleableEv {
  std::string m_puzzleId;
  std::string m_puzzleableId;

  OnSolvedPuzzleableEv() = default;
  OnSolvedPuzzleableEv(std::string puzzleId, std::string puzzleableId)
      : m_puzzleId(std::move(puzzleId)), m_puzzleableId(std::move(puzzleableId)) {}

  bool IsEqual(const OnSolvedPuzzleableEv& other) const {
    return m_puzzleId == other.m_puzzleId && m_puzzleableId == other.m_puzzleableId;
  }

  template <class F>
  static void Describe(F& f) {
    f.Field("m_puzzleId", &OnSolvedPuzzleableEv::m_puzzleId);
    f.Field("m_puzzleableId", &OnSolvedPuzzleableEv::m_puzzleableId);
  }
};

}  // namespace Orvane::Puzzle
