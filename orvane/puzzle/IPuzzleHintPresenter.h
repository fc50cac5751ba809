// Shows a puzzle's hint text. The game's hint controller implements it; the puzzleable's hint
// button reaches it through the scene's IPuzzleHintSource.
#pragma once

#include <string>

namespace Orvane::Puzzle {

class IPuzzleHintPresenter {
 public:
  virtual ~IPuzzleHintPresenter() = default;
  virtual void ShowHint(const std::string& localeId) = 0;
};

}  // namespace Orvane::Puzzle
