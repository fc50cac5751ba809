// The chain circles: their set-up, the taps that turn them, the hand-over and the save record.
#include "orvane/puzzle/types/chaincircle/PuzzleChainCircle.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/RecordTag.h"
#include "orvane/puzzle/types/chaincircle/ChainRules.h"

namespace Orvane::Puzzle {

std::optional<ChainBoard> PuzzleChainCircle::AuthoredBoard(std::string& error) const {
  std::vector<Engine::RectTransform*> pieces;
  return BuildBoard(error, pieces);
}

// Works in two passes. The first numbers the pieces while filling each circle's places; the second
// translates the pieces to win into those numbers. Any failure returns early with `error` set, and
// `pieces` may then be partly filled, so it is only of use when a board is returned.
std::optional<ChainBoard> PuzzleChainCircle::BuildBoard(std::string& error,
                                                        std::vector<Engine::RectTransform*>& pieces) const {
  pieces.clear();
  std::map<const Engine::RectTransform*, int32_t> numbers;
  // Gives a piece the next free number on first sight and the same number ever after, keeping
  // pieces[n] the piece numbered n. With overlap A and own pieces B and C, the numbers are 0, 1
  // and 2; if a later circle names B again, it gets 1 and nothing is added.
  const auto number = [&](const Engine::RectTransform* piece) {
    auto [it, added] = numbers.emplace(piece, static_cast<int32_t>(pieces.size()));
    if (added) pieces.push_back(const_cast<Engine::RectTransform*>(piece));
    return it->second;
  };
  if (m_units.empty()) {
    error = "m_units names no circle";
    return std::nullopt;
  }
  ChainBoard board;
  for (size_t i = 0; i < m_units.size(); ++i) {
    const ChainCircleUnit* unit = m_units[i];
    const std::string which = "circle " + std::to_string(i);
    if (!unit) {
      error = "m_units names a circle that is not there (entry " + std::to_string(i) + ")";
      return std::nullopt;
    }
    ChainCircle circle;
    circle.m_isCenter = unit->m_isCenter;
    if (unit->m_isCenter) {
      for (const ChainCircleData& overlap : unit->m_overlapCircles) {
        // An empty reference and a circle outside m_units both end as -1, so one test refuses
        // both. The ring keeps the order in which the overlaps are authored.
        const int32_t outer = overlap.m_circle ? IndexOf(*overlap.m_circle) : -1;
        if (outer < 0) {
          error = which + " (the centre) has an overlap with a circle that is not one of m_units";
          return std::nullopt;
        }
        circle.m_ring.push_back(outer);
      }
    } else {
      if (unit->m_overlapCircles.empty() || !unit->m_overlapCircles.front().m_piece) {
        error = which + " has no piece at its first overlap (its place shared with the centre)";
        return std::nullopt;
      }
      // The shared place is numbered before the circle's own pieces. Changing this order would
      // renumber the pieces, and arrangements already saved would then mean something else.
      circle.m_overlap = number(unit->m_overlapCircles.front().m_piece);
      for (const Engine::RectTransform* piece : unit->m_initialPiece) {
        if (!piece) {
          error = which + "'s m_initialPiece names a piece that is not there";
          return std::nullopt;
        }
        circle.m_own.push_back(number(piece));
      }
      // Entry 0 is the place shared with the centre, already taken above. A further overlap
      // without a piece is skipped, not refused.
      for (size_t o = 1; o < unit->m_overlapCircles.size(); ++o)
        if (const Engine::RectTransform* piece = unit->m_overlapCircles[o].m_piece) circle.m_fixed.push_back(number(piece));
    }
    board.m_circles.push_back(std::move(circle));
  }
  // This has to wait until all circles are numbered: a piece to win may start on a later circle.
  // Looking it up with find, instead of numbering it, also exposes a piece that lies on no circle.
  for (size_t i = 0; i < m_units.size(); ++i) {
    if (m_units[i]->m_isCenter) continue;
    for (const Engine::RectTransform* piece : m_units[i]->m_containToWin) {
      auto it = numbers.find(piece);
      if (!piece || it == numbers.end()) {
        error = "circle " + std::to_string(i) + "'s m_containToWin names a piece that no circle carries";
        return std::nullopt;
      }
      // The first pass pushed exactly one circle per unit, so index i means the same circle in
      // both lists.
      board.m_circles[i].m_wants.push_back(it->second);
    }
  }
  if (std::string problem = board.Problem(); !problem.empty()) {
    error = problem;
    return std::nullopt;
  }
  return board;
}

int32_t PuzzleChainCircle::IndexOf(const ChainCircleUnit& unit) const {
  // Compares addresses, so only the very unit listed in m_units is found.
  auto it = std::find(m_units.begin(), m_units.end(), &unit);
  return it == m_units.end() ? -1 : static_cast<int32_t>(it - m_units.begin());
}

Engine::RectTransform* PuzzleChainCircle::Piece(int32_t piece) const {
  return piece >= 0 && static_cast<size_t>(piece) < m_pieces.size() ? m_pieces[static_cast<size_t>(piece)].Get()
                                                                     : nullptr;
}

void PuzzleChainCircle::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  // Cleared before anything can fail, so a refused set-up leaves IsReady false and OnCircleTapped
  // ignoring taps, even after an earlier successful start.
  m_puzzleable = nullptr;
  m_pieces.clear();
  std::string error;
  std::vector<Engine::RectTransform*> pieces;
  std::optional<ChainBoard> board = BuildBoard(error, pieces);
  if (!board) {
    m_board = ChainBoard();
    Engine::Log::Error("PuzzleChainCircle " + GetSceneObject()->GetPath() + ": " + error + "; the puzzle does not play");
    return;
  }
  m_board = std::move(*board);
  // Added in numbering order, which is what lets Piece use a number as an index.
  for (Engine::RectTransform* piece : pieces) m_pieces.emplace_back(piece);
  m_puzzleable = &puzzleable;
  // No null test is needed here, since BuildBoard has refused a list with a missing circle.
  // RestoreRecord needs m_puzzleable and m_pieces set, and ShowChildren follows it so that the
  // circles receive the restored pieces.
  for (ChainCircleUnit* unit : m_units) unit->SetupUnit(*this);
  RestoreRecord();
  ShowChildren();
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
}

