// The safe lock's rules: the coupling, the nearest notch on the circle, and turning a dial.
#include "orvane/puzzle/types/safe/SafeBoard.h"

#include <cmath>

#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

namespace {

// Dial number -> its partner, as the lock is built.
constexpr SafeBoard::Partner kNoPartner{-1, 0};
// Each entry is followed one step only: turning dial 0 drags dial 1, but dial 1 does not then drag
// dial 2.
constexpr SafeBoard::Partner kCoupling[SafeBoard::kCoupledDials] = {{1, 1}, {2, 1}, kNoPartner, {4, -1}, {3, -1}};

// Trims std::to_string's six decimals for messages: 45.000000 becomes "45." and then "45". The
// decimal point ends the trimming, so the zeros of 100 survive.
std::string Number(float x) {
  std::string text = std::to_string(x);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::optional<SafeBoard::Partner> SafeBoard::PartnerOf(int32_t dial, int32_t dialCount) {
  // The table bound comes first, because `dial` indexes kCoupling directly on the next line. Dials
  // from number 5 on turn alone.
  if (dial < 0 || dial >= kCoupledDials || dial >= dialCount) return std::nullopt;
  const Partner p = kCoupling[dial];
  if (p.m_dial < 0 || p.m_dial >= dialCount) return std::nullopt;
  return p;
}

float SafeBoard::NearestNotch(const std::vector<float>& notches, float angle) {
  if (notches.empty()) return angle;
  // Elements read back carry rounding: a dial read as 359.7 stands at 0, like one read as 360.
  const float r = std::round(angle);
  float best = notches.front();
  float bestDistance = AngleDistanceDeg(r, best);
  for (float notch : notches) {
    const float distance = AngleDistanceDeg(r, notch);
    // Strictly less, so on a tie the notch listed earlier stays: with notches 0 and 90, an angle
    // of 45 gives 0 if 0 is listed first.
    if (distance < bestDistance) {
      best = notch;
      bestDistance = distance;
    }
  }
  return best;
}

std::string SafeBoard::Problem() const {
  if (m_dials.empty()) return "the lock has no dials";
  if (m_notches.empty()) return "the lock has no notches for its dials to rest on";
  // Checked before the dials, whose right angles are compared with these notches below.
  for (float notch : m_notches)
    if (!std::isfinite(notch)) return "a notch is not a number";
  for (size_t i = 0; i < m_dials.size(); ++i) {
    const Dial& d = m_dials[i];
    if (!std::isfinite(d.m_at) || !std::isfinite(d.m_correct)) return "dial " + std::to_string(i) + "'s angles are not numbers";
    bool onNotch = false;
    for (float notch : m_notches) onNotch = onNotch || SameAngleDeg(notch, d.m_correct);
    if (!onNotch)
      return "dial " + std::to_string(i) + " is right at " + Number(d.m_correct) +
             ", which is none of the notches, so it can never be right";
  }
  return {};
}

bool SafeBoard::DialIsRight(int32_t dial) const {
  if (dial < 0 || dial >= Size()) return false;
  const Dial& d = m_dials[static_cast<size_t>(dial)];
  return SameAngleDeg(d.m_at, d.m_correct);
}

bool SafeBoard::AllRight() const {
  // Without this an empty board would pass the loop below and count as open.
  if (m_dials.empty()) return false;
  for (int32_t i = 0; i < Size(); ++i)
    if (!DialIsRight(i)) return false;
  return true;
}

void SafeBoard::Settle() {
  // Each dial settles by itself here; the coupling plays no part.
  for (Dial& d : m_dials) d.m_at = NearestNotch(m_notches, d.m_at);
  m_opened = m_opened || AllRight();
}

// Works out both angles without changing the board. Dials 3 and 4 both at 90, with 3 turned by
// -90, give 0 for dial 3 and 180 for dial 4. A dial off the board gives angle 0 and no partner.
SafeBoard::Turning SafeBoard::TurningBy(int32_t dial, float by) const {
  Turning t;
  if (dial < 0 || dial >= Size()) return t;
  t.m_dial = WrapDeg(m_dials[static_cast<size_t>(dial)].m_at + by);
  t.m_partner = PartnerOf(dial, Size());
  if (t.m_partner)
    t.m_partnerAt = WrapDeg(m_dials[static_cast<size_t>(t.m_partner->m_dial)].m_at + t.m_partner->m_sign * by);
  return t;
}

void SafeBoard::Turn(int32_t dial, float by) {
  if (dial < 0 || dial >= Size()) return;
  // Both angles are taken from the resting positions before either dial is written. Each then
  // settles separately, so on unevenly spaced notches the two can end up moving by different
  // amounts.
  const Turning t = TurningBy(dial, by);
  m_dials[static_cast<size_t>(dial)].m_at = NearestNotch(m_notches, t.m_dial);
  if (t.m_partner) m_dials[static_cast<size_t>(t.m_partner->m_dial)].m_at = NearestNotch(m_notches, t.m_partnerAt);
  m_opened = m_opened || AllRight();
}

std::vector<int32_t> SafeBoard::NotchIndices() const {
  std::vector<int32_t> indices;
  for (const Dial& d : m_dials) {
    int32_t found = -1;
    // The search stops at the first match, so equal notches share the lower index and equal
    // arrangements give equal lists, which SafeRules::LegalMovesOf compares.
    for (size_t k = 0; k < m_notches.size() && found < 0; ++k)
      if (SameAngleDeg(m_notches[k], d.m_at)) found = static_cast<int32_t>(k);
    indices.push_back(found);
  }
  return indices;
}

}  // namespace Orvane::Puzzle
