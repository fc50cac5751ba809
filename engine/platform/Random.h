// The game's one source of randomness: a seedable xoshiro256** generator, written here so that a
// seed gives the same sequence with every compiler and standard library (replays depend on it).
#pragma once

#include <cstdint>

namespace Engine {

class Random {
 public:
  Random() : Random(0) {}
  explicit Random(uint64_t seed) { Seed(seed); }

  void Seed(uint64_t seed);
  // The next 64 random bits.
  uint64_t NextBits();
  // In [0, 1).
  float Value();
  // In [a, b); a when b <= a.
  int Range(int a, int b);
  // In [a, b]; a when b <= a.
  float Range(float a, float b);
  // A new generator with its own seed drawn from this one, so that what it draws does not shift
  // this one's sequence after the draw.
  Random GetRandom();

 private:
  uint64_t m_state[4];
};

}  // namespace Engine
