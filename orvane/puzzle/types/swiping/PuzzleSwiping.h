// The swiping puzzle: dials, gauges and handles that follow the finger (its units), each dragged
// directly, the puzzle solved when every unit stands on its mark. PuzzleSwiping sets its units up,
// refuses their drags while the puzzle cannot be played and sounds the start of each drag.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/swiping/SwipeBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class CSwipingUnit;
class IPuzzleableCore;

class PuzzleSwiping : public Engine::Component, public IPuzzleableVariant {
 public:
  // Authored: the units (any kind of swiping unit), and the sound of a drag's start.
  std::vector<CSwipingUnit*> m_units;
  Audio::SfxData m_swipeSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_units", &PuzzleSwiping::m_units);
    f.Field("m_swipeSound", &PuzzleSwiping::m_swipeSound);
  }

  // ---- IPuzzleableVariant ----
  // Sets every unit up; a solved record shows each on its mark.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float) override {}

  // Asked by a unit at each step of its drag. The start is refused while the puzzle cannot be
  // played, and sounds otherwise; the other steps answer whether it can be played.
  bool ProcessStartSwipe(CSwipingUnit& unit);
  bool ProcessSwiping(CSwipingUnit& unit);
  bool ProcessEndSwipe(CSwipingUnit& unit);

  // The units that took their set-up.
  const std::vector<CSwipingUnit*>& Units() const { return m_playing; }
  // The rules' view of the authored units where they stand, or nothing (with why) when a unit
  // is missing or none is one the rules play.
  std::optional<SwipeBoard> AuthoredBoard(std::string& error) const;

 private:
  bool CanPlay() const;

  IPuzzleableCore* m_puzzleable = nullptr;
  std::vector<CSwipingUnit*> m_playing;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Orvane::Puzzle
