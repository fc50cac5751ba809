// Sent when a show (m_isShow) or hide transition of an entity begins.
#pragma once

#include <string>
#include <utility>

namespace Orvane::Puzzle {

struct WillShowPuzzleEntityEv {
  std::string m_puzzleId;
  bool m_isShow = false;

  WillShowPuzzleEntityEv() = default;
  WillShowPuzzleEntityEv(std::string puzzleId, bool isShow) : m_puzzleId(std::move(puzzleId)), m_isShow(isShow) {}
};

}  // namespace Orvane::Puzzle
