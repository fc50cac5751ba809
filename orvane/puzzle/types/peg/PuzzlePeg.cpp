// The peg board: its set-up, the taps, the reset and the save record.
#include "orvane/puzzle/types/peg/PuzzlePeg.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/CSwapper.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/RecordTag.h"

namespace Orvane::Puzzle {

// Turns taps on holes into moves on a PegBoard and mirrors the result onto the PegUnits.
// StartVariant checks the authored data before it sets m_puzzleable, which taps, resets and the
// save record depend on. A first tap stores the peg in m_selected; a second asks the board for the
// jumped hole and applies the move there before the units and the record follow. Board hole i and
// m_pegUnits[i] stand for the same hole, so both must keep one order.
void PuzzlePeg::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = nullptr;
  m_selected.Reset(nullptr);
  m_forceSolved = false;
  std::string error;
  std::optional<PegBoard> board = AuthoredBoard(error);
  if (!board) {
    m_board = PegBoard();
    Engine::Log::Error("PuzzlePeg " + GetSceneObject()->GetPath() + ": " + error + "; the puzzle does not play");
    return;
  }
  m_board = std::move(*board);
  m_puzzleable = &puzzleable;
  // k walks m_pegUnits row by row: with three rows, k = 3 is row 2, column 0. The size check in
  // AuthoredBoard keeps k inside the list.
  size_t k = 0;
  for (int32_t row = 0; row < m_row; ++row)
    for (int32_t col = 0; col <= row; ++col) m_pegUnits[k++]->SetupUnit(*this, row, col, m_colorSelected);
  // Needs m_puzzleable, and comes before ShowBoard so that the holes show the restored pegs.
  RestoreRecord();
  ShowBoard();
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
}

std::optional<PegBoard> PuzzlePeg::AuthoredBoard(std::string& error) const {
  // Five rows ask for 15 units. The empty list is refused on its own, because 0 rows would ask for
  // 0 units and match it.
  if (m_pegUnits.empty() || m_pegUnits.size() != PegBoard::HolesOf(m_row)) {
    error = "peg units doesnt match the rule which is row(row + 1)/2 = peg units (m_pegUnits holds " +
            std::to_string(m_pegUnits.size()) + ", m_row " + std::to_string(m_row) + " asks for " +
            std::to_string(PegBoard::HolesOf(m_row)) + ")";
    return std::nullopt;
  }
  if (std::find(m_pegUnits.begin(), m_pegUnits.end(), nullptr) != m_pegUnits.end()) {
    error = "m_pegUnits names a hole that is not there";
    return std::nullopt;
  }
  if (m_unitLeftToWin < 0) {
    error = "m_unitLeftToWin is " + std::to_string(m_unitLeftToWin) + ", but no fewer than 0 pegs can be left";
    return std::nullopt;
  }
  return PegBoard(m_row, AuthoredPegs(), m_unitLeftToWin);
}

std::vector<bool> PuzzlePeg::AuthoredPegs() const {
  std::vector<bool> pegs;
  for (const PegUnit* unit : m_pegUnits) pegs.push_back(unit && !unit->m_isEmptyAtStart);
  return pegs;
}

PegUnit* PuzzlePeg::UnitAt(PegHole hole) const {
  const int32_t index = m_board.IndexOf(hole);
  return index >= 0 ? m_pegUnits[static_cast<size_t>(index)] : nullptr;
}

void PuzzlePeg::ShowBoard() {
  m_selected.Reset(nullptr);
  for (size_t i = 0; i < m_pegUnits.size(); ++i) {
    m_pegUnits[i]->SetSelected(false);
    m_pegUnits[i]->SetIsEmpty(!m_board.Pegs()[i]);
  }
}

