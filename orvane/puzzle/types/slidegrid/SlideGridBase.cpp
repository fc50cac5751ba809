// The slide grids' shared building, dealing, record, slide and solved test.
#include "orvane/puzzle/RecordTag.h"
#include "orvane/puzzle/types/slidegrid/SlideGridBase.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/RulesDeal.h"
#include "orvane/puzzle/PuzzleableData.h"
#include "orvane/puzzle/types/slidegrid/SlideGridUnit.h"

namespace Orvane::Puzzle {

// Runs a grid of tiles from its start to its solution. StartVariant checks the authored tiles,
// notes their places as the cells' places, and arranges them as solved, as saved or as newly
// dealt. ProcessSlide turns a drag into a line of cells, and UpdateVariant moves that line and
// commits the new order when it ends. m_units and m_board describe the same arrangement and must
// change together; until a slide ends, both keep the old one.
std::string SlideGridBase::Where() const {
  return (GetTypeName().empty() ? std::string("SlideGrid") : GetTypeName()) + " " + (GetSceneObject() ? GetSceneObject()->GetPath() : std::string("?")) + ": ";
}

SlideGridBoard SlideGridBase::AuthoredBoard(std::string& error) const {
  const std::vector<SlideGridUnit*> units = CollectUnits();
  std::vector<SlideTile> tiles;
  for (const SlideGridUnit* unit : units)
    tiles.push_back({unit->m_winCondition.m_row, unit->m_winCondition.m_col, unit->m_isEmpty});
  // Multiplied at 64 bits, as two large 32-bit sizes could overflow. Negative sizes are refused
  // separately, since -2 x -2 would pass for 4 tiles.
  const int64_t cells = static_cast<int64_t>(m_size.m_row) * static_cast<int64_t>(m_size.m_col);
  if (m_size.m_row < 0 || m_size.m_col < 0 || cells != static_cast<int64_t>(units.size())) {
    error = std::to_string(units.size()) + " tiles for a grid of " + std::to_string(m_size.m_row) + " x " +
            std::to_string(m_size.m_col);
    return {};
  }
  SlideGridBoard board(m_size.m_row, m_size.m_col, std::move(tiles));
  // A grid without cells has nothing to play and stands solved.
  if (cells == 0) return board;
  error = board.Fault(Rules().Wraps());
  // Only the kind that does not wrap needs a gap to slide into.
  if (error.empty() && !Rules().Wraps() &&
      std::none_of(units.begin(), units.end(), [](const SlideGridUnit* u) { return u->m_isEmpty; }))
    error = "no tile is a gap, so none can slide";
  return board;
}

// Clears what an earlier start left, then checks, measures and arranges. The order matters:
// Arrange appends to m_units and reads m_cellPositions, so the one must be empty and the other
// filled by then.
void SlideGridBase::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_hasSolved = false;
  m_inert = false;
  m_slideLine.clear();
  m_units.clear();
  m_cellPositions.clear();
  m_authored = CollectUnits();

  std::string error;
  const SlideGridBoard authored = AuthoredBoard(error);
  if (!error.empty()) {
    Engine::Log::Error(Where() + error + "; the puzzle does not play");
    m_inert = true;
    m_board = SlideGridBoard();
    // With no tiles and an empty board, UnitAt gives null and GetGridData (0, 0).
    m_authored.clear();
    return;
  }
  for (SlideGridUnit* unit : m_authored) {
    unit->Setup(*this);
    unit->IsSliding = false;
    unit->DeltaSlide = 0.0f;
    // Read before Arrange moves any tile, while each still stands on its authored cell.
    m_cellPositions.push_back(PositionOf(*unit));
  }

  std::vector<int32_t> order;
  // A solved record wins over its tag, which is not even read; WriteRecord below then replaces it
  // with the solved order.
  if (puzzleable.PuzzleData().m_hasSolved) {
    order = UnitsFor(authored.SolvedOrder(Rules().Wraps()));
  } else if (!RestoreRecord(order)) {
    Engine::World* world = GetWorld();
    // Without a world or its generator, the component's own one serves.
    Engine::Random* random = world ? world->GetServices().random : nullptr;
    Engine::Random dealer = DealerFor(random ? *random : m_fallbackRandom, puzzleable.PuzzleData().m_id);
    order = UnitsFor(Rules().Deal(authored, dealer));
  }
  Arrange(order);
  // Keeps a fresh deal at once, so the next start restores it instead of dealing another.
  WriteRecord();
}

