// The weights puzzle: stacking, the drops and the save record.
#include "orvane/puzzle/RecordTag.h"
#include "orvane/puzzle/types/hanoi/PuzzleHanoi.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/hanoi/HanoiStack.h"
#include "orvane/puzzle/types/hanoi/HanoiUnit.h"

namespace Orvane::Puzzle {

// Keeps three things in step: the HanoiBoard that decides moves, the piles and rectangles seen on
// screen, and the save record's tag. StartVariant builds the board from the authored lists, lets
// the record override it, then mirrors it onto the pegs with AddStack. After that a drop goes
// through Process, which moves the disk on the board first and updates piles and record only if
// the board agrees. The solved flag waits for OnLanded, when the glide has ended.
void PuzzleHanoi::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_hasSolved = false;
  const std::string where = "PuzzleHanoi " + GetSceneObject()->GetPath() + ": ";
  const auto missing = [](const auto& list) { return std::find(list.begin(), list.end(), nullptr) != list.end(); };
  if (m_units.empty() || m_stacks.size() < 2 || missing(m_units) || missing(m_stacks)) {
    Engine::Log::Error(where + "m_units and m_stacks must name one disk and two pegs or more; the puzzle does not play");
    // Null entries are removed so that the loops here and in later updates can dereference each
    // one.
    m_units.erase(std::remove(m_units.begin(), m_units.end(), nullptr), m_units.end());
    m_stacks.erase(std::remove(m_stacks.begin(), m_stacks.end(), nullptr), m_stacks.end());
  }
  const int32_t target = StackIndex(m_targetStack);
  if (target < 0) Engine::Log::Error(where + "m_targetStack is not one of m_stacks; the puzzle is never solved");

  std::vector<int32_t> weights;
  // Board disk d is m_units[d] and board peg p is m_stacks[p]; every later lookup relies on these
  // lists keeping their order.
  for (size_t d = 0; d < m_units.size(); ++d) {
    weights.push_back(m_units[d]->m_weight);
    if (d > 0 && m_units[d]->m_weight > m_units[d - 1]->m_weight)
      Engine::Log::Error(where + "m_units[" + std::to_string(d) + "] (weight " + std::to_string(m_units[d]->m_weight) +
                         ") is heavier than the disk before it; the first peg refuses it");
  }
  m_board = HanoiBoard(std::move(weights), static_cast<int32_t>(m_stacks.size()), target);
  for (HanoiStack* stack : m_stacks) stack->SetupStack();
  // Setup must precede the AddStack calls below: SetupStack supplies the base they measure from,
  // and SetupUnit resets CurStack, which would undo their work.
  for (size_t d = 0; d < m_units.size(); ++d) m_units[d]->SetupUnit(*this, static_cast<int32_t>(d));
  RestoreRecord();
  for (size_t p = 0; p < m_board.Pegs().size(); ++p)
    for (int32_t disk : m_board.Pegs()[p]) AddStack(*m_stacks[p], *m_units[static_cast<size_t>(disk)]);
  KeepLayer();
  // A record saved while the last disk was still gliding onto the target peg.
  m_hasSolved = m_board.IsSolved();
  RefreshDrags();
}

// Applies the saved layout to the board alone; StartVariant places the disks afterwards. On
// failure the board keeps the first-peg layout from its constructor, because SetPegs changes
// nothing when it refuses.
void PuzzleHanoi::RestoreRecord() {
  std::vector<std::string>& tags = m_puzzleable->PuzzleData().tags;
  const auto tag = RecordTag::Find(tags, kPegsTag);
  if (tag == tags.end()) return;
  // Each disk's peg, in disk order; the order on a peg follows the weights (heaviest lowest).
  std::vector<std::vector<int32_t>> pegs(m_stacks.size());
  std::string error;
  const std::optional<std::vector<int32_t>> diskPegs =
      RecordTag::ReadNumbers(tag->substr(std::string(kPegsTag).size()), static_cast<int32_t>(pegs.size()), error);
  if (diskPegs && diskPegs->size() != m_units.size())
    error = "it places " + std::to_string(diskPegs->size()) + " disks, the puzzle has " + std::to_string(m_units.size());
  if (error.empty())
    for (size_t disk = 0; disk < diskPegs->size(); ++disk)
      pegs[static_cast<size_t>((*diskPegs)[disk])].push_back(static_cast<int32_t>(disk));
  for (std::vector<int32_t>& peg : pegs)
    std::stable_sort(peg.begin(), peg.end(),
                     [this](int32_t a, int32_t b) { return m_board.Weights()[a] > m_board.Weights()[b]; });
  if (error.empty()) m_board.SetPegs(std::move(pegs), error);
  if (error.empty()) return;
  Engine::Log::Error("PuzzleHanoi " + GetSceneObject()->GetPath() + ": the saved record \"" + *tag +
                     "\" does not fit: " + error + "; the weights start from the first peg");
  // Erasing comes after the message because it invalidates `tag`, which the message quotes.
  tags.erase(tag);
}

