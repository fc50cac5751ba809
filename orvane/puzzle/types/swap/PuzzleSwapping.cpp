// The swapping puzzle's pieces and its shuffled start.
#include "orvane/puzzle/types/swap/PuzzleSwapping.h"

#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/swap/SwapUnit.h"

namespace Orvane::Puzzle {

namespace {

// FNV-1a: the same on every compiler and library, as replays need.
uint64_t StableHash(const std::string& text) {
  uint64_t h = 14695981039346656037ULL;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
  return h;
}

}  // namespace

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
  // A generator of its own, seeded from the game's as it stands without drawing from it, and from
  // the puzzle's id: a shuffled puzzle added to a place leaves what the rest of the place draws
  // (and so every replay of it) as it was, and two puzzles do not deal alike.
  Engine::Random dealer = random ? *random : m_fallbackRandom;
  dealer.Seed(dealer.NextBits() ^ StableHash(puzzleable.PuzzleData().m_id));
  return DealStart(authored, dealer);
}

}  // namespace Orvane::Puzzle