bool PuzzlePeg::Process(PegUnit* hole) {
  if (!hole || !m_puzzleable || !m_puzzleable->CanPlay()) return false;
  PegUnit* selected = m_selected.Get();
  if (!selected) {
    if (hole->IsEmpty()) return false;
    hole->SetSelected(true);
    m_selected.Reset(hole);
    return true;
  }
  if (Audio::SfxManager* sfx = m_sfxManager.Get(); sfx && !m_sfxMove.m_sfxName.empty()) sfx->PlaySound(m_sfxMove);
  // CheckMove reads m_selected, so it must run before the selection is cleared; the local pointer
  // serves the rest of the tap.
  PegUnit* jumped = CheckMove(*hole);
  m_selected.Reset(nullptr);
  if (!jumped || !m_board.Apply({{selected->Row, selected->Col}, {hole->Row, hole->Col}})) {
    selected->SetSelected(false);
    return false;
  }
  jumped->SetIsEmpty(true);
  Core::CSwapper<PegSwapData>::SetSwap(*selected, *hole);
  // Written from m_board, not from the units, so it has to follow Apply.
  WriteRecord();
  return true;
}

PegUnit* PuzzlePeg::CheckMove(const PegUnit& dest) const {
  const PegUnit* selected = m_selected.Get();
  if (!selected) return nullptr;
  const std::optional<PegHole> over = m_board.Jumped({selected->Row, selected->Col}, {dest.Row, dest.Col});
  return over ? UnitAt(*over) : nullptr;
}

void PuzzlePeg::ResetBoard() {
  if (!m_puzzleable || m_puzzleable->IsBusy() || m_puzzleable->PuzzleData().m_hasSolved || HasSolved()) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get(); sfx && !m_sfxReset.m_sfxName.empty()) sfx->PlaySound(m_sfxReset);
  // The starting pegs are read again from the units, so a reset also works on a board that came
  // from the save record.
  m_board.SetPegs(AuthoredPegs());
  ShowBoard();
  ClearRecord();
}

// Without m_puzzleable the board's own answer is ignored, so an inert puzzle counts as solved only
// through ForceSolve.
bool PuzzlePeg::HasSolved() const { return m_forceSolved || (m_puzzleable && m_board.IsSolved()); }

void PuzzlePeg::ForceSolve() {
  m_forceSolved = true;
  m_selected.Reset(nullptr);
  if (m_board.Fits()) m_board.SetPegs(std::vector<bool>(m_board.HoleCount(), false));
  for (PegUnit* unit : m_pegUnits) {
    // This can run on an inert puzzle, whose list may still hold a null unit.
    if (!unit) continue;
    unit->SetSelected(false);
    unit->SetIsEmpty(true);
  }
}

void PuzzlePeg::RestoreRecord() {
  std::vector<std::string>& tags = m_puzzleable->PuzzleData().tags;
  const auto tag = RecordTag::Find(tags, kHolesTag);
  if (tag == tags.end()) return;
  const std::string flags = tag->substr(std::string(kHolesTag).size());
  std::string error;
  if (flags.size() != m_pegUnits.size())
    error = "it names " + std::to_string(flags.size()) + " holes, the board has " + std::to_string(m_pegUnits.size());
  else if (flags.find_first_not_of("01") != std::string::npos)
    error = "a hole is 1 (a peg) or 0, found '" + std::string(1, flags[flags.find_first_not_of("01")]) + "'";
  if (error.empty()) {
    std::vector<bool> pegs;
    for (char c : flags) pegs.push_back(c == '1');
    m_board.SetPegs(std::move(pegs));
    return;
  }
  // Logged before the erase, which invalidates tag. m_board still holds the authored pegs here.
  Engine::Log::Error("PuzzlePeg " + GetSceneObject()->GetPath() + ": the saved record \"" + *tag +
                     "\" does not fit: " + error + "; the board starts as authored");
  tags.erase(tag);
}

void PuzzlePeg::WriteRecord() {
  std::string holes;
  // One character per hole in board order, as RestoreRecord reads it: three holes with only the
  // top one empty give "011".
  for (bool peg : m_board.Pegs()) holes += peg ? '1' : '0';
  RecordTag::Write(m_puzzleable->PuzzleData().tags, kHolesTag, holes);
}

void PuzzlePeg::ClearRecord() {
  RecordTag::Remove(m_puzzleable->PuzzleData().tags, kHolesTag);
}

}  // namespace Orvane::Puzzle
