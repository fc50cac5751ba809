// The swapping puzzle's pieces and its shuffled start.
#include "orvane/puzzle/types/swap/PuzzleSwapping.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/swap/SwapUnit.h"

namespace Orvane::Puzzle {

std::vector<PuzzleSwapBase::Unit*> PuzzleSwapping::FindUnits() const {
  return GetSceneObject()->GetComponents<Unit>(Engine::Search::All);
}

SwapBoard PuzzleSwapping::BuildBoard(const std::vector<Unit*>& units) const {
  std::vector<std::vector<int32_t>> correct;
  for (Unit* unit : units) {
    const auto* piece = dynamic_cast<const SwapUnit*>(unit);
    correct.push_back(piece ? piece->m_correctOrders : std::vector<int32_t>{});
  }
  return SwapBoard::WithPlaces(std::move(correct));
}

std::optional<SwapBoard> PuzzleSwapping::FirstArrangement(const SwapBoard& authored, IPuzzleableCore& puzzleable) {
  // A solved record shows its pieces where they belong, as authored.
  if (!m_randomizeAtStart || puzzleable.PuzzleData().m_hasSolved) return std::nullopt;
  Engine::World* world = GetWorld();
  Engine::Random* random = world ? world->GetServices().random : nullptr;
  return DealStart(authored, random ? *random : m_fallbackRandom);
}

}  // namespace Orvane::Puzzle
