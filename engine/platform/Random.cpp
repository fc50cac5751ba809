// xoshiro256** (Blackman and Vigna), seeded through splitmix64 so that nearby seeds give unrelated
// states and no seed gives the all-zero state.
#include "engine/platform/Random.h"

#include <cmath>

namespace Engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  for (uint64_t& word : m_state) word = SplitMix64(seed);
}

uint64_t Random::NextBits() {
  const uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
  const uint64_t t = m_state[1] << 17;
  m_state[2] ^= m_state[0];
  m_state[3] ^= m_state[1];
  m_state[1] ^= m_state[2];
  m_state[0] ^= m_state[3];
  m_state[2] ^= t;
  m_state[3] = RotateLeft(m_state[3], 45);
  return result;
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly, so the result is never rounded up to 1.
  return static_cast<float>(NextBits() >> 40) * 0x1.0p-24f;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Draws above the last whole multiple of the span are redrawn, so that no value is favoured.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t bits;
  do bits = NextBits();
  while (bits >= limit);
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(bits % span));
}

float Random::Range(float a, float b) {
  if (!(b > a)) return a;  // also when either is NaN
  const float t = static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
  // lerp reaches b exactly at t = 1 and never leaves [a, b], even where b - a would overflow.
  return std::lerp(a, b, t);
}

Random Random::GetRandom() { return Random(NextBits()); }

}  // namespace Engine
