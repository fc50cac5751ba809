// The drag-and-collide board: the collision sweep, the border clamp, the item's fall and the
// solved tests.
#include "orvane/puzzle/types/collide/CollideBoard.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Orvane::Puzzle {

namespace {

bool Finite(Engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

std::string Name(const CollideBoard::Piece& piece) { return "piece \"" + piece.m_id + "\""; }

// Closed intervals [a0, a1] and [b0, b1] meet.
bool Meet(float a0, float a1, float b0, float b1) { return a0 <= b1 && b0 <= a1; }

// The insides of two rectangles overlap (touching edges do not count).
bool Inside(const CollideBoard::Piece& a, const CollideBoard::Piece& b) {
  const Engine::Vec2 ha = a.HalfSize(), hb = b.HalfSize();
  return a.m_position.x - ha.x < b.m_position.x + hb.x && b.m_position.x - hb.x < a.m_position.x + ha.x &&
         a.m_position.y - ha.y < b.m_position.y + hb.y && b.m_position.y - hb.y < a.m_position.y + ha.y;
}

// The limits of a piece's centre on each side of the border: x in [-left, right], y in
// [-bottom, top]. A Position piece may pass each side by its allowance times its width.
struct Limits {
  float top, left, bottom, right;
};

Limits LimitsOf(const CollideBoard::Piece& p, Engine::Vec2 border) {
  const BorderLimit limit = BorderLimit::SetLimit(border, p.m_size);
  Limits l{limit.vertical, limit.horizontal, limit.vertical, limit.horizontal};
  if (p.m_kind == CollideBoard::Kind::Position) {
    const float w = p.m_size.x;
    const AllowOffsideBorder& o = p.m_allowOffsideBorder;
    l.top += o.top * w;
    l.left += o.left * w;
    l.bottom += o.bottom * w;
    l.right += o.right * w;
  }
  return l;
}

}  // namespace

bool CollideBoard::Piece::GetCorrectStatus() const {
  return std::abs(m_correctPosition.x - m_position.x) <= m_correctPosLeeway &&
         std::abs(m_correctPosition.y - m_position.y) <= m_correctPosLeeway;
}

std::optional<size_t> CollideBoard::IndexOf(const std::string& id) const {
  for (size_t i = 0; i < m_pieces.size(); ++i)
    if (m_pieces[i].m_id == id) return i;
  return std::nullopt;
}

std::optional<size_t> CollideBoard::ItemIndex() const {
  for (size_t i = 0; i < m_pieces.size(); ++i)
    if (m_pieces[i].m_kind == Kind::Item) return i;
  return std::nullopt;
}

std::string CollideBoard::Fault() const {
  if (!Finite(m_border) || m_border.x <= 0.0f || m_border.y <= 0.0f)
    return "the border must have a width and a height above 0";
  std::set<std::string> ids;
  int items = 0;
  for (size_t i = 0; i < m_pieces.size(); ++i) {
    const Piece& p = m_pieces[i];
    if (p.m_id.empty()) return "a piece has no id";
    if (!ids.insert(p.m_id).second) return "two pieces are called \"" + p.m_id + "\"";
    if (!Finite(p.m_position)) return Name(p) + " has a position that is no number";
    if (!Finite(p.m_size) || p.m_size.x < 0.0f || p.m_size.y < 0.0f)
      return Name(p) + " has a size of " + std::to_string(p.m_size.x) + " x " + std::to_string(p.m_size.y) +
             "; a size is 0 or more each way";
    if (p.m_kind != Kind::Block) {
      if (!Finite(p.m_correctPosition)) return Name(p) + " has a correct position that is no number";
      if (!std::isfinite(p.m_correctPosLeeway) || p.m_correctPosLeeway < 0.0f)
        return Name(p) + " has a leeway below 0";
    }
    if (p.m_kind == Kind::Item) {
      if (++items > 1) return "more than one falling item (" + Name(p) + ")";
      if (!std::isfinite(p.m_acceleration) || p.m_acceleration <= 0.0f)
        return "the falling item must fall: its acceleration must be above 0";
    }
    const AllowOffsideBorder& o = p.m_allowOffsideBorder;
    if (!std::isfinite(o.top) || !std::isfinite(o.left) || !std::isfinite(o.bottom) || !std::isfinite(o.right))
      return Name(p) + " has an offside allowance that is no number";
    for (size_t j = 0; j < i; ++j)
      if (Inside(p, m_pieces[j])) return Name(p) + " overlaps " + Name(m_pieces[j]);
    // The item is held by the border's bottom edge, so it must start inside the border too.
    if (p.m_isUsingBorder || p.m_kind == Kind::Item) {
      const Limits l = LimitsOf(p, m_border);
      if (-l.left > l.right || -l.bottom > l.top) return Name(p) + " is larger than the border";
      if (p.m_position.x < -l.left || p.m_position.x > l.right || p.m_position.y < -l.bottom ||
          p.m_position.y > l.top)
        return Name(p) + " lies outside the border";
    }
  }
  return {};
}

bool CollideBoard::IsCollide(Engine::Vec2 c1, Engine::Vec2 half1, Engine::Vec2 c2, Engine::Vec2 half2) {
  return Meet(c1.x - half1.x, c1.x + half1.x, c2.x - half2.x, c2.x + half2.x) &&
         Meet(c1.y - half1.y, c1.y + half1.y, c2.y - half2.y, c2.y + half2.y);
}

CollideBoard::Sweep CollideBoard::CheckCollides(size_t moved, Engine::Vec2 target, Direction dir) const {
  if (moved >= m_pieces.size()) return {};
  const Piece& m = m_pieces[moved];
  const Engine::Vec2 c = m.m_position;
  if (!Finite(target) || !IsDirection(dir) || target == c) return {c, std::nullopt};

  // Along the travel axis, measured so that travel goes towards larger values.
  const bool vertical = IsVertical(dir);
  const float sign = dir == Direction::Up || dir == Direction::Right ? 1.0f : -1.0f;
  const Engine::Vec2 hm = m.HalfSize();
  const float half = vertical ? hm.y : hm.x;
  const float from = sign * (vertical ? c.y : c.x);
  const float to = sign * (vertical ? target.y : target.x);
  const float orthoCentre = vertical ? c.x : c.y, orthoHalf = vertical ? hm.x : hm.y;
  // The path the piece's rectangle sweeps from its leading edge to where it would stand, with the
  // whole rectangle at the target (the same cover as steps of the piece's own length).
  const float sweptLo = std::min(from + half, to - half), sweptHi = to + half;

  std::optional<size_t> nearest;
  float nearestEdge = 0.0f;
  for (size_t i = 0; i < m_pieces.size(); ++i) {
    if (i == moved) continue;
    const Piece& q = m_pieces[i];
    const Engine::Vec2 hq = q.HalfSize();
    const float qCentre = sign * (vertical ? q.m_position.y : q.m_position.x);
    const float qHalf = vertical ? hq.y : hq.x;
    const float qOrtho = vertical ? q.m_position.x : q.m_position.y, qOrthoHalf = vertical ? hq.x : hq.y;
    if (!Meet(orthoCentre - orthoHalf, orthoCentre + orthoHalf, qOrtho - qOrthoHalf, qOrtho + qOrthoHalf)) continue;
    const float nearEdge = qCentre - qHalf;
    // A piece behind the moved piece's trailing edge is left behind, even when it touches it.
    if (nearEdge < from - half) continue;
    if (!Meet(sweptLo, sweptHi, nearEdge, qCentre + qHalf)) continue;
    // Its near edge decides, so that a long piece is not passed by for a short one behind it.
    if (!nearest || nearEdge < nearestEdge) {
      nearest = i;
      nearestEdge = nearEdge;
    }
  }
  if (!nearest) return {target, std::nullopt};
  return {ForceMove(moved, *nearest, target, dir), nearest};
}

Engine::Vec2 CollideBoard::ForceMove(size_t moved, size_t nearest, Engine::Vec2 target, Direction dir) const {
  const Engine::Vec2 hm = m_pieces[moved].HalfSize(), hn = m_pieces[nearest].HalfSize();
  const Engine::Vec2 n = m_pieces[nearest].m_position;
  switch (dir) {
    case Direction::Up: return {target.x, n.y - hn.y - hm.y - 1.0f};
    case Direction::Down: return {target.x, n.y + hn.y + hm.y + 1.0f};
    case Direction::Right: return {n.x - hn.x - hm.x - 1.0f, target.y};
    case Direction::Left: return {n.x + hn.x + hm.x + 1.0f, target.y};
  }
  return m_pieces[moved].m_position;
}

Engine::Vec2 CollideBoard::CheckBorder(size_t piece, Engine::Vec2 position) const {
  if (piece >= m_pieces.size() || !m_pieces[piece].m_isUsingBorder) return position;
  // Each axis is kept inside on its own: a piece that stands on one limit is still held on the other.
  const Limits l = LimitsOf(m_pieces[piece], m_border);
  position.y = std::min(position.y, l.top);
  position.x = std::max(position.x, -l.left);
  position.y = std::max(position.y, -l.bottom);
  position.x = std::min(position.x, l.right);
  return position;
}

Engine::Vec2 CollideBoard::DragStep(size_t piece, float to) {
  if (piece >= m_pieces.size()) return {};
  Piece& p = m_pieces[piece];
  Engine::Vec2 target = p.m_position;
  Direction dir;
  if (p.m_axis == Axis::Horizontal) {
    target.x = to;
    dir = to > p.m_position.x ? Direction::Right : Direction::Left;
  } else {
    target.y = to;
    dir = to > p.m_position.y ? Direction::Up : Direction::Down;
  }
  p.m_position = CheckBorder(piece, CheckCollides(piece, target, dir).m_position);
  if (p.m_kind != Kind::Item) CheckColliderKey();
  return p.m_position;
}

void CollideBoard::CheckColliderKey() {
  const std::optional<size_t> item = ItemIndex();
  if (!item) return;
  Piece& it = m_pieces[*item];
  it.m_isCollide = false;
  for (size_t i = 0; i < m_pieces.size(); ++i)
    if (i != *item && IsCollide(it.m_position, it.HalfSize(), m_pieces[i].m_position, m_pieces[i].HalfSize()))
      it.m_isCollide = true;
}

bool CollideBoard::FallStep(float distance) {
  const std::optional<size_t> item = ItemIndex();
  if (!item || !std::isfinite(distance) || distance <= 0.0f) return false;
  Piece& it = m_pieces[*item];
  if (it.m_isCollide && !it.GetCorrectStatus()) return false;
  const Sweep sweep = CheckCollides(*item, {it.m_position.x, it.m_position.y - distance}, Direction::Down);
  Engine::Vec2 at = sweep.m_position;
  it.m_isCollide = sweep.m_nearest.has_value();
  // The border's bottom edge holds an item that nothing else holds, so it never falls out of sight.
  const float floor = -LimitsOf(it, m_border).bottom;
  if (at.y <= floor) {
    at.y = floor;
    it.m_isCollide = true;
  }
  const bool fell = at.y < it.m_position.y;
  it.m_position = at;
  return fell;
}

float CollideBoard::Settle() {
  const std::optional<size_t> item = ItemIndex();
  if (!item) return 0.0f;
  Piece& it = m_pieces[*item];
  const float from = it.m_position.y;
  // One step past the border's bottom edge is as far as any fall goes.
  FallStep(std::max(0.0f, from + LimitsOf(it, m_border).bottom) + 1.0f);
  return from - it.m_position.y;
}

bool CollideBoard::IsSolved() const {
  if (const std::optional<size_t> item = ItemIndex()) return m_pieces[*item].GetCorrectStatus();
  bool any = false;
  for (const Piece& p : m_pieces) {
    if (p.m_kind != Kind::Position) continue;
    any = true;
    if (!p.GetCorrectStatus()) return false;
  }
  return any;
}

}  // namespace Orvane::Puzzle
