// Sent through its entity by a solve component that records a tag: that puzzleable was solved
// with that tag (for example the id of the item used on it).
#pragma once

#include <string>
#include <utility>

namespace Orvane::Puzzle {

struct OnSolvedPuzzleableTaggedEv {
  std::string PuzzleId;
  std::string PuzzleableId;
  std::string Tag;

  OnSolvedPuzzleableTaggedEv() = default;
  OnSolvedPuzzleableTaggedEv(std::string puzzleId, std::string puzzleableId, std::string tag)
      : PuzzleId(std::move(puzzleId)), PuzzleableId(std::move(puzzleableId)), Tag(std::move(tag)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("PuzzleId", &OnSolvedPuzzleableTaggedEv::PuzzleId);
    f.Field("PuzzleableId", &OnSolvedPuzzleableTaggedEv::PuzzleableId);
    f.Field("Tag", &OnSolvedPuzzleableTaggedEv::Tag);
  }
};

}  // namespace Orvane::Puzzle
