// The swiping puzzle: starting its units, refusing drags while it cannot be played, the start sound.
#include "orvane/puzzle/types/swiping/PuzzleSwiping.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/swiping/CSwipingUnit.h"

namespace Orvane::Puzzle {

// Starts the authored units and then stands between them and the puzzle core: a unit reports each
// step of its drag here and goes on only if the answer is true. StartVariant has to run first,
// because it stores the core that CanPlay asks and refills the list behind Units(); until then all
// three drag steps are refused. AuthoredBoard works apart from this and reads the authored list,
// not the started one.
void PuzzleSwiping::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_playing.clear();
  const std::string where = "PuzzleSwiping " + GetSceneObject()->GetPath() + ": ";
  for (size_t i = 0; i < m_units.size(); ++i) {
    CSwipingUnit* unit = m_units[i];
    if (!unit) {
      Engine::Log::Error(where + "m_units[" + std::to_string(i) + "] names no swiping unit");
      continue;
    }
    // A mark the unit cannot reach is an authoring fault; the unit still plays.
    if (const std::optional<SwipeBoard::Unit> rule = unit->AsRule())
      if (const std::string why = rule->MarkOutOfRange(); !why.empty())
        Engine::Log::Error(where + unit->GetSceneObject()->GetPath() + ": " + why);
    if (unit->Setup(*this)) m_playing.push_back(unit);
  }
  // Goes through m_playing, so a unit that refused its set-up is not asked to show an answer.
  if (puzzleable.PuzzleData().m_hasSolved)
    for (CSwipingUnit* unit : m_playing) unit->ShowAnswer();
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
}

bool PuzzleSwiping::CanPlay() const { return m_puzzleable && m_puzzleable->CanPlay(); }

bool PuzzleSwiping::ProcessStartSwipe(CSwipingUnit&) {
  if (!CanPlay()) return false;
  // A start with no named sound, or with no manager to play it, is still accepted.
  if (!m_swipeSound.m_sfxName.empty())
    if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_swipeSound);
  return true;
}

bool PuzzleSwiping::ProcessSwiping(CSwipingUnit&) { return CanPlay(); }

bool PuzzleSwiping::ProcessEndSwipe(CSwipingUnit&) { return CanPlay(); }

std::optional<SwipeBoard> PuzzleSwiping::AuthoredBoard(std::string& error) const {
  SwipeBoard board;
  for (size_t i = 0; i < m_units.size(); ++i) {
    if (!m_units[i]) {
      error = "m_units[" + std::to_string(i) + "] names no swiping unit";
      return std::nullopt;
    }
    // A unit without a rule is left out, so board indices can differ from those of m_units: if
    // entry 0 has no rule, entry 1 becomes board unit 0.
    if (std::optional<SwipeBoard::Unit> rule = m_units[i]->AsRule()) board.m_units.push_back(*rule);
  }
  if (board.m_units.empty()) {
    error = "no dial, gauge or handle among m_units";
    return std::nullopt;
  }
  return board;
}

}  // namespace Orvane::Puzzle
