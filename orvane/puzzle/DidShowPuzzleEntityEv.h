// Sent when a show (m_isShow) or hide transition of an entity has ended.
#pragma once

#include <string>
#include <utility>

namespace Orvane::Puzzle {

struct DidShowPuzzleEntityEv {
  std::string m_puzzleId;
  bool m_isShow = false;

  DidShowPuzzleEntityEv() = default;
  DidShowPuzzleEntityEv(std::string puzzleId, bool isShow) : m_puzzleId(std::move(puzzleId)), m_isShow(isShow) {}
};

}  // namespace Orvane::Puzzle
