// The weights puzzle: disks stand on pegs, the player drags the top disk of a peg onto the peg
// nearest where it is let go, never onto a lighter disk (it flies back), and the puzzle is solved
// when the target peg holds every disk. The rules live in a HanoiBoard; this component binds them
// to the disks' drags, their stacking on the pegs and the drop sound.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/hanoi/HanoiBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class HanoiStack;
class HanoiUnit;

class PuzzleHanoi : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // The save record's tag holding which peg each disk stands on, e.g. "pegs:0,0,2,1".
  static constexpr const char* kPegsTag = "pegs:";

  // Authored: the disks heaviest first (all start on the first peg in this order), the pegs, the
  // peg that must hold every disk. The disks and pegs share one parent.
  std::vector<HanoiUnit*> m_units;
  std::vector<HanoiStack*> m_stacks;
  HanoiStack* m_targetStack = nullptr;
  Audio::SfxData m_dropSound;
  bool m_keepUnitLayer = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_units", &PuzzleHanoi::m_units);
    f.Field("m_stacks", &PuzzleHanoi::m_stacks);
    f.Field("m_targetStack", &PuzzleHanoi::m_targetStack);
    f.Field("m_dropSound", &PuzzleHanoi::m_dropSound);
    f.Field("m_keepUnitLayer", &PuzzleHanoi::m_keepUnitLayer);
  }

  // ---- IPuzzleableVariant ----
  // Stacks the disks on the first peg (or where the save record's tag puts them, when it fits the
  // authored disks and pegs; otherwise the tag is dropped with an error line). A disk heavier than
  // the one before it, a missing disk or peg, or a target that is not one of the pegs is logged.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Lets only the top disks be lifted while the puzzle can be played, and advances the glides.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Marks the puzzle solved; the disks do not move.
  void ForceSolve() override;

  // A disk let go at `dropped`: the landing place on the nearest peg, or nullopt when it is
  // refused (it flies back). The drop sound plays either way.
  std::optional<Engine::Vec2> Process(HanoiUnit& unit, Engine::Vec2 dropped);
  // The glide after an accepted drop has ended.
  void OnLanded();

  const HanoiBoard& Board() const { return m_board; }

 private:
  int32_t StackIndex(const HanoiStack* stack) const;
  // Moves the disk onto the peg's pile (step 2 to 5 of adding a disk) and gives where it rests.
  Engine::Vec2 AddStack(HanoiStack& stack, HanoiUnit& unit);
  void RestoreRecord();
  void WriteRecord();
  void KeepLayer();
  // Only the top disks of the pegs can be taken, and only while the puzzle can be played.
  void RefreshDrags();

  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  HanoiBoard m_board;
  bool m_hasSolved = false;
};

}  // namespace Orvane::Puzzle
