// The token-shifting puzzle: tokens stand on places joined by paths, some places empty. A tap on a
// token slides it to the first empty place connected to its own, in the order the connections are
// listed; with none empty nothing happens. Solved when every token stands on its correct place,
// tested at the tap, so the puzzle counts as solved while the last token is still sliding. The
// rules live in a LinearBoard; this component binds them to the places, the tokens' taps and
// their slides.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/tokenshift/LinearBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class LinearObject;
class LinearPlace;

class PuzzleObjectLinearMove : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  static constexpr int32_t m_emptyPlace = LinearBoard::kEmpty;
  // How long a token slides to its new place.
  static constexpr float kMoveSeconds = 0.4f;

  // The places and tokens below as their authored fields give them, and what is wrong with them:
  // a connection to a place that does not exist is left out of the board (the rest of the puzzle
  // plays); a token standing on or belonging on a place that does not exist, two tokens on one
  // place, a place whose m_indexObject disagrees with the tokens' m_inPlace, or no places or no
  // tokens at all make the layout unplayable.
  struct Layout {
    LinearBoard board;
    std::vector<std::string> faults;
    bool playable = true;
  };
  Layout ReadLayout() const;
  // The authored start as the rules core reads it; null, with every fault in `error`, when the
  // layout has any fault at all.
  RulesJson AuthoredStart(std::string& error) const;

  // ---- IPuzzleableVariant ----
  // Finds the places and tokens below (inactive ones included, in hierarchy order: their indices),
  // makes the tokens tappable and tests the solution. Each fault of the layout is logged once; an
  // unplayable layout leaves the puzzle inert: taps ignored, never solved but by ForceSolve. A
  // solved record shows every token on its correct place.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Ticks the tokens' slides.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Only marks the puzzle solved: nothing moves.
  void ForceSolve() override { m_hasSolved = true; }

  // A tap on a token: ignored while the puzzle cannot be played or a token is sliding, and when no
  // place connected to the token's own is empty. Otherwise the token slides to the first empty
  // one, the places and the token take the move at once, and the solution is tested.
  void OnTap(LinearObject& token);
  // A token's slide has ended.
  void OnMoveDone(LinearObject& token);

  bool IsInert() const { return m_inert; }
  bool IsAnimating() const { return m_animationIsPlay; }
  const LinearBoard& Board() const { return m_board; }
  const std::vector<LinearPlace*>& Places() const { return m_places; }
  const std::vector<LinearObject*>& Objects() const { return m_object; }

 private:
  std::vector<LinearPlace*> FindPlaces() const;
  std::vector<LinearObject*> FindObjects() const;
  // Writes the board into the places' m_indexObject and the tokens' m_inPlace.
  void SyncFields();
  void TestSolution();

  IPuzzleableCore* m_puzzleable = nullptr;
  std::vector<LinearPlace*> m_places;
  std::vector<LinearObject*> m_object;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  bool m_animationIsPlay = false;
  bool m_hasSolved = false;
  bool m_inert = true;
  LinearBoard m_board;
};

}  // namespace Orvane::Puzzle