void PuzzleHanoi::WriteRecord() {
  std::vector<std::string>& tags = m_puzzleable->PuzzleData().tags;
  std::vector<int32_t> diskPegs;
  // Only the peg of each disk is stored; RestoreRecord works out the order on a peg from the
  // weights.
  for (size_t d = 0; d < m_units.size(); ++d) diskPegs.push_back(m_board.PegOf(static_cast<int32_t>(d)));
  RecordTag::Write(tags, kPegsTag, RecordTag::WriteNumbers(diskPegs));
}

int32_t PuzzleHanoi::StackIndex(const HanoiStack* stack) const {
  const auto it = std::find(m_stacks.begin(), m_stacks.end(), stack);
  return stack && it != m_stacks.end() ? static_cast<int32_t>(it - m_stacks.begin()) : -1;
}

// Moves a disk between piles without asking the board, so callers must have settled the move there
// first. During StartVariant CurStack is null and only the placing half runs, which is why disks
// must be added bottom to top.
Engine::Vec2 PuzzleHanoi::AddStack(HanoiStack& stack, HanoiUnit& unit) {
  if (HanoiStack* from = unit.CurStack; from && !from->m_stack.empty() && from->m_stack.back() == &unit) {
    from->m_stack.pop_back();
    // Taking the top disk away uncovers the one beneath it.
    if (!from->m_stack.empty()) from->m_stack.back()->CanDrag = true;
  }
  float height = 0.0f;
  for (HanoiUnit* below : stack.m_stack) {
    below->CanDrag = false;
    height += below->Height();
  }
  // Positions are centres, hence the half height: a disk 20 high on two others of 20 rests 10 + 40
  // = 50 above the base.
  const Engine::Vec2 rest = stack.FirstStackPos() + Engine::Vec2(0.0f, unit.Height() * 0.5f + height);
  unit.PlaceAt(rest);
  unit.CanDrag = true;
  stack.m_stack.push_back(&unit);
  unit.CurStack = &stack;
  return rest;
}

void PuzzleHanoi::UpdateVariant(float dt) {
  // Runs every update because CanPlay may change without any drop taking place.
  RefreshDrags();
  for (HanoiUnit* unit : m_units)
    if (DragPiece* drag = unit->Drag()) drag->Update(dt);
}

void PuzzleHanoi::RefreshDrags() {
  const bool canPlay = !m_hasSolved && m_puzzleable && m_puzzleable->CanPlay();
  for (HanoiUnit* unit : m_units)
    // A disk whose play is blocked mid-drag is put back on its peg rather than left where it hangs.
    if (DragPiece* drag = unit->Drag()) drag->SetEnabled(canPlay && unit->CanDrag && unit->CurStack);
}

std::optional<Engine::Vec2> PuzzleHanoi::Process(HanoiUnit& unit, Engine::Vec2 dropped) {
  // Refused silently once play is blocked: the disk goes back to its peg.
  if (m_hasSolved || !m_puzzleable || !m_puzzleable->CanPlay()) return std::nullopt;
  std::optional<Engine::Vec2> landing;
  std::vector<Engine::Vec2> pegs;
  for (const HanoiStack* stack : m_stacks) pegs.push_back(stack->Position());
  // Dropping on the disk's own peg gives equal pegs, which Apply refuses, so the disk glides back.
  const HanoiBoard::Move move{m_board.PegOf(unit.Index()), HanoiBoard::NearestPeg(pegs, dropped)};
  // The top test also covers a disk on no peg: PegOf gives -1, TopOf(-1) gives -1, and no index
  // matches that.
  if (m_board.TopOf(move.m_from) == unit.Index() && m_board.Apply(move)) {
    landing = AddStack(*m_stacks[static_cast<size_t>(move.m_to)], unit);
    // AddStack rests the disk at once; the drag glides it there from where it was let go.
    if (Engine::RectTransform* rect = unit.GetSceneObject()->GetRect()) rect->SetAnchoredPosition(dropped);
    // Saved before the glide ends, so a solving move is already recorded; StartVariant then takes
    // the solved state from the board.
    WriteRecord();
  }
  KeepLayer();
  RefreshDrags();
  if (Audio::SfxManager* sfx = m_sfxManager.Get(); sfx && !m_dropSound.m_sfxName.empty()) sfx->PlaySound(m_dropSound);
  return landing;
}

void PuzzleHanoi::OnLanded() {
  if (!m_board.IsSolved()) return;
  KeepLayer();
  // Setting this in Process instead would make RefreshDrags disable the drag while the last disk
  // is still gliding.
  m_hasSolved = true;
}

void PuzzleHanoi::ForceSolve() {
  KeepLayer();
  // The board and the record stay untouched, so Board().IsSolved() may still be false while
  // HasSolved() is true.
  m_hasSolved = true;
}

void PuzzleHanoi::KeepLayer() {
  if (!m_keepUnitLayer) return;
  // Moving each disk last in turn leaves them after their other siblings, in m_units order.
  for (HanoiUnit* unit : m_units) unit->GetSceneObject()->SetAsLastSibling();
}

}  // namespace Orvane::Puzzle
