// Relayed by the container to the other entities when an entity of the same container is solved.
#pragma once

#include <string>
#include <utility>

namespace Orvane::Puzzle {

struct OnSolvedOtherPuzzleEntityEv {
  std::string m_puzzleId;

  OnSolvedOtherPuzzleEntityEv() = default;
  explicit OnSolvedOtherPuzzleEntityEv(std::string v) : m_puzzleId(std::move(v)) {}
  bool IsEqual(const OnSolvedOtherPuzzleEntityEv& other) const { return m_puzzleId == other.m_puzzleId; }

  template <class F>
  static void Describe(F& f) {
    f.Field("m_puzzleId", &OnSolvedOtherPuzzleEntityEv::m_puzzleId);
  }
};

}  // namespace Orvane::Puzzle
