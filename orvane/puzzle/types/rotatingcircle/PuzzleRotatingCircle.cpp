// The rotating circles' start, taps and per-frame step.
#include "orvane/puzzle/types/rotatingcircle/PuzzleRotatingCircle.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/CSwapper.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/RecordTag.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleContainer.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleUnit.h"

namespace Orvane::Puzzle {

// Runs the scene's rings and asks a RotatingCircleBoard for the rules. StartVariant checks the
// authored layout, sets up the containers, fills m_slots and m_places, and then lets RestoreRecord
// lay the slots out again. Process builds a board from the present state, asks what the tap does
// and carries it out by a swap or a container's Turn. UpdateVariant advances the motion, and
// IsBusy holds taps back until it ends. The order of m_slots is also the order of the save record,
// so both must change together.
std::optional<RotatingCircleBoard> PuzzleRotatingCircle::AuthoredBoard(std::string& error) const {
  std::vector<RotatingCircleRing> rings;
  for (size_t r = 0; r < m_containers.size(); ++r) {
    const RotatingCircleContainer* container = m_containers[r];
    if (!container) {
      error = "ring " + std::to_string(r) + " names no RotatingCircleContainer";
      return std::nullopt;
    }
    // Read from the scene rather than from the container's Units(), which SetupContainer fills, so
    // the authored layout can be read before the puzzle starts.
    const std::vector<RotatingCircleUnit*> units =
        container->GetSceneObject()->GetComponents<RotatingCircleUnit>(Engine::Search::All);
    RotatingCircleRing ring;
    ring.m_isStatic = container->m_isStatic;
    ring.m_slots.assign(units.size(), RotatingCircleBoard::kEmpty);
    std::set<int32_t> seen;
    for (const RotatingCircleUnit* unit : units) {
      const std::string at = "ring " + std::to_string(r) + " slot " + unit->GetSceneObject()->GetName();
      // With n units, n different values from 0 to n - 1 fill every position, so no separate
      // search for gaps is needed. Three units with 0, 2, 2 fail at the second 2.
      if (unit->m_startIndex < 0 || static_cast<size_t>(unit->m_startIndex) >= units.size() ||
          !seen.insert(unit->m_startIndex).second) {
        error = at + ": m_startIndex " + std::to_string(unit->m_startIndex) + " is repeated or not one of 0 to " +
                std::to_string(static_cast<int64_t>(units.size()) - 1);
        return std::nullopt;
      }
      // An empty place may carry any m_correctContainerIndex, since it is stored as kEmpty below.
      if (!unit->m_isEmpty && (unit->m_correctContainerIndex < 0 ||
                               static_cast<size_t>(unit->m_correctContainerIndex) >= m_containers.size())) {
        error = at + ": m_correctContainerIndex " + std::to_string(unit->m_correctContainerIndex) + " names no ring";
        return std::nullopt;
      }
      ring.m_slots[static_cast<size_t>(unit->m_startIndex)] =
          unit->m_isEmpty ? RotatingCircleBoard::kEmpty : unit->m_correctContainerIndex;
    }
    rings.push_back(std::move(ring));
  }
  RotatingCircleBoard board(std::move(rings));
  // The limits on the number of rings and slots are checked here, including an empty m_containers,
  // which the loop above passes over.
  if (std::string problem = board.Problem(); !problem.empty()) {
    error = problem;
    return std::nullopt;
  }
  return board;
}

void PuzzleRotatingCircle::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = nullptr;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  std::string error;
  // Only the verdict is used: the live state stays in the containers and units, and Board()
  // rebuilds from them. Passing also rules out null containers for the loops that follow.
  if (!AuthoredBoard(error)) {
    Engine::Log::Error("PuzzleRotatingCircle " + GetSceneObject()->GetPath() + ": " + error + "; the puzzle does nothing");
    return;
  }
  m_puzzleable = &puzzleable;
  m_slots.clear();
  m_places.clear();
  for (size_t r = 0; r < m_containers.size(); ++r) {
    RotatingCircleContainer* container = m_containers[r];
    container->SetupContainer();
    m_places.emplace_back(static_cast<size_t>(container->SlotCount()));
    for (const Engine::Ref<RotatingCircleUnit>& unit : container->Units())
      if (RotatingCircleUnit* slot = unit.Get()) {
        slot->SetupUnit(*this, *container, static_cast<int32_t>(r));
        m_slots.push_back(unit);
        // Places are filed by starting position, not by the order in which the units are found,
        // because RestoreRecord looks them up that way.
        if (const Engine::RectTransform* rect = slot->GetSceneObject()->GetRect())
          m_places.back()[static_cast<size_t>(slot->m_startIndex)] = rect->GetAnchoredPosition();
      }
  }
  RestoreRecord();
}

