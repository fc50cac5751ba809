// The rotating circles puzzle: concentric rings of slots holding tokens or empty places. A tap on
// a token moves it into the neighbouring ring (the one listed before its own first, then the one
// after) when that ring's slot at the same position is empty; otherwise the token's ring turns by
// one slot, unless it is fixed. Solved when every token lies in its own ring: each slot is a solve
// condition of the puzzleable. What a tap does is asked of the rules board the rings mirror.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableProcessor.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class RotatingCircleContainer;
class RotatingCircleUnit;

class PuzzleRotatingCircle : public Engine::Component, public IPuzzleableProcessor<RotatingCircleUnit*> {
 public:
  // The save record's tag holding the layout after each tap: each ring's turns, then each slot's
  // ring and slot position, slots in authored order (ring by ring): "circles:0,0,0,0,0,0,2,...".
  static constexpr const char* kLayoutTag = "circles:";

  // Authored: the rings, neighbours next to each other (a ring's index here is its ring index);
  // the sound of every tap on a token that is not refused.
  std::vector<RotatingCircleContainer*> m_containers;
  Audio::SfxData m_rotateSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_containers", &PuzzleRotatingCircle::m_containers);
    f.Field("m_rotateSound", &PuzzleRotatingCircle::m_rotateSound);
  }

  // ---- IPuzzleableVariant ----
  // Sets up every ring and its slots, then lays them out as the save record's tag has them when
  // it fits the rings (otherwise the tag is dropped with an error line). Rings that do not stand
  // as a puzzle (see AuthoredBoard) leave it inert with an error line.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Advances the rings' turns and the slots' moves.
  void UpdateVariant(float dt) override;
  // A tap on a token. Refused (false, no sound) while the puzzle cannot be played, while a ring
  // turns or a slot moves, and on an empty place. Otherwise the sound plays and the token moves
  // into a neighbouring ring or its ring turns; a fixed ring without room stays as it is (true all
  // the same: the tap was taken).
  bool Process(RotatingCircleUnit* unit) override;

  bool IsBusy() const;
  // The rings as they stand now, as the rules read them; none before the start or while inert.
  std::optional<RotatingCircleBoard> Board() const;
  // The rings as authored, read from the slots below each ring; none, with why, when a ring is
  // missing, a slot position is repeated or missing, or a token names no ring. The puzzle lab reads
  // the start it proves from here.
  std::optional<RotatingCircleBoard> AuthoredBoard(std::string& error) const;
  bool IsReady() const { return m_puzzleable != nullptr; }

 private:
  void RestoreRecord();
  void WriteRecord();

  IPuzzleableCore* m_puzzleable = nullptr;
  // Every slot in authored order, and each ring's slot places (anchored positions within the
  // ring) by starting slot position.
  std::vector<Engine::Ref<RotatingCircleUnit>> m_slots;
  std::vector<std::vector<Engine::Vec2>> m_places;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Orvane::Puzzle
