// The token-shifting board: its checks, the destination of a tap and the solved test.
#include "orvane/puzzle/types/tokenshift/LinearBoard.h"

#include <algorithm>

namespace Orvane::Puzzle {

namespace {

// Checks a board and moves its tokens between connected places. Occupancy is not stored: TokenOn
// searches the tokens' m_at, so changing that one field is the whole of a move. Shift relies on
// DestinationOf for the choice of place as well as for the range checks on the token and its
// place.
bool IsIndex(int32_t value, size_t count) { return value >= 0 && static_cast<size_t>(value) < count; }

}  // namespace

std::string LinearBoard::Problem() const {
  const size_t places = m_places.size();
  for (size_t p = 0; p < places; ++p)
    for (int32_t next : m_places[p].m_next)
      if (!IsIndex(next, places))
        return "place " + std::to_string(p) + " is connected to place " + std::to_string(next) + ", but there are " +
               std::to_string(places) + " places";
  // Records which token was seen first on each place, so one pass finds a clash and can name both:
  // tokens 0 and 2 on place 1 are reported when token 2 is reached. The range check on m_at must
  // come before it is used as an index here.
  std::vector<int32_t> holder(places, kEmpty);
  for (size_t t = 0; t < m_tokens.size(); ++t) {
    const Token& token = m_tokens[t];
    if (!IsIndex(token.m_at, places))
      return "token " + std::to_string(t) + " stands on place " + std::to_string(token.m_at) + ", but there are " +
             std::to_string(places) + " places";
    if (!IsIndex(token.m_correct, places))
      return "token " + std::to_string(t) + " belongs on place " + std::to_string(token.m_correct) +
             ", but there are " + std::to_string(places) + " places";
    int32_t& on = holder[static_cast<size_t>(token.m_at)];
    if (on != kEmpty)
      return "tokens " + std::to_string(on) + " and " + std::to_string(t) + " both stand on place " +
             std::to_string(token.m_at);
    on = static_cast<int32_t>(t);
  }
  return {};
}

int32_t LinearBoard::TokenOn(int32_t place) const {
  for (size_t t = 0; t < m_tokens.size(); ++t)
    if (m_tokens[t].m_at == place) return static_cast<int32_t>(t);
  return kEmpty;
}

int32_t LinearBoard::DestinationOf(int32_t token) const {
  if (!IsIndex(token, m_tokens.size())) return kEmpty;
  const int32_t at = m_tokens[static_cast<size_t>(token)].m_at;
  if (!IsIndex(at, m_places.size())) return kEmpty;
  for (int32_t next : m_places[static_cast<size_t>(at)].m_next)
    if (IsIndex(next, m_places.size()) && TokenOn(next) == kEmpty) return next;
  return kEmpty;
}

bool LinearBoard::Shift(int32_t token) {
  const int32_t to = DestinationOf(token);
  if (to == kEmpty) return false;
  // The index needs no check of its own, because DestinationOf gives kEmpty for a token that does
  // not exist.
  m_tokens[static_cast<size_t>(token)].m_at = to;
  return true;
}

bool LinearBoard::IsSolved() const {
  // A board without tokens counts as solved, since all_of is true for an empty range.
  return std::all_of(m_tokens.begin(), m_tokens.end(), [](const Token& t) { return t.m_at == t.m_correct; });
}

bool LinearBoard::PlaceSolved() {
  // All pairs are compared before the first token moves, which is what leaves the board unchanged
  // on failure.
  for (size_t a = 0; a < m_tokens.size(); ++a)
    for (size_t b = a + 1; b < m_tokens.size(); ++b)
      if (m_tokens[a].m_correct == m_tokens[b].m_correct) return false;
  for (Token& token : m_tokens) token.m_at = token.m_correct;
  return true;
}

}  // namespace Orvane::Puzzle