bool PuzzleChainCircle::IsTurning() const {
  return std::any_of(m_units.begin(), m_units.end(), [](const ChainCircleUnit* u) { return u && u->IsTurning(); });
}

void PuzzleChainCircle::OnCircleTapped(ChainCircleUnit& unit) {
  // m_puzzleable is tested first because the later CanPlay call goes through it.
  if (!m_puzzleable || m_hasSolved || !m_puzzleable->CanPlay() || IsTurning()) return;
  const int32_t circle = IndexOf(unit);
  RulesOutcome<ChainBoard> out = ChainRules().ApplyTo(m_board, {circle});
  // A unit that is not in m_units has index -1, which ApplyTo refuses, so no sound plays and no
  // piece moves.
  if (!out.next) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_onRotateSound);
  // The pieces whose place the turn changes go round with the circle.
  const std::vector<int32_t> before = m_board.Arrangement(), after = out.next->Arrangement();
  m_board = std::move(*out.next);
  // Example: with 0, 1, 2, 3 before and 2, 0, 1, 3 after, the first three places differ, so pieces
  // 2, 0 and 1 are put under the turning circle and piece 3 stays where it is.
  for (size_t at = 0; at < after.size(); ++at) {
    if (before[at] == after[at]) continue;
    if (Engine::RectTransform* piece = Piece(after[at])) {
      piece->GetSceneObject()->SetParent(unit.GetSceneObject(), true);
      piece->SetLocalScale({1.0f, 1.0f});
    }
  }
  unit.GetSceneObject()->SetAsLastSibling();
  unit.StartTurn(ChainTurnFrom(unit.ReportedAngle(), unit.m_delta));
  ShowChildren();
  // m_board already holds the turn's result, so the record names the finished arrangement even
  // while the circle is still turning.
  WriteRecord();
}

