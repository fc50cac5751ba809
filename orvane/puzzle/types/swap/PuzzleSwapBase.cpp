// The swap puzzles' shared set-up, taps, arrangement and save record.
#include "orvane/puzzle/RecordTag.h"
#include "orvane/puzzle/types/swap/PuzzleSwapBase.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/swap/SwapRules.h"

namespace Orvane::Puzzle {

// Runs a puzzle in which pairs of taps exchange pieces. StartVariant sets up the pieces, builds
// the board and arranges both from the save record or a first deal; Process then plays the taps.
// The board and the pieces' swap data must hold the same places: ArrangeTo moves the pieces and
// reads the board back from them, while Process asks the rules for the next board and then moves
// the pieces. AuthoredBoard builds a board of its own and leaves the one in play alone.
std::optional<SwapBoard> PuzzleSwapBase::AuthoredBoard(std::string& error) const {
  SwapBoard board = BuildBoard(FindUnits());
  if (std::string problem = board.Problem(); !problem.empty()) {
    error = GoalField() + ": " + problem;
    return std::nullopt;
  }
  return board;
}

void PuzzleSwapBase::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_cur = -1;
  // Stays set until the board has passed its check, so the early return below leaves Process
  // refusing every tap.
  m_inert = true;
  m_units = FindUnits();
  m_held.clear();
  for (size_t i = 0; i < m_units.size(); ++i) {
    m_units[i]->SetupSwapUnit(*this, static_cast<int32_t>(i));
    m_held.push_back({Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(m_units[i])), m_units[i]});
  }
  m_board = BuildBoard(m_units);
  if (std::string problem = m_board.Problem(); !problem.empty()) {
    Engine::Log::Error(KindName() + " " + GetSceneObject()->GetPath() + ": " + GoalField() + ": " + problem +
                       "; the puzzle does not play");
    return;
  }
  m_inert = false;
  // A restored arrangement is already on record; a fresh deal is written at once so that the next
  // start finds the same one. With neither, the pieces stay on their authored places.
  if (std::optional<std::vector<int32_t>> saved = RestoreRecord()) {
    ArrangeTo(*saved);
  } else if (std::optional<SwapBoard> first = FirstArrangement(m_board, puzzleable)) {
    ArrangeTo(first->m_places);
    WriteRecord();
  }
  OnArranged();
}

void PuzzleSwapBase::UpdateVariant(float dt) {
  for (size_t i = 0; i < m_units.size(); ++i)
    if (Unit* unit = UnitAt(i)) unit->UpdateUnit(dt);
}

PuzzleSwapBase::Unit* PuzzleSwapBase::UnitAt(size_t i) const {
  // The plain pointer is handed out only while the component reference kept beside it still
  // resolves.
  return i < m_held.size() && m_held[i].component.Get() ? m_held[i].unit : nullptr;
}

int32_t PuzzleSwapBase::IndexOf(const Unit* unit) const {
  for (size_t i = 0; i < m_held.size(); ++i)
    if (m_held[i].unit == unit && m_held[i].component.Get()) return static_cast<int32_t>(i);
  return -1;
}

bool PuzzleSwapBase::Process(Unit* unit) {
  const int32_t tapped = IndexOf(unit);
  if (m_inert || tapped < 0 || !m_puzzleable || !m_puzzleable->CanPlay()) return false;
  // A selected piece that no longer exists counts as no selection, so this tap selects instead of
  // swapping.
  if (m_cur < 0 || !UnitAt(static_cast<size_t>(m_cur))) {
    m_cur = tapped;
    unit->SetIsSelected(true);
    return true;
  }
  Unit* cur = UnitAt(static_cast<size_t>(m_cur));
  if (cur != unit) {
    // The smaller number goes first, so tapping 3 and then 1 gives the same move {1, 3} as tapping
    // 1 and then 3.
    const RulesOutcome<SwapBoard> next =
        SwapRules(m_board.m_goal).ApplyTo(m_board, {std::min(m_cur, tapped), std::max(m_cur, tapped)});
    if (next.next) {
      m_board = *next.next;
      m_swapper.SetSwap(*cur, *unit);
      // Comes after the board is replaced, because the record is written from the board's places.
      WriteRecord();
    } else {
      Engine::Log::Error(KindName() + " " + GetSceneObject()->GetPath() + ": " + next.refusal);
    }
  }
  cur->SetIsSelected(false);
  cur->PlayCorrectTween();
  unit->PlayCorrectTween();
  // Cleared before OnArranged, so the hook sees no piece selected. A refused swap gets here too
  // and also ends the selection.
  m_cur = -1;
  if (!m_swapSound.m_sfxName.empty())
    if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_swapSound);
  OnArranged();
  return true;
}

std::vector<int32_t> PuzzleSwapBase::CurrentPlaces() const {
  std::vector<int32_t> places;
  for (const Unit* unit : m_units) places.push_back(unit->GetSwapData().GetIndex());
  return places;
}

// Goes through the pieces in order and swaps each with whichever piece holds its wanted place.
// From 0,1,2 to 2,0,1: piece 0 swaps with piece 2, giving 2,1,0; piece 1 swaps with piece 2,
// giving 2,0,1; piece 2 is then right already.
void PuzzleSwapBase::ArrangeTo(const std::vector<int32_t>& places) {
  // Each swap puts piece i on its place for good: the pieces before it stand on theirs already.
  for (size_t i = 0; i < m_units.size() && i < places.size(); ++i) {
    // Read afresh each round, since the previous swap may have changed who holds which place.
    const std::vector<int32_t> now = CurrentPlaces();
    const auto holder = std::find(now.begin(), now.end(), places[i]);
    if (holder != now.end() && static_cast<size_t>(holder - now.begin()) != i)
      m_swapper.SetSwap(*m_units[i], *m_units[static_cast<size_t>(holder - now.begin())]);
  }
  m_board.m_places = CurrentPlaces();
}

std::optional<std::vector<int32_t>> PuzzleSwapBase::RestoreRecord() {
  std::vector<std::string>& tags = m_puzzleable->PuzzleData().tags;
  const auto tag = RecordTag::Find(tags, kPlacesTag);
  if (tag == tags.end()) return std::nullopt;
  SwapBoard saved = m_board;
  std::string error;
  // The board's own check below says which places do not fit it.
  saved.m_places = RecordTag::ReadNumbers(tag->substr(std::string(kPlacesTag).size()), 1000000, error)
                       .value_or(std::vector<int32_t>{});
  // Each check runs only if the ones before it found nothing, so the log gives the first reason.
  if (error.empty() && saved.Size() != m_board.Size())
    error = "it places " + std::to_string(saved.Size()) + " pieces, the puzzle has " + std::to_string(m_board.Size());
  if (error.empty()) error = saved.Problem();
  if (error.empty()) return saved.m_places;
  Engine::Log::Error(KindName() + " " + GetSceneObject()->GetPath() + ": the saved record \"" + *tag +
                     "\" does not fit: " + error + "; the pieces start as the puzzle deals them");
  // Erased only after the message has been logged, because the message reads the tag and erasing
  // invalidates the iterator.
  tags.erase(tag);
  return std::nullopt;
}

void PuzzleSwapBase::WriteRecord() {
  std::vector<std::string>& tags = m_puzzleable->PuzzleData().tags;
  RecordTag::Write(tags, kPlacesTag, RecordTag::WriteNumbers(m_board.m_places));
}

}  // namespace Orvane::Puzzle
