// Relayed by the container to the other entities when a puzzleable of another entity was solved
// with a tag.
#pragma once

#include <string>
#include <utility>

#include "orvane/puzzle/OnSolvedPuzzleableTaggedEv.h"

namespace Orvane::Puzzle {

struct OnSolvedOtherPuzzleableTaggedEv {
  std::string PuzzleId;
  std::string PuzzleableId;
  std::string Tag;

  OnSolvedOtherPuzzleableTaggedEv() = default;
  OnSolvedOtherPuzzleableTaggedEv(std::string puzzleId, std::string puzzleableId, std::string tag)
      : PuzzleId(std::move(puzzleId)), PuzzleableId(std::move(puzzleableId)), Tag(std::move(tag)) {}
  explicit OnSolvedOtherPuzzleableTaggedEv(const OnSolvedPuzzleableTaggedEv& ev)
      : PuzzleId(ev.PuzzleId), PuzzleableId(ev.PuzzleableId), Tag(ev.Tag) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("PuzzleId", &OnSolvedOtherPuzzleableTaggedEv::PuzzleId);
    f.Field("PuzzleableId", &OnSolvedOtherPuzzleableTaggedEv::PuzzleableId);
    f.Field("Tag", &OnSolvedOtherPuzzleableTaggedEv::Tag);
  }
};

}  // namespace Orvane::Puzzle
