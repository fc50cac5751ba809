// Relayed by the container to the other entities when a puzzleable of another entity is solved.
#pragma once

#include <string>
#include <utility>

namespace Orvane::Puzzle {

struct OnSolvedOtherPuzzleableEv {
  std::string m_puzzleId;
  std::string m_puzzleableId;

  OnSolvedOtherPuzzleableEv() = default;
  OnSolvedOtherPuzzleableEv(std::string puzzleId, std::string puzzleableId)
      : m_puzzleId(std::move(puzzleId)), m_puzzleableId(std::move(puzzleableId)) {}

  bool IsEqual(const OnSolvedOtherPuzzleableEv& other) const {
    return m_puzzleId == other.m_puzzleId && m_puzzleableId == other.m_puzzleableId;
  }

  template <class F>
  static void Describe(F& f) {
    f.Field("m_puzzleId", &OnSolvedOtherPuzzleableEv::m_puzzleId);
    f.Field("m_puzzleableId", &OnSolvedOtherPuzzleableEv::m_puzzleableId);
  }
};

}  // namespace Orvane::Puzzle
