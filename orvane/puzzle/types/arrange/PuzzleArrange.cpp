// The arrange-row puzzle: building the row from its tiles, and answering their drags and releases
// through the rules core.
#include "orvane/puzzle/types/arrange/PuzzleArrange.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/arrange/ArrangeRules.h"
#include "orvane/puzzle/types/arrange/ArrangeUnit.h"

namespace Orvane::Puzzle {

// Keeps the tiles on screen and an ArrangeRow in step while the player reorders them. StartVariant
// checks the authored tiles, gives each its index and hands them to the arranger; until it
// succeeds, m_inert stops updates, drags and ForceSolved. In a drag, the arranger first changes
// the tile's slot, then the rules core works out the whole new order, which is stored in m_row and
// written back to the tiles. Released then sends the tile to the slot it holds by that time.
void PuzzleArrange::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  // The old arranger and row are dropped and the puzzle marked inert before anything can fail, so
  // the early return below leaves no state of a previous start in use.
  m_puzzleable = &puzzleable;
  m_arrangeable.reset();
  m_row = ArrangeRow();
  m_inert = true;

  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));

  std::string error;
  std::optional<ArrangeRow> row = ReadRow(*this, error);
  if (!row) {
    Engine::Log::Error("PuzzleArrange: " + GetSceneObject()->GetPath() + ": " + error + "; the puzzle does not play");
    return;
  }
  m_row = std::move(*row);
  m_inert = false;
  std::vector<Core::IArrangeable*> tiles;
  for (size_t i = 0; i < m_units.size(); ++i) {
    m_units[i]->Setup(*this, static_cast<int32_t>(i));
    tiles.push_back(m_units[i]);
  }
  // UpdateVariant and Dragged use the arranger without a null check, relying on m_inert being
  // false only when a start has got as far as this.
  m_arrangeable = std::make_unique<Core::CArrangeable>(std::move(tiles));
}

// Reads only authored data, so it does not depend on StartVariant having run. The first missing
// tile ends the read, before its m_correctIdx would be dereferenced.
std::optional<ArrangeRow> PuzzleArrange::ReadRow(const PuzzleArrange& puzzle, std::string& error) {
  std::vector<int32_t> correct;
  for (size_t i = 0; i < puzzle.m_units.size(); ++i) {
    if (!puzzle.m_units[i]) {
      error = "m_units[" + std::to_string(i) + "] names no ArrangeUnit";
      return std::nullopt;
    }
    correct.push_back(puzzle.m_units[i]->m_correctIdx);
  }
  ArrangeRow row = ArrangeRow::Start(std::move(correct));
  if (std::string problem = ArrangeRow::Problem(row.m_correct, row.m_order); !problem.empty()) {
    error = "m_correctIdx of its m_units: " + problem;
    return std::nullopt;
  }
  return row;
}

void PuzzleArrange::UpdateVariant(float dt) {
  if (m_inert) return;
  for (ArrangeUnit* unit : m_units) unit->UpdateUnit(dt);
  m_arrangeable->UpdateArrangeable(dt);
}

bool PuzzleArrange::CanPlay() const { return !m_inert && m_puzzleable && m_puzzleable->CanPlay(); }

void PuzzleArrange::Grabbed(ArrangeUnit& unit) {
  if (!CanPlay()) return;
  for (ArrangeUnit* other : m_units)
    if (other != &unit && other->Drag()) other->Drag()->Finish();
  unit.SetIsArranging(false);
  unit.SetDeltaArrange(0.0f);
}

// The arranger reports a pass only by changing the tile's index, so the index is compared before
// and after the call. An unchanged index means no neighbour was passed and the rules are not
// asked.
void PuzzleArrange::Dragged(ArrangeUnit& unit) {
  if (!CanPlay()) return;
  const int before = unit.GetArrangeIndex();
  m_arrangeable->OnArrangeStart(unit);
  const int after = unit.GetArrangeIndex();
  if (after == before) return;
  // The row passed its neighbour; the rules say where every tile now stands.
  const RulesOutcome<ArrangeRow> out = ArrangeRules().ApplyTo(m_row, {unit.Index(), after});
  if (!out.next) {
    Engine::Log::Error("PuzzleArrange: " + GetSceneObject()->GetPath() + ": " + out.refusal);
    return;
  }
  m_row = *out.next;
  TakeSlotsFromRow();
}

void PuzzleArrange::TakeSlotsFromRow() {
  for (ArrangeUnit* unit : m_units) unit->SetArrangeIndex(m_row.SlotOf(unit->Index()));
}

// The slot was settled during the drag, so the drop point matters only when the puzzle cannot be
// played.
std::optional<Engine::Vec2> PuzzleArrange::Released(ArrangeUnit& unit, Engine::Vec2 dropped) {
  if (!CanPlay()) return dropped;
  if (!m_arrangeSound.m_sfxName.empty())
    if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_arrangeSound);
  return SlotPoint(unit.GetArrangeIndex());
}

// The tile stays where it stands and its correct slot is changed to match: if tile 2 stands in
// slot 0, m_correct[2] becomes 0. A negative slot changes nothing. Only m_inert is checked, so
// this also works while CanPlay is false.
void PuzzleArrange::ForceSolved(ArrangeUnit& unit) {
  if (m_inert) return;
  const int32_t slot = m_row.SlotOf(unit.Index());
  if (slot >= 0) m_row.m_correct[static_cast<size_t>(unit.Index())] = slot;
}

Engine::Vec2 PuzzleArrange::SlotPoint(int32_t slot) const {
  return m_arrangeable ? m_arrangeable->GetToPos(slot) : Engine::Vec2{};
}

}  // namespace Orvane::Puzzle
