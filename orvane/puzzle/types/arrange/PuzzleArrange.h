// The arrange-row puzzle: a row of tiles the player reorders by dragging one sideways past its
// neighbours, which slide aside into the freed slots. The order lives in an ArrangeRow; the row
// arranger decides, from where the dragged tile is, which neighbour it has passed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/audio/SfxData.h"
#include "orvane/core/CArrangeable.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/arrange/ArrangeRow.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class ArrangeUnit;
class IPuzzleableCore;

class PuzzleArrange : public Engine::Component, public IPuzzleableVariant {
 public:
  // Authored: the tiles in row order from the left, and the sound of a tile let go.
  std::vector<ArrangeUnit*> m_units;
  Audio::SfxData m_arrangeSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_units", &PuzzleArrange::m_units);
    f.Field("m_arrangeSound", &PuzzleArrange::m_arrangeSound);
  }

  // Sets up every tile with its index and the row over them. A missing tile, or correct slots
  // that do not give each tile a slot of its own, are logged and leave the puzzle inert.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Advances the tiles' release glides and the row's glides aside.
  void UpdateVariant(float dt) override;

  // ---- from the tiles ----
  bool CanPlay() const;
  // A drag begins while the puzzle plays: release glides still under way end at once, so that no
  // tile is passed mid-glide, and the grabbed tile stops gliding aside (the finger has it).
  void Grabbed(ArrangeUnit& unit);
  // A drag step while the puzzle plays: a neighbour the tile has passed takes its slot.
  void Dragged(ArrangeUnit& unit);
  // Let go: the point of its slot to glide to, with the sound; while the puzzle cannot be played,
  // where it was let go, without a sound.
  std::optional<Engine::Vec2> Released(ArrangeUnit& unit, Engine::Vec2 dropped);
  // The tile's slot is now its own.
  void ForceSolved(ArrangeUnit& unit);
  // The resting point of a slot (the row's left end for one out of range).
  Engine::Vec2 SlotPoint(int32_t slot) const;

  // The row as `puzzle` authors it (its tiles in their authored order); none, with why, when a
  // tile is missing or the correct slots do not give each tile a slot of its own.
  static std::optional<ArrangeRow> ReadRow(const PuzzleArrange& puzzle, std::string& error);

  const ArrangeRow& Row() const { return m_row; }
  bool IsInert() const { return m_inert; }

 private:
  // The tiles' slots as the row holds them.
  void TakeSlotsFromRow();

  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  std::unique_ptr<Core::CArrangeable> m_arrangeable;
  ArrangeRow m_row;
  bool m_inert = true;
};

}  // namespace Orvane::Puzzle
