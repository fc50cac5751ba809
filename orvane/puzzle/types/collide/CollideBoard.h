// The rules of the drag-and-collide puzzles as plain data: rectangular pieces, all centred on one
// parent, each sliding along its own axis and stopping 1 unit short of the first piece in its way,
// kept inside a border; and, for the falling-item puzzle, one item that drops by itself whenever
// nothing holds it. Coordinates are the pieces' centres in their parent's units, y growing upwards.
// It knows nothing of pictures or fingers; the puzzle's components hold one and mirror it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "orvane/puzzle/types/laser/Direction.h"

namespace Orvane::Puzzle {

// The largest distance of a piece's centre from the border's centre on each axis.
struct BorderLimit {
  float horizontal = 0.0f;
  float vertical = 0.0f;

  static BorderLimit SetLimit(Engine::Vec2 border, Engine::Vec2 unit) {
    return {(border.x - unit.x) * 0.5f, (border.y - unit.y) * 0.5f};
  }
};

// How far a piece may pass the border on each side, as a fraction of the piece's width (on all four
// sides).
struct AllowOffsideBorder {
  float top = 0.0f;
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;

  template <class F>
  static void Describe(F& f) {
    f.Field("top", &AllowOffsideBorder::top);
    f.Field("left", &AllowOffsideBorder::left);
    f.Field("bottom", &AllowOffsideBorder::bottom);
    f.Field("right", &AllowOffsideBorder::right);
  }
};

class CollideBoard {
 public:
  enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
  enum class Kind : int32_t {
    Block,     // only stands in the way
    Position,  // must stand on its correct position, within its leeway
    Item,      // falls by itself; the falling-item puzzle has exactly one
  };

  struct Piece {
    std::string m_id;
    Kind m_kind = Kind::Block;
    Engine::Vec2 m_position;  // its centre
    Engine::Vec2 m_size;      // width and height
    Axis m_axis = Axis::Horizontal;
    bool m_isDraggable = true;
    bool m_isUsingBorder = true;
    // Position pieces and the item.
    Engine::Vec2 m_correctPosition;
    float m_correctPosLeeway = 0.0f;
    // Position pieces.
    AllowOffsideBorder m_allowOffsideBorder;
    // The item: it falls 100 x m_acceleration units a second, and whether it rests on something.
    float m_acceleration = 1.0f;
    bool m_isCollide = false;

    Engine::Vec2 HalfSize() const { return m_size * 0.5f; }
    // Within the leeway of the correct position on both axes (Position pieces and the item).
    bool GetCorrectStatus() const;
  };

  // Where a drag or fall step ends, and the piece it met (an index), if any.
  struct Sweep {
    Engine::Vec2 m_position;
    std::optional<size_t> m_nearest;
  };

  CollideBoard() = default;
  explicit CollideBoard(Engine::Vec2 border) : m_border(border) {}

  Engine::Vec2 Border() const { return m_border; }
  std::vector<Piece>& Pieces() { return m_pieces; }
  const std::vector<Piece>& Pieces() const { return m_pieces; }
  // The index of the piece with that id.
  std::optional<size_t> IndexOf(const std::string& id) const;
  // The falling item's index; none without one (the first Item piece counts).
  std::optional<size_t> ItemIndex() const;

  // Why the board cannot be played, naming the piece, or empty: a border of no size, a piece with a
  // negative or unknown size or position, a leeway below 0, an item that does not fall, two pieces
  // of one id or with no id, pieces whose insides overlap, a piece outside its border limits.
  std::string Fault() const;

  // Two closed rectangles overlap: touching edges count.
  static bool IsCollide(Engine::Vec2 c1, Engine::Vec2 half1, Engine::Vec2 c2, Engine::Vec2 half2);

  // Where piece `moved` ends when it travels from its position towards `target` in `dir`: at the
  // target, or 1 unit short of the first piece that it meets on the way (touching counts). The
  // whole path is tested at once, so it ends whatever the pieces' sizes, and a fast drag cannot
  // jump over a piece. Of the pieces on the path, the one whose near edge comes first stops it. A
  // target that is no number leaves the piece where it is.
  Sweep CheckCollides(size_t moved, Engine::Vec2 target, Direction dir) const;
  // The piece placed just short of `nearest`, 1 unit apart, keeping the target's other coordinate.
  Engine::Vec2 ForceMove(size_t moved, size_t nearest, Engine::Vec2 target, Direction dir) const;

  // A position kept within the piece's border limits (with its offside allowance for a Position
  // piece); both axes are corrected.
  Engine::Vec2 CheckBorder(size_t piece, Engine::Vec2 position) const;
  BorderLimit LimitOf(size_t piece) const { return BorderLimit::SetLimit(m_border, m_pieces[piece].m_size); }

  // One drag step of a piece: towards `to` on its axis (its other coordinate kept), stopped by the
  // pieces in the way, then kept inside the border when it uses one; then, on a falling-item board,
  // whether the item still rests on something. Gives the new position; nothing changes for a piece
  // that does not exist.
  Engine::Vec2 DragStep(size_t piece, float to);
  // The item's key check after a block moved: it rests only while it overlaps another piece.
  void CheckColliderKey();
  // One fall step of the item by `distance` units: a resting item that is not yet correct stays;
  // otherwise it drops, stopping 1 unit above the first piece below it, or on the border's bottom
  // edge. Gives whether it moved down.
  bool FallStep(float distance);
  // Lets the item fall until it rests (as if the player waited); gives how far it fell.
  float Settle();

  // The arrangement: at least one Position piece, and every one correct. The falling item: correct.
  bool IsSolved() const;

 private:
  Engine::Vec2 m_border;
  std::vector<Piece> m_pieces;
};

}  // namespace Orvane::Puzzle
