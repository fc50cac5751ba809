// The two-ways rotation puzzle: finding its areas and wheels, the taps, the targets met as turns end,
// and the solved delay.
#include "orvane/puzzle/types/twoways/PuzzleTwoWaysRotation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationTapArea.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationUnit.h"

namespace Orvane::Puzzle {

// Plays the puzzle on the scene's own components. StartVariant gathers the tap areas and builds a
// rules board from them to check the layout; a faulty one leaves the puzzle inert. OnTap takes the
// lock and starts an area's turn. When a wheel stops, OnRotateDone removes a target it meets, and
// with none left it either marks the puzzle solved or starts the timer that UpdateVariant runs
// down. Progress is held in m_target, which shrinks as targets are met.
std::vector<TwoWaysRotationTapArea*> PuzzleTwoWaysRotation::FindTapAreas() const {
  return GetSceneObject()->GetComponents<TwoWaysRotationTapArea>(Engine::Search::All);
}

std::optional<TwoWaysBoard> PuzzleTwoWaysRotation::BuildBoard(const std::vector<TwoWaysRotationTapArea*>& areas,
                                                                std::string& error) const {
  TwoWaysBoard board;
  std::vector<const TwoWaysRotationUnit*> wheels;
  // Gives a wheel its board index, adding it on first sight, so a wheel shared by areas is one
  // entry: areas naming A, B and then B, C become 0, 1 and 1, 2. The local list and board.m_wheels
  // must grow together, since an index into one is used for the other.
  const auto indexOf = [&wheels, &board](const TwoWaysRotationUnit* unit) {
    auto it = std::find(wheels.begin(), wheels.end(), unit);
    if (it != wheels.end()) return static_cast<int32_t>(it - wheels.begin());
    wheels.push_back(unit);
    const Engine::RectTransform* rect = unit->GetSceneObject()->GetRect();
    board.m_wheels.push_back({rect ? rect->GetWorldRotation() : 0.0f, unit->m_rotation});
    return static_cast<int32_t>(wheels.size() - 1);
  };
  for (const TwoWaysRotationTapArea* area : areas) {
    TwoWaysBoard::Area a;
    a.m_clockwise = area->m_isClockWise;
    for (const TwoWaysRotationUnit* unit : area->m_units) {
      if (!unit) {
        error = area->GetSceneObject()->GetPath() + ": m_units names no wheel";
        return std::nullopt;
      }
      a.m_wheels.push_back(indexOf(unit));
    }
    board.m_areas.push_back(std::move(a));
  }
  for (size_t t = 0; t < m_target.size(); ++t) {
    if (!m_target[t].m_unit) {
      error = "m_target " + std::to_string(t) + " names no wheel";
      return std::nullopt;
    }
    board.m_targets.push_back({indexOf(m_target[t].m_unit), m_target[t].m_rotation});
  }
  error = board.Fault();
  if (!error.empty()) return std::nullopt;
  return board;
}

std::optional<TwoWaysBoard> PuzzleTwoWaysRotation::AuthoredBoard(std::string& error) const {
  return BuildBoard(FindTapAreas(), error);
}

void PuzzleTwoWaysRotation::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_puzzleable = &puzzleable;
  m_tapArea = FindTapAreas();
  m_lock = false;
  m_solvedTimer.reset();
  m_tweenerTargetReached.clear();
  std::string error;
  // The board serves only as a check here and is dropped at once; play reads the angles from the
  // wheels themselves.
  m_inert = !BuildBoard(m_tapArea, error);
  if (m_inert) {
    Engine::Log::Error("PuzzleTwoWaysRotation: " + GetSceneObject()->GetPath() + ": " + error +
                       "; the puzzle does not play");
    return;
  }
  for (TwoWaysRotationTapArea* area : m_tapArea) area->InitTwoWaysRotationTapArea(*this);
}

bool PuzzleTwoWaysRotation::CanPlay() const { return m_puzzleable && m_puzzleable->CanPlay(); }

void PuzzleTwoWaysRotation::PlayTapSfx() {
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_onTapSfx);
}

void PuzzleTwoWaysRotation::OnTap(TwoWaysRotationTapArea& area) {
  if (m_inert || !CanRotate() || IsInSolvedDelay() || m_lock || m_hasSolved) return;
  PlayTapSfx();
  // Taken before Turn, so that a release of the lock during that call would not be overwritten
  // here.
  m_lock = true;
  area.Turn();
}

void PuzzleTwoWaysRotation::OnRotateDone(TwoWaysRotationUnit& unit) {
  const float angle = unit.WorldAngle();
  // Finds at most one target per stop, in list order. Two targets on the same wheel and angle
  // therefore need two stops.
  const auto met = std::find_if(m_target.begin(), m_target.end(), [&](const TargetData& t) {
    return t.m_unit == &unit && TwoWaysBoard::MeetsTarget(t.m_rotation, angle);
  });
  if (met != m_target.end()) {
    auto chainer = std::make_unique<Tween::CTweenChainer>();
    chainer->Add(met->m_tweenObjs);
    if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(met->m_reachedSfx);
    Tween::CTweenChainer* playing = chainer.get();
    // The callback reaches the puzzle through this reference and gives up if it is gone. The raw
    // chainer pointer is only compared with the list's entries, never followed.
    Engine::Ref<PuzzleTwoWaysRotation> self(this);
    // Dropped once its tween ends; the callback runs inside its update, which allows that.
    if (playing->PlayExistingTween({met->m_onReachedTween}, [self, playing] {
          PuzzleTwoWaysRotation* puzzle = self.Get();
          if (!puzzle) return;
          auto& list = puzzle->m_tweenerTargetReached;
          // Empties the slot instead of erasing it, so the indices of the loop in UpdateVariant
          // stay valid; that method erases empty slots afterwards.
          for (auto& c : list)
            if (c.get() == playing) c.reset();
        }))
      m_tweenerTargetReached.push_back(std::move(chainer));
    // The target counts as met even when its tween did not start. The erase comes last because met
    // is still read above.
    m_target.erase(met);
  }
  if (!m_target.empty()) return;
  if (m_solvedDelay <= 0.0f) {
    m_hasSolved = true;
  } else {
    m_solvedTimer.emplace(m_solvedDelay);
  }
}

void PuzzleTwoWaysRotation::UpdateVariant(float dt) {
  if (m_inert) return;
  for (TwoWaysRotationTapArea* area : m_tapArea) area->UpdateTwoWaysRotationTapArea(dt);
  // By index: an update may end a tween and empty its slot.
  for (size_t i = 0; i < m_tweenerTargetReached.size(); ++i)
    if (m_tweenerTargetReached[i]) m_tweenerTargetReached[i]->Update(dt);
  std::erase(m_tweenerTargetReached, nullptr);
  // A false return means the delay has run out. From then on m_hasSolved refuses taps in place of
  // the timer.
  if (m_solvedTimer && !m_solvedTimer->UpdateTimer(dt)) {
    m_solvedTimer.reset();
    m_hasSolved = true;
  }
}

}  // namespace Orvane::Puzzle