std::vector<int32_t> SlideGridBase::UnitsFor(const SlideGridBoard& board) const {
  const bool wrap = Rules().Wraps();
  std::vector<int32_t> order;
  std::vector<bool> used(m_authored.size(), false);
  for (const SlideTile& tile : board.Tiles()) {
    // Tiles belong on cells of their own; the sliding kind's gaps are told apart by their order.
    for (size_t u = 0; u < m_authored.size(); ++u) {
      const SlideGridUnit& unit = *m_authored[u];
      // Where the grid does not wrap, any unused gap will do for a gap; otherwise flag, row and
      // column must all agree. `used` keeps one tile from being given to two cells.
      const bool same = tile.m_isEmpty && !wrap ? unit.m_isEmpty
                                                : unit.m_isEmpty == tile.m_isEmpty && unit.m_winCondition.m_row == tile.m_row &&
                                                      unit.m_winCondition.m_col == tile.m_col;
      if (!used[u] && same) {
        used[u] = true;
        order.push_back(static_cast<int32_t>(u));
        break;
      }
    }
  }
  return order;
}

// order[cell] is a place in m_authored: an order of 3, 0, 1, 2 puts the fourth authored tile on
// cell 0. The board is built from the same walk, so its tiles match m_units cell by cell.
void SlideGridBase::Arrange(const std::vector<int32_t>& order) {
  std::vector<SlideTile> tiles;
  for (size_t cell = 0; cell < order.size(); ++cell) {
    SlideGridUnit* unit = m_authored[static_cast<size_t>(order[cell])];
    m_units.push_back(unit);
    PlaceAt(*unit, m_cellPositions[cell]);
    tiles.push_back({unit->m_winCondition.m_row, unit->m_winCondition.m_col, unit->m_isEmpty});
  }
  m_board = SlideGridBoard(m_size.m_row, m_size.m_col, std::move(tiles));
}

// False without a word when there is no tag, and false with a logged error when the tag does not
// fit; in both cases StartVariant deals.
bool SlideGridBase::RestoreRecord(std::vector<int32_t>& order) {
  std::vector<std::string>& tags = m_puzzleable->PuzzleData().tags;
  const auto tag = RecordTag::Find(tags, kTilesTag);
  if (tag == tags.end()) return false;
  std::vector<bool> seen(m_authored.size(), false);
  std::string error;
  // The tile count is passed as the limit because the numbers index `seen` here, and m_authored in
  // Arrange, without another check.
  order = RecordTag::ReadNumbers(tag->substr(std::string(kTilesTag).size()), static_cast<int32_t>(m_authored.size()),
                                 error)
              .value_or(std::vector<int32_t>{});
  for (size_t i = 0; error.empty() && i < order.size(); ++i) {
    if (seen[static_cast<size_t>(order[i])]) error = "tile " + std::to_string(order[i]) + " stands on two cells";
    seen[static_cast<size_t>(order[i])] = true;
  }
  // No tile twice and as many as the grid has means every tile is placed exactly once.
  if (error.empty() && order.size() != m_authored.size())
    error = "it places " + std::to_string(order.size()) + " tiles, the grid has " + std::to_string(m_authored.size());
  if (error.empty()) return true;
  // Logged before the erase, which invalidates `tag`.
  Engine::Log::Error(Where() + "the saved record \"" + *tag + "\" does not fit: " + error + "; a new start is dealt");
  tags.erase(tag);
  order.clear();
  return false;
}

void SlideGridBase::WriteRecord() {
  if (!m_puzzleable) return;
  std::vector<int32_t> tiles;
  // Writes each tile's place in m_authored, the form RestoreRecord reads back.
  for (const SlideGridUnit* unit : m_units)
    tiles.push_back(static_cast<int32_t>(std::find(m_authored.begin(), m_authored.end(), unit) - m_authored.begin()));
  RecordTag::Write(m_puzzleable->PuzzleData().tags, kTilesTag, RecordTag::WriteNumbers(tiles));
}

// An inert puzzle's empty board is not asked, so only ForceSolve can solve it.
bool SlideGridBase::HasSolved() const { return m_hasSolved || (!m_inert && m_board.IsSolved(Rules().Wraps())); }

bool SlideGridBase::IsSliding() const {
  return std::any_of(m_units.begin(), m_units.end(), [](const SlideGridUnit* u) { return u->IsSliding; });
}