void PuzzleRotatingCircle::RestoreRecord() {
  std::vector<std::string>& tags = m_puzzleable->PuzzleData().tags;
  const auto tag = RecordTag::Find(tags, kLayoutTag);
  if (tag == tags.end()) return;
  std::string error;
  const std::optional<std::vector<int32_t>> numbers =
      RecordTag::ReadNumbers(tag->substr(std::string(kLayoutTag).size()), RotatingCircleBoard::kMaxSlots, error);
  const size_t rings = m_containers.size();
  // One turn count per ring comes first, then a ring and a position for each slot. Three rings of
  // four slots need 3 + 2 * 12 = 27 numbers, and slot u's pair starts at index 3 + 2 * u.
  if (numbers && numbers->size() != rings + 2 * m_slots.size())
    error = "it holds " + std::to_string(numbers->size()) + " numbers, the rings need " +
            std::to_string(rings + 2 * m_slots.size());
  // Each ring keeps as many slots as it has, each slot position once.
  std::vector<std::vector<int32_t>> taken(rings);
  for (size_t r = 0; r < rings; ++r) taken[r].assign(m_places[r].size(), 0);
  // This check and the next stop at the first error, so the log names the first misfit and a bad
  // length is never indexed.
  for (size_t i = 0; numbers && error.empty() && i < rings; ++i)
    if ((*numbers)[i] >= static_cast<int32_t>(m_places[i].size()))
      error = "ring " + std::to_string(i) + " has turned by " + std::to_string((*numbers)[i]) + " of its " +
              std::to_string(m_places[i].size()) + " slots";
  for (size_t u = 0; numbers && error.empty() && u < m_slots.size(); ++u) {
    const int32_t ring = (*numbers)[rings + 2 * u], at = (*numbers)[rings + 2 * u + 1];
    // The ring is tested before it indexes m_places. The increment marks the position and yields
    // its earlier count: of two slots saved at ring 1 position 2, the first sees 0 and passes, the
    // second sees 1 and fails.
    if (ring >= static_cast<int32_t>(rings) || at >= static_cast<int32_t>(m_places[static_cast<size_t>(ring)].size()) ||
        taken[static_cast<size_t>(ring)][static_cast<size_t>(at)]++)
      error = "slot " + std::to_string(u) + " stands at ring " + std::to_string(ring) + " position " + std::to_string(at) +
              ", which is not free";
  }
  if (!numbers || !error.empty()) {
    Engine::Log::Error("PuzzleRotatingCircle " + GetSceneObject()->GetPath() + ": the saved record \"" + *tag +
                       "\" does not fit: " + error + "; the rings start as authored");
    tags.erase(tag);
    return;
  }
  // The turns go in before any slot is placed, because the place of each slot is worked out from
  // its ring's Turns().
  for (size_t r = 0; r < rings; ++r) m_containers[r]->SetTurns((*numbers)[r]);
  for (size_t u = 0; u < m_slots.size(); ++u) {
    RotatingCircleUnit* slot = m_slots[u].Get();
    const auto ring = static_cast<size_t>((*numbers)[rings + 2 * u]);
    const int32_t at = (*numbers)[rings + 2 * u + 1];
    // The remainder of a negative number is negative in C++, hence the added count. With 6 slots,
    // 2 turns and position 1, (1 - 2) % 6 is -1, which becomes place 5; two turns carry 5 to 0 and
    // then to 1.
    const auto count = static_cast<int32_t>(m_places[ring].size());
    // The ring's slot places turn with it: position `at` lies on the place that started at `at - turns`.
    const int32_t place = ((at - m_containers[ring]->Turns()) % count + count) % count;
    if (slot) slot->PlaceIn(*m_containers[ring], static_cast<int32_t>(ring), at, m_places[ring][static_cast<size_t>(place)]);
  }
}

