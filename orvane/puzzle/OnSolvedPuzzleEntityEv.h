// Sent through an entity when all its puzzleables are solved; carries the entity's id.
#pragma once

#include <string>
#include <utility>

namespace Orvane::Puzzle {

struct OnSolvedPuzzleEntityEv {
  std::string m_puzzleId;

  OnSolvedPuzzleEntityEv() = default;
  explicit OnSolvedPuzzleEntityEv(std::string v) : m_puzzleId(std::move(v)) {}
  bool IsEqual(const OnSolvedPuzzleEntityEv& other) const { return m_puzzleId == other.m_puzzleId; }

  template <class F>
  static void Describe(F& f) {
    f.Field("m_puzzleId", &OnSolvedPuzzleEntityEv::m_puzzleId);
  }
};

}  // namespace Orvane::Puzzle