void PuzzleChainCircle::UpdateVariant(float dt) {
  bool ended = false;
  for (ChainCircleUnit* unit : m_units)
    if (unit && unit->UpdateTurn(dt)) ended = true;
  // The board may have been solved since the tap, but m_hasSolved waits for the turn to end. Until
  // then IsTurning holds off further taps.
  if (ended && m_board.IsSolved()) m_hasSolved = true;
}

void PuzzleChainCircle::ShowChildren() {
  for (size_t i = 0; i < m_units.size() && i < m_board.m_circles.size(); ++i) {
    std::deque<Engine::Ref<Engine::RectTransform>> children;
    // Only m_own is handed over; the piece at the overlap is not among the circle's children here.
    for (int32_t piece : m_board.m_circles[i].m_own) children.emplace_back(Piece(piece));
    m_units[i]->SetChildren(std::move(children));
  }
}

std::vector<PuzzleChainCircle::Slot> PuzzleChainCircle::AuthoredSlots() const {
  std::vector<Slot> slots;
  for (const ChainCircleUnit* unit : m_units) {
    if (unit->m_isCenter) continue;
    // Overlap first, then own pieces, to match the arrangement place by place. Nothing is tested
    // for null, so this may run only after BuildBoard has accepted the circles.
    std::vector<Engine::RectTransform*> places{unit->m_overlapCircles.front().m_piece};
    places.insert(places.end(), unit->m_initialPiece.begin(), unit->m_initialPiece.end());
    for (Engine::RectTransform* piece : places)
      slots.push_back({piece->GetSceneObject()->GetParent(), piece->GetAnchoredPosition()});
  }
  return slots;
}

void PuzzleChainCircle::RestoreRecord() {
  std::vector<std::string>& tags = m_puzzleable->PuzzleData().tags;
  const auto tag = RecordTag::Find(tags, kPiecesTag);
  if (tag == tags.end()) return;
  std::string error;
  const std::optional<std::vector<int32_t>> pieces = RecordTag::ReadNumbers(
      tag->substr(std::string(kPiecesTag).size()), static_cast<int32_t>(m_pieces.size()), error);
  if (pieces && m_board.SetArrangement(*pieces)) {
    // Each piece goes where the piece of its place stood as authored.
    const std::vector<Slot> slots = AuthoredSlots();
    // All slots are gathered before the first piece moves. For a saved 1, 0, 2, piece 1 goes to
    // place 0 first; were place 1 read only afterwards, from piece 1, it would give place 0's
    // position again.
    for (size_t at = 0; at < pieces->size(); ++at) {
      Engine::RectTransform* piece = Piece((*pieces)[at]);
      Engine::SceneObject* parent = slots[at].m_parent.Get();
      if (!piece || !parent) continue;
      piece->GetSceneObject()->SetParent(parent, false);
      piece->SetAnchoredPosition(slots[at].m_position);
      piece->SetLocalScale({1.0f, 1.0f});
    }
    return;
  }
  // When the numbers could not be read, ReadNumbers has given the reason; this one covers numbers
  // that were read but that the board refused.
  if (pieces) error = "it is no arrangement of the board's " + std::to_string(m_board.Arrangement().size()) + " pieces";
  Engine::Log::Error("PuzzleChainCircle " + GetSceneObject()->GetPath() + ": the saved record \"" + *tag +
                     "\" does not fit: " + error + "; the circles start as authored");
  // Erased last, because the message above still reads *tag and erasing invalidates it.
  tags.erase(tag);
}

void PuzzleChainCircle::WriteRecord() {
  RecordTag::Write(m_puzzleable->PuzzleData().tags, kPiecesTag, RecordTag::WriteNumbers(m_board.Arrangement()));
}

}  // namespace Orvane::Puzzle
