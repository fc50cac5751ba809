// The token-shifting puzzle: reading its places and tokens, and answering the tokens' taps through
// the rules core.
#include "orvane/puzzle/types/tokenshift/PuzzleObjectLinearMove.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/tokenshift/LinearMoveRules.h"
#include "orvane/puzzle/types/tokenshift/LinearObject.h"
#include "orvane/puzzle/types/tokenshift/LinearPlace.h"

namespace Orvane::Puzzle {

namespace {

// Builds a LinearBoard from the authored places and tokens, then keeps that board as the truth
// while the puzzle runs. A tap goes from the token to OnTap, through LinearMoveRules::ApplyTo,
// into m_board, and from there by SyncFields back to the components' fields before the token
// slides. UpdateVariant ticks the slides, and a finished one comes back through OnMoveDone, which
// allows the next tap. StartVariant has to run first: it fills the lists and numbers the tokens,
// and it leaves the puzzle inert when the layout cannot be played.
bool IsIndex(int32_t value, size_t count) { return value >= 0 && static_cast<size_t>(value) < count; }

std::string Named(const char* what, size_t index, const Engine::Component& c) {
  return std::string(what) + " " + std::to_string(index) + " (" + c.GetSceneObject()->GetPath() + ")";
}

}  // namespace

// A place's position in this list is its number: m_nextUnitIndex, m_inPlace and m_correct all
// count in this order, so a change of order would change the meaning of the authored data.
std::vector<LinearPlace*> PuzzleObjectLinearMove::FindPlaces() const {
  return GetSceneObject()->GetComponents<LinearPlace>(Engine::Search::All);
}

std::vector<LinearObject*> PuzzleObjectLinearMove::FindObjects() const {
  return GetSceneObject()->GetComponents<LinearObject>(Engine::Search::All);
}

PuzzleObjectLinearMove::Layout PuzzleObjectLinearMove::ReadLayout() const {
  Layout layout;
  const std::vector<LinearPlace*> places = FindPlaces();
  const std::vector<LinearObject*> tokens = FindObjects();
  if (places.empty() || tokens.empty()) {
    layout.faults.push_back("no " + std::string(places.empty() ? "LinearPlace" : "LinearObject") + " below");
    layout.playable = false;
    return layout;
  }
  for (size_t p = 0; p < places.size(); ++p) {
    LinearBoard::Place place;
    for (int32_t next : places[p]->m_nextUnitIndex) {
      if (IsIndex(next, places.size())) {
        place.m_next.push_back(next);
        continue;
      }
      // A bad connection is reported but does not stop play, since the board is built without it.
      // Faults in the tokens do stop it.
      layout.faults.push_back(Named("place", p, *places[p]) + ": m_nextUnitIndex names place " + std::to_string(next) +
                              ", but there are " + std::to_string(places.size()) +
                              " places; that connection is left out");
    }
    layout.board.m_places.push_back(std::move(place));
  }
  for (size_t t = 0; t < tokens.size(); ++t) {
    const LinearObject& token = *tokens[t];
    layout.board.m_tokens.push_back({token.m_inPlace, token.m_correct});
    for (const auto& [field, value] :
         {std::pair{"m_inPlace", token.m_inPlace}, std::pair{"m_correct", token.m_correct}})
      if (!IsIndex(value, places.size())) {
        layout.faults.push_back(Named("token", t, token) + ": " + field + " names place " + std::to_string(value) +
                                ", but there are " + std::to_string(places.size()) + " places");
        layout.playable = false;
      }
  }
  // With a token field out of range, Problem would only report the same fault a second time. Past
  // this point its remaining concern is two tokens sharing a place.
  if (!layout.playable) return layout;
  if (std::string problem = layout.board.Problem(); !problem.empty()) {
    layout.faults.push_back(problem);
    layout.playable = false;
    return layout;
  }
  for (size_t p = 0; p < places.size(); ++p) {
    const int32_t standing = layout.board.TokenOn(static_cast<int32_t>(p));
    // The same fact is authored twice and must agree: if token 1 has m_inPlace 2, place 2 must
    // have m_indexObject 1. A place where no token stands must hold the empty value.
    if (places[p]->m_indexObject == standing) continue;
    layout.faults.push_back(Named("place", p, *places[p]) + ": m_indexObject is " +
                            std::to_string(places[p]->m_indexObject) + ", but by the tokens' m_inPlace " +
                            (standing == m_emptyPlace ? std::string("it is empty")
                                                      : "token " + std::to_string(standing) + " stands there"));
    layout.playable = false;
  }
  return layout;
}

RulesJson PuzzleObjectLinearMove::AuthoredStart(std::string& error) const {
  const Layout layout = ReadLayout();
  // Stricter than StartVariant: even a dropped connection, with which the puzzle would still play,
  // gives no start state. The faults are joined with \"; \" and the result is a JSON null.
  if (!layout.faults.empty()) {
    for (const std::string& fault : layout.faults) error += (error.empty() ? "" : "; ") + fault;
    return nullptr;
  }
  return LinearMoveRules().StateToJson(layout.board);
}

void PuzzleObjectLinearMove::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_animationIsPlay = false;
  // The puzzle stays inert, with an empty board and empty lists, until the layout has proved
  // playable; an early return below therefore leaves nothing to tick or tap.
  m_inert = true;
  m_board = LinearBoard();
  m_places.clear();
  m_object.clear();

