// What both swap puzzles share: tap one piece to select it, tap another and the two change places
// (tapping the selected piece again puts it down). The arrangement lives in a SwapBoard, which the
// rules core moves; the pieces are moved through the swapper. The save record keeps the place of
// every piece, so that a return finds the same arrangement.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/core/CSwapper.h"
#include "orvane/puzzle/IPuzzleableProcessor.h"
#include "orvane/puzzle/types/swap/CommonSwapData.h"
#include "orvane/puzzle/types/swap/ISwappableUnit.h"
#include "orvane/puzzle/types/swap/SwapBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;

class PuzzleSwapBase : public Engine::Component, public IPuzzleableProcessor<ISwappableUnit<CommonSwapData>*> {
 public:
  using Unit = ISwappableUnit<CommonSwapData>;

  // The save record's tag holding the place each piece stands on, e.g. "places:2,0,1,3".
  static constexpr const char* kPlacesTag = "places:";

  // Authored: the sound of each swap (and of a selected piece put down again).
  Audio::SfxData m_swapSound;

  // ---- IPuzzleableVariant ----
  // Sets up the pieces, places them as the save record has them (a record that does not fit is
  // dropped with an error line) or else as the puzzle starts. A board that cannot be solved is
  // logged and the puzzle does not play.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Advances every piece's tweens.
  void UpdateVariant(float dt) override;
  // Refused while the puzzle cannot be played. The first tap selects the piece; the next swaps
  // the selected piece with the one tapped (nothing moves when it is the same piece), puts the
  // selection down, shows both pieces' correct looks and plays the swap sound.
  bool Process(Unit* unit) override;

  // The board as the pieces below author it, each on its own place; none, with why, when it
  // cannot be solved.
  std::optional<SwapBoard> AuthoredBoard(std::string& error) const;

  const SwapBoard& Board() const { return m_board; }
  size_t UnitCount() const { return m_units.size(); }
  Unit* UnitAt(size_t i) const;
  // The selected piece, or -1.
  int32_t Selected() const { return m_cur; }
  bool IsInert() const { return m_inert; }

 protected:
  // The pieces below the puzzle, in hierarchy order.
  virtual std::vector<Unit*> FindUnits() const = 0;
  // The board of these pieces standing on their own places.
  virtual SwapBoard BuildBoard(const std::vector<Unit*>& units) const = 0;
  // The arrangement to start from when the save record has none; the authored one by default.
  virtual std::optional<SwapBoard> FirstArrangement(const SwapBoard&, IPuzzleableCore&) { return std::nullopt; }
  // After the pieces took their places at the start, and after each swap.
  virtual void OnArranged() {}
  // The names the error lines give the puzzle and the fields that set its goal.
  virtual std::string KindName() const = 0;
  virtual std::string GoalField() const = 0;

  IPuzzleableCore* m_puzzleable = nullptr;
  std::vector<Unit*> m_units;

 private:
  struct Held {
    Engine::Ref<Engine::Component> component;
    Unit* unit = nullptr;
  };

  int32_t IndexOf(const Unit* unit) const;
  // The pieces' place numbers, by piece.
  std::vector<int32_t> CurrentPlaces() const;
  // Moves the pieces, a swap at a time, until each stands on its place in `places`.
  void ArrangeTo(const std::vector<int32_t>& places);
  // The places the save record gives, or none (a record that does not fit is dropped).
  std::optional<std::vector<int32_t>> RestoreRecord();
  void WriteRecord();

  std::vector<Held> m_held;
  int32_t m_cur = -1;
  Core::CSwapper<CommonSwapData> m_swapper;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  SwapBoard m_board;
  bool m_inert = true;
};

}  // namespace Orvane::Puzzle
