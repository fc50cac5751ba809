// The stack tokens rules: where a token lies, which stack a drop lands on, and when it is right.
#include "orvane/puzzle/types/stacktokens/StackTokensBoard.h"

#include <algorithm>

namespace Orvane::Puzzle {

// Keeps each stack's token list as the record of where tokens lie and changes it one token at a
// time. StackOf searches those lists and LevelOf, IsTop and IsRight build on it, so a token found
// in no list counts as carried. A move runs TakeOff, then NearestWithRoom, then Lay: taking first
// frees a place on the old stack, which the search may then pick again.
std::optional<size_t> StackTokensBoard::StackOf(size_t token) const {
  for (size_t s = 0; s < m_stacks.size(); ++s) {
    const std::vector<int32_t>& on = m_stacks[s].m_tokens;
    if (std::find(on.begin(), on.end(), static_cast<int32_t>(token)) != on.end()) return s;
  }
  return std::nullopt;
}

int32_t StackTokensBoard::LevelOf(size_t token) const {
  const std::optional<size_t> stack = StackOf(token);
  if (!stack) return -1;
  const std::vector<int32_t>& on = m_stacks[*stack].m_tokens;
  return static_cast<int32_t>(std::find(on.begin(), on.end(), static_cast<int32_t>(token)) - on.begin());
}

bool StackTokensBoard::IsTop(size_t token) const {
  const std::optional<size_t> stack = StackOf(token);
  return stack && m_stacks[*stack].m_tokens.back() == static_cast<int32_t>(token);
}

// A stack index past the end counts as having no room. Both sides are widened to a signed 64-bit
// type, so a negative room reads as full.
bool StackTokensBoard::HasRoom(size_t stack) const {
  return stack < m_stacks.size() &&
         static_cast<int64_t>(m_stacks[stack].m_tokens.size()) < static_cast<int64_t>(m_stacks[stack].m_room);
}

bool StackTokensBoard::TakeOff(size_t token) {
  if (!IsTop(token)) return false;
  m_stacks[*StackOf(token)].m_tokens.pop_back();
  return true;
}

std::optional<size_t> StackTokensBoard::NearestWithRoom(Engine::Vec2 at) const {
  std::optional<size_t> nearest;
  float best = 0.0f;
  for (size_t s = 0; s < m_stacks.size(); ++s) {
    if (!HasRoom(s)) continue;
    const Engine::Vec2 d = m_stacks[s].m_at - at;
    // The square root is left out because only the order of the distances matters.
    const float distance = d.x * d.x + d.y * d.y;
    // Strictly nearer only: on a tie the earlier stack keeps it.
    if (!nearest || distance < best) {
      nearest = s;
      best = distance;
    }
  }
  return nearest;
}

bool StackTokensBoard::Lay(size_t token, size_t stack) {
  // Refusing a token that still lies in a stack keeps it from being in two lists at once.
  if (token >= m_tokens.size() || StackOf(token) || !HasRoom(stack)) return false;
  m_stacks[stack].m_tokens.push_back(static_cast<int32_t>(token));
  return true;
}

bool StackTokensBoard::IsRight(size_t token) const {
  if (token >= m_tokens.size()) return false;
  const std::vector<int32_t>& levels = m_tokens[token].m_levels;
  if (levels.empty()) return true;
  const std::optional<size_t> stack = StackOf(token);
  // A list shorter than the stacks names no level for the stacks past its end.
  if (!stack || *stack >= levels.size()) return false;
  // With levels {0, -1} a token at the bottom of stack 0 is right; in stack 1 it never is, since a
  // token found in a stack has a level of 0 or more.
  return levels[*stack] == LevelOf(token);
}

bool StackTokensBoard::IsSolved() const {
  for (size_t t = 0; t < m_tokens.size(); ++t)
    if (!IsRight(t)) return false;
  return true;
}

}  // namespace Orvane::Puzzle