  const std::string where = "PuzzleObjectLinearMove: " + GetSceneObject()->GetPath() + ": ";
  Layout layout = ReadLayout();
  // One line a fault; the last of an unplayable layout says so.
  for (size_t i = 0; i < layout.faults.size(); ++i)
    Engine::Log::Error(where + layout.faults[i] +
                       (!layout.playable && i + 1 == layout.faults.size() ? "; the puzzle does not play" : ""));
  if (!layout.playable) return;
  m_inert = false;
  m_board = std::move(layout.board);
  m_places = FindPlaces();
  m_object = FindObjects();
  for (LinearPlace* place : m_places) place->SetupPlace();
  // The number given here is the token's index in m_object and in m_board.m_tokens alike; OnTap
  // and SyncFields depend on the two lists keeping the same order.
  for (size_t k = 0; k < m_object.size(); ++k) m_object[k]->Setup(*this, static_cast<int32_t>(k));

  // A solved record shows the tokens where they belong.
  if (puzzleable.PuzzleData().m_hasSolved && m_board.PlaceSolved()) {
    SyncFields();
    for (LinearObject* token : m_object) token->PlaceAt(m_places[static_cast<size_t>(token->m_inPlace)]->Position());
  }
  // Run for each playable start, so a layout authored with its tokens already in place counts as
  // solved without a tap.
  TestSolution();
}

void PuzzleObjectLinearMove::UpdateVariant(float dt) {
  for (LinearObject* token : m_object) token->UpdateUnit(dt);
}

void PuzzleObjectLinearMove::OnTap(LinearObject& token) {
  // One slide at a time: while a token is moving, taps on all tokens are dropped, not queued.
  if (m_inert || !m_puzzleable || !m_puzzleable->CanPlay() || m_animationIsPlay) return;
  const int32_t k = token.Index();
  // A token not yet set up has index -1 and is turned away, as is one that is not the object
  // listed under its number.
  if (!IsIndex(k, m_object.size()) || m_object[static_cast<size_t>(k)] != &token) return;
  RulesOutcome<LinearBoard> out = LinearMoveRules().ApplyTo(m_board, {k});
  // A refused tap, such as one on a token with no empty neighbour, changes nothing and starts no
  // slide.
  if (!out.next) return;
  m_board = std::move(*out.next);
  m_animationIsPlay = true;
  // Must come before MoveTo, whose target is looked up through the token's m_inPlace; without it
  // the token would slide to the place it already stands on.
  SyncFields();
  token.MoveTo(m_places[static_cast<size_t>(token.m_inPlace)]->Position(), kMoveSeconds);
  // The board already holds the new position, so the puzzle counts as solved when the last slide
  // begins, not when it ends.
  TestSolution();
}

// The token does not matter, because OnTap lets no second slide start before this call.
void PuzzleObjectLinearMove::OnMoveDone(LinearObject&) { m_animationIsPlay = false; }

void PuzzleObjectLinearMove::SyncFields() {
  // Both sides of the authored pair are rewritten from m_board, so a place the token has left gets
  // the empty value and the two stay in agreement.
  for (size_t p = 0; p < m_places.size(); ++p) m_places[p]->m_indexObject = m_board.TokenOn(static_cast<int32_t>(p));
  for (size_t k = 0; k < m_object.size(); ++k) m_object[k]->m_inPlace = m_board.m_tokens[k].m_at;
}

void PuzzleObjectLinearMove::TestSolution() {
  // The flag is only set here, not cleared, so a board that is no longer solved does not undo it.
  if (m_board.IsSolved()) m_hasSolved = true;
}

}  // namespace Orvane::Puzzle
