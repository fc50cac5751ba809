// The rotating circles' start, taps and per-frame step.
#include "orvane/puzzle/types/rotatingcircle/PuzzleRotatingCircle.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/CSwapper.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleContainer.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleUnit.h"

namespace Orvane::Puzzle {

std::optional<RotatingCircleBoard> PuzzleRotatingCircle::AuthoredBoard(std::string& error) const {
  std::vector<RotatingCircleRing> rings;
  for (size_t r = 0; r < m_containers.size(); ++r) {
    const RotatingCircleContainer* container = m_containers[r];
    if (!container) {
      error = "ring " + std::to_string(r) + " names no RotatingCircleContainer";
      return std::nullopt;
    }
    const std::vector<RotatingCircleUnit*> units =
        container->GetSceneObject()->GetComponents<RotatingCircleUnit>(Engine::Search::All);
    RotatingCircleRing ring;
    ring.m_isStatic = container->m_isStatic;
    ring.m_slots.assign(units.size(), RotatingCircleBoard::kEmpty);
    std::set<int32_t> seen;
    for (const RotatingCircleUnit* unit : units) {
      const std::string at = "ring " + std::to_string(r) + " slot " + unit->GetSceneObject()->GetName();
      if (unit->m_startIndex < 0 || static_cast<size_t>(unit->m_startIndex) >= units.size() ||
          !seen.insert(unit->m_startIndex).second) {
        error = at + ": m_startIndex " + std::to_string(unit->m_startIndex) + " is repeated or not one of 0 to " +
                std::to_string(static_cast<int64_t>(units.size()) - 1);
        return std::nullopt;
      }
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
  if (!AuthoredBoard(error)) {
    Engine::Log::Error("PuzzleRotatingCircle " + GetSceneObject()->GetPath() + ": " + error + "; the puzzle does nothing");
    return;
  }
  m_puzzleable = &puzzleable;
  for (size_t r = 0; r < m_containers.size(); ++r) {
    RotatingCircleContainer* container = m_containers[r];
    container->SetupContainer();
    for (const Engine::Ref<RotatingCircleUnit>& unit : container->Units())
      if (RotatingCircleUnit* slot = unit.Get()) slot->SetupUnit(*this, *container, static_cast<int32_t>(r));
  }
}

void PuzzleRotatingCircle::UpdateVariant(float dt) {
  if (!m_puzzleable) return;
  for (RotatingCircleContainer* container : m_containers) container->UpdateContainer(dt);
}

bool PuzzleRotatingCircle::IsBusy() const {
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
  const std::optional<RotatingCircleBoard> board = Board();
  const RotatingCircleTap tap = board->WhatTapDoes(unit->ContainerIdx, unit->UnitIdx);
  if (tap.m_kind == RotatingCircleTap::Kind::OffBoard || tap.m_kind == RotatingCircleTap::Kind::Empty) return false;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_rotateSound);
  if (tap.m_kind == RotatingCircleTap::Kind::Move) {
    RotatingCircleUnit* room = m_containers[static_cast<size_t>(tap.m_toRing)]->UnitAt(unit->UnitIdx);
    if (room) Core::CSwapper<RotatingContainerSwapData>::SetSwap(*unit, *room);
  } else if (tap.m_kind == RotatingCircleTap::Kind::Turn) {
    m_containers[static_cast<size_t>(unit->ContainerIdx)]->Turn();
  }
  return true;
}

}  // namespace Orvane::Puzzle
