// The dealer's own generator for a puzzle's shuffled start.
#include "orvane/puzzle/RulesDeal.h"

namespace Orvane::Puzzle {

Engine::Random DealerFor(Engine::Random game, const std::string& puzzleId) {
  // FNV-1a: the same on every compiler and library, as replays need.
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : puzzleId) hash = (hash ^ c) * 1099511628211ull;
  return Engine::Random(game.NextBits() ^ hash);
}

}  // namespace Orvane::Puzzle
