// A scene controller that can hand puzzleables the scene's hint presenter (in the game scene, the
// main controller, which owns the hint controller). Without one, hint buttons do nothing.
#pragma once

namespace Orvane::Puzzle {

class IPuzzleHintPresenter;

class IPuzzleHintSource {
 public:
  virtual ~IPuzzleHintSource() = default;
  // Null when the scene has none.
  virtual IPuzzleHintPresenter* GetPuzzleHintPresenter() = 0;
};

}  // namespace Orvane::Puzzle