void PuzzleRotatingCircle::WriteRecord() {
  std::vector<int32_t> numbers;
  for (const RotatingCircleContainer* container : m_containers) numbers.push_back(container->Turns());
  for (const Engine::Ref<RotatingCircleUnit>& ref : m_slots) {
    const RotatingCircleUnit* slot = ref.Get();
    // A slot that is gone still writes two numbers, so the pairs after it keep their index.
    numbers.push_back(slot ? slot->ContainerIdx : 0);
    numbers.push_back(slot ? slot->UnitIdx : 0);
  }
  RecordTag::Write(m_puzzleable->PuzzleData().tags, kLayoutTag, RecordTag::WriteNumbers(numbers));
}

void PuzzleRotatingCircle::UpdateVariant(float dt) {
  if (!m_puzzleable) return;
  for (RotatingCircleContainer* container : m_containers) container->UpdateContainer(dt);
}

bool PuzzleRotatingCircle::IsBusy() const {
  // Null containers are skipped because this can be asked of an inert puzzle, whose list was not
  // accepted.
  for (const RotatingCircleContainer* container : m_containers)
    if (container && (container->IsTurning() || container->HasMovingUnit())) return true;
  return false;
}

std::optional<RotatingCircleBoard> PuzzleRotatingCircle::Board() const {
  if (!m_puzzleable) return std::nullopt;
  std::vector<RotatingCircleRing> rings;
  for (const RotatingCircleContainer* container : m_containers) {
    RotatingCircleRing ring;
    ring.m_isStatic = container->m_isStatic;
    ring.m_slots.assign(static_cast<size_t>(container->SlotCount()), RotatingCircleBoard::kEmpty);
    for (const Engine::Ref<RotatingCircleUnit>& ref : container->Units()) {
      const RotatingCircleUnit* unit = ref.Get();
      // The present UnitIdx decides the position, where AuthoredBoard uses m_startIndex. A unit
      // outside the ring's range is left out, and its position stays kEmpty.
      if (unit && !unit->IsEmpty && unit->UnitIdx >= 0 && unit->UnitIdx < container->SlotCount())
        ring.m_slots[static_cast<size_t>(unit->UnitIdx)] = unit->m_correctContainerIndex;
    }
    rings.push_back(std::move(ring));
  }
  return RotatingCircleBoard(std::move(rings));
}

bool PuzzleRotatingCircle::Process(RotatingCircleUnit* unit) {
  if (!unit || !m_puzzleable || unit->IsEmpty) return false;
  if (!m_puzzleable->CanPlay() || IsBusy()) return false;
  // Board() gives nothing only without m_puzzleable, which was tested above, so the result can be
  // dereferenced.
  const std::optional<RotatingCircleBoard> board = Board();
  const RotatingCircleTap tap = board->WhatTapDoes(unit->ContainerIdx, unit->UnitIdx);
  if (tap.m_kind == RotatingCircleTap::Kind::OffBoard || tap.m_kind == RotatingCircleTap::Kind::Empty) return false;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_rotateSound);
  if (tap.m_kind == RotatingCircleTap::Kind::Move) {
    // An empty place is a unit as well, so a move swaps two units at the same position. A token at
    // ring 1 position 3 with ring 0 empty there gets m_toRing 0.
    RotatingCircleUnit* room = m_containers[static_cast<size_t>(tap.m_toRing)]->UnitAt(unit->UnitIdx);
    if (room) Core::CSwapper<RotatingContainerSwapData>::SetSwap(*unit, *room);
  } else if (tap.m_kind == RotatingCircleTap::Kind::Turn) {
    m_containers[static_cast<size_t>(unit->ContainerIdx)]->Turn();
  }
  // Turn counts the turn before its animation plays, so the record can be written at once. A fixed
  // ring has changed nothing worth saving.
  if (tap.m_kind != RotatingCircleTap::Kind::StaticRing) WriteRecord();
  return true;
}

}  // namespace Orvane::Puzzle