// Only starts the slide: the tiles get their targets here, while m_units, m_board and the record
// wait for UpdateVariant.
bool SlideGridBase::ProcessSlide(SlideGridUnit& unit, const UI::SwipeEventData& swipe) {
  if (m_inert || !m_puzzleable || !m_puzzleable->CanPlay() || IsSliding() || HasSolved()) return false;
  const auto at = std::find(m_units.begin(), m_units.end(), &unit);
  if (at == m_units.end()) return false;
  const auto cell = static_cast<int32_t>(at - m_units.begin());
  // Cells count row by row: in a grid of 3 columns, cell 5 is row 1, column 2. A tile was found,
  // so the grid has cells and the column count is not zero.
  const SlideGridDrag drag{cell / m_board.Cols(), cell % m_board.Cols(),
                           swipe.Axis() == UI::SwipeAxis::Horizontal ? SlideAxis::Horizontal : SlideAxis::Vertical,
                           swipe.Direction()};
  SlideGridRules::Line line = Rules().LineOf(m_board, drag);
  if (!line.refusal.empty() || line.cells.empty()) return false;

  OnSlideStarted(drag);
  m_slideLine = std::move(line.cells);
  for (size_t i = 0; i < m_slideLine.size(); ++i) {
    SlideGridUnit& moving = *m_units[static_cast<size_t>(m_slideLine[i])];
    // Each tile goes to the cell of the next in the line, the last to the first one's.
    const int32_t to = m_slideLine[i + 1 < m_slideLine.size() ? i + 1 : 0];
    moving.SlideFromPos = PositionOf(moving);
    moving.NextSlidePos = m_cellPositions[static_cast<size_t>(to)];
    moving.DeltaSlide = 0.0f;
    moving.IsSliding = true;
  }
  if (Audio::SfxManager* sfx = m_sfxManager.Get(); sfx && !m_slideSound.m_sfxName.empty()) sfx->PlaySound(m_slideSound);
  return true;
}

void SlideGridBase::UpdateVariant(float dt) {
  if (m_slideLine.empty()) return;
  bool moved = false;
  for (size_t cell = 0; cell < m_units.size(); ++cell) {
    SlideGridUnit& unit = *m_units[cell];
    if (!unit.IsSliding) continue;
    // Two units a second, so a slide takes half a second: with frames of 0.25 s it stands at 0.5
    // and then at 1.
    unit.DeltaSlide += 2.0f * dt;
    // Animate stands before the `||`; after it, the first tile still moving would keep the others
    // from being animated in that frame.
    moved = Animate(unit, static_cast<int32_t>(cell), dt) || moved;
  }
  if (moved) return;
  // Every tile settles exactly on its new cell, however long the last frames were.
  for (int32_t cell : m_slideLine) {
    SlideGridUnit& unit = *m_units[static_cast<size_t>(cell)];
    PlaceAt(unit, unit.NextSlidePos);
    unit.IsSliding = false;
    unit.DeltaSlide = 0.0f;
    OnSettled(unit);
  }
  // Comes after the loop above, which finds the tiles by their old cells. The tiles and the board
  // shift along the same line, which is cleared only afterwards.
  SlideGridBoard::ShiftAlong(m_units, m_slideLine);
  m_board.Shift(m_slideLine);
  m_slideLine.clear();
  // The record changes only here, so one saved during a slide still holds the arrangement from
  // before it.
  WriteRecord();
}

Core::GridData SlideGridBase::GetGridData(const SlideGridUnit* unit) const {
  const auto at = std::find(m_units.begin(), m_units.end(), unit);
  if (!unit || at == m_units.end() || m_board.Cols() < 1) return {};
  const auto cell = static_cast<int32_t>(at - m_units.begin());
  return {cell / m_board.Cols(), cell % m_board.Cols()};
}

SlideGridUnit* SlideGridBase::UnitAt(int32_t row, int32_t col) const {
  // An inert puzzle has no tiles to index.
  if (!m_board.Contains(row, col) || m_units.empty()) return nullptr;
  return m_units[static_cast<size_t>(m_board.IndexOf(row, col))];
}

std::vector<SlideGridUnit*> SlideGridBase::SlidingUnits() const {
  std::vector<SlideGridUnit*> units;
  // The line's cells still find their tiles here, because m_units is not reordered until the slide
  // ends.
  for (int32_t cell : m_slideLine) units.push_back(m_units[static_cast<size_t>(cell)]);
  return units;
}

// A tile without a rect counts as standing at the origin, and PlaceAt leaves it alone.
Engine::Vec2 SlideGridBase::PositionOf(const SlideGridUnit& unit) {
  const Engine::RectTransform* rect = unit.RTransform();
  return rect ? rect->GetAnchoredPosition() : Engine::Vec2{};
}

void SlideGridBase::PlaceAt(SlideGridUnit& unit, Engine::Vec2 position) {
  if (Engine::RectTransform* rect = unit.RTransform()) rect->SetAnchoredPosition(position);
}

}  // namespace Orvane::Puzzle
