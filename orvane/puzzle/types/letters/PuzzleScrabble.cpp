// Letter placing: building the board from the tiles and slots, the drags, snaps and the solve test.
#include "orvane/puzzle/types/letters/PuzzleScrabble.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxData.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/DragPiece.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/letters/LetterRules.h"

namespace Orvane::Puzzle {

// Reads the tiles and slots below this object into a LetterBoard and keeps the dragged tiles in
// step with it. StartVariant collects the components, has Build check the board, and only then
// gives each tile a DragPiece whose callbacks drive play: a grab frees the tile's slot, a release
// picks a slot, and an arrival reports words and the solve. Tiles, slots and m_pendingWords are
// linked by index alone, so their order must not change after the start. Moves go through Apply,
// which asks LetterRules and changes the board at release, while m_hasSolved waits until the tile
// has arrived.
Engine::RectTransform* ScrabblePlace::GetRect() const { return GetSceneObject()->GetRect(); }

// Constructor and destructor are defined here because the header only forward-declares DragPiece,
// and the unique_ptr needs the complete type to delete it.
ScrabbleBlock::ScrabbleBlock() = default;
ScrabbleBlock::~ScrabbleBlock() = default;
Engine::RectTransform* ScrabbleBlock::GetRect() const { return GetSceneObject()->GetRect(); }

std::string PuzzleScrabbleBase::Where() const { return "PuzzleScrabble: " + GetSceneObject()->GetPath() + ": "; }

// Runs the same two searches as StartVariant, so tile i and slot s of the board are m_blocks[i]
// and m_places[s]. The first problem met fills `error` and ends the reading.
std::optional<LetterBoard> PuzzleScrabbleBase::AuthoredBoard(std::string& error) const {
  const std::vector<ScrabbleBlock*> blocks = GetSceneObject()->GetComponents<ScrabbleBlock>(Engine::Search::All);
  const std::vector<ScrabblePlace*> places = GetSceneObject()->GetComponents<ScrabblePlace>(Engine::Search::All);
  if (places.empty()) {
    error = "no ScrabblePlace below";
    return std::nullopt;
  }
  // The first slot's parent is the reference for the others. CheckPlaceScrabble subtracts anchored
  // positions directly, which means nothing unless they are measured in one space.
  Engine::SceneObject* parent = places.front()->GetSceneObject()->GetParent();
  const auto beside = [&](Engine::Component* c, const char* kind) {
    if (c->GetSceneObject()->GetRect() && c->GetSceneObject()->GetParent() == parent) return true;
    error = std::string(kind) + " " + c->GetSceneObject()->GetPath() + " is not beside the first slot";
    return false;
  };
  LetterBoard board;
  for (ScrabblePlace* place : places) {
    if (!beside(place, "the slot")) return std::nullopt;
    board.m_correct.push_back(place->m_correctLetter);
  }
  for (ScrabbleBlock* block : blocks) {
    if (!beside(block, "the tile")) return std::nullopt;
    if (block->m_letter.empty()) {
      error = "the tile " + block->GetSceneObject()->GetPath() + " has no m_letter";
      return std::nullopt;
    }
    board.m_tiles.push_back({block->m_letter, LetterBoard::kNoSlot});
  }
  board.m_words = AuthoredWords();
  // Word slots are checked here because they later index the board's slots: with three places, 0
  // to 2 pass while -1 and 3 are refused.
  for (const LetterBoard::Word& word : board.m_words)
    for (int32_t s : word.m_slots)
      if (s < 0 || static_cast<size_t>(s) >= places.size()) {
        error = "m_wordPlaces names a slot that is not among the puzzle's " + std::to_string(places.size());
        return std::nullopt;
      }
  return board;
}

bool PuzzleScrabbleBase::Build() {
  std::string error;
  std::optional<LetterBoard> board = AuthoredBoard(error);
  if (!board) {
    Engine::Log::Error(Where() + error + "; the puzzle does not play");
    return false;
  }
  // An authored board that can never be finished is refused rather than left to stump the player.
  const LetterRules rules;
  // Solve takes a state as JSON, hence the conversion. It runs on the local board, so m_board is
  // replaced only after both the reading and the solving have succeeded.
  const RulesSolution solution = rules.Solve(rules.StateToJson(*board));
  if (!solution.found) {
    Engine::Log::Error(Where() + "m_correctLetter: " + solution.why + "; the puzzle does not play");
    return false;
  }
  m_board = std::move(*board);
  return true;
}

void PuzzleScrabbleBase::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_blocks = GetSceneObject()->GetComponents<ScrabbleBlock>(Engine::Search::All);
  m_places = GetSceneObject()->GetComponents<ScrabblePlace>(Engine::Search::All);
  // One list per tile, sized before any Apply, which indexes it by tile.
  m_pendingWords.assign(m_blocks.size(), {});
  m_hasSolved = false;
  // An inert puzzle returns before any drag piece is made in this call, which is why UpdateVariant
  // and Apply test m_drag for null.
  m_inert = !Build();
  if (m_inert) return;

  for (size_t i = 0; i < m_blocks.size(); ++i) {
    ScrabbleBlock& block = *m_blocks[i];
    // Read before the solved branch below moves any tile, so it is the authored start that a
    // missed drop returns to.
    block.m_initPos = block.GetRect()->GetAnchoredPosition();
    block.m_drag = std::make_unique<DragPiece>(block.GetSceneObject());
    DragPiece& drag = *block.m_drag;
    drag.SetSnapSeconds(kSnapSeconds);
    // The drag piece takes no grab while the tile glides into place, so a snapping tile keeps the
    // slot it is heading for.
    drag.SetOnBegin([this, i](Engine::Vec2) { RemoveScrabble(i); });
    drag.SetOnRelease([this, i](Engine::Vec2) -> std::optional<Engine::Vec2> { return CheckPlaceScrabble(i); });
    drag.SetOnSettled([this, i](Engine::Vec2, bool) { OnBlockPlaced(i); });
  }

  // A solved record shows the answer: the first free tile of each slot's letter stands in it.
  if (puzzleable.PuzzleData().m_hasSolved) {
    // Each Apply marks its tile as placed, so repeated letters use different tiles. With slots A,
    // N, A and tiles A, A, N, slot 0 takes tile 0, slot 1 takes tile 2, and slot 2 passes over the
    // placed tile 0 to take tile 1. Letters are compared in lower case.
    for (size_t s = 0; s < m_places.size(); ++s) {
      const std::string letter = LowerLetter(m_board.m_correct[s]);
      if (letter.empty()) continue;
      for (size_t t = 0; t < m_blocks.size(); ++t)
        if (m_board.m_tiles[t].m_slot == LetterBoard::kNoSlot && LowerLetter(m_board.m_tiles[t].m_letter) == letter) {
          Apply(t, static_cast<int32_t>(s));
          m_blocks[t]->GetRect()->SetAnchoredPosition(m_places[s]->GetRect()->GetAnchoredPosition());
          break;
        }
    }
    // Filling the slots may have queued words as found. They are dropped, since this is a restored
    // answer and not a discovery to announce.
    m_pendingWords.assign(m_blocks.size(), {});
    // Set directly, because the tiles were positioned without a glide and no arrival will run
    // OnBlockPlaced.
    m_hasSolved = true;
    for (ScrabbleBlock* block : m_blocks) block->m_drag->SetEnabled(false);
  }
}

void PuzzleScrabbleBase::UpdateVariant(float dt) {
  for (ScrabbleBlock* block : m_blocks)
    if (block->m_drag) block->m_drag->Update(dt);
}

// The rules return a new board and leave m_board alone, so a refusal changes nothing here.
bool PuzzleScrabbleBase::Apply(size_t block, int32_t slot) {
  const LetterRules rules;
  RulesOutcome<LetterBoard> out = rules.ApplyTo(m_board, {static_cast<int32_t>(block), slot});
  if (!out.next) return false;
  // Words that turn from not found to found are queued under the tile that was moved: if dropping
  // tile 4 completes word 1, m_pendingWords[4] receives 1. The comparison needs the old board, so
  // it must come before m_board is replaced.
  for (size_t w = 0; w < out.next->m_words.size(); ++w)
    if (out.next->m_words[w].m_found && !m_board.m_words[w].m_found) m_pendingWords[block].push_back(w);
  m_board = std::move(*out.next);
  // The board no longer changes once solved: no other tile may be grabbed while this one arrives.
  if (m_board.IsSolved())
    for (ScrabbleBlock* b : m_blocks)
      if (b->m_drag) b->m_drag->SetEnabled(false);
  return true;
}

void PuzzleScrabbleBase::RemoveScrabble(size_t block) {
  // A tile still at its start is skipped, as the rules refuse a drop where the tile already is.
  if (m_board.m_tiles[block].m_slot != LetterBoard::kNoSlot) Apply(block, LetterBoard::kNoSlot);
}

// Measures from the tile's current anchored position to each free slot's, then claims the winner
// through Apply before returning where the tile should go.
Engine::Vec2 PuzzleScrabbleBase::CheckPlaceScrabble(size_t block) {
  const Engine::Vec2 at = m_blocks[block]->GetRect()->GetAnchoredPosition();
  int32_t nearest = LetterBoard::kNoSlot;
  float best = std::numeric_limits<float>::infinity();
  for (size_t s = 0; s < m_places.size(); ++s) {
    // The grab has already freed the tile's own slot, so the tile can be dropped back into it.
    if (m_board.TileIn(static_cast<int32_t>(s)) >= 0) continue;
    const Engine::Vec2 p = m_places[s]->GetRect()->GetAnchoredPosition();
    const float d = std::hypot(p.x - at.x, p.y - at.y);
    // With a leeway of 120, a slot at distance 90 beats one at 110, and one at 130 is ignored. The
    // strict comparison keeps the earlier of two equally near slots.
    if (d <= m_leeway && d < best) {
      best = d;
      nearest = static_cast<int32_t>(s);
    }
  }
  // The grab left the tile without a slot on the board, so sending it to its start keeps picture
  // and board in agreement.
  if (nearest == LetterBoard::kNoSlot || !Apply(block, nearest)) return m_blocks[block]->GetInitPos();
  return m_places[static_cast<size_t>(nearest)]->GetRect()->GetAnchoredPosition();
}

void PuzzleScrabbleBase::OnBlockPlaced(size_t block) {
  PlaySfx(m_placeSfx);
  // Words are announced before the solve is recorded, so an OnWordFound override called for the
  // finishing tile still runs ahead of m_hasSolved being set here. Clearing the list keeps a later
  // arrival from announcing them again.
  for (size_t w : m_pendingWords[block]) OnWordFound(w);
  m_pendingWords[block].clear();
  if (m_hasSolved || !m_board.IsSolved()) return;
  m_hasSolved = true;
  for (ScrabbleBlock* b : m_blocks) b->m_drag->SetEnabled(false);
}

void PuzzleScrabbleBase::PlaySfx(const std::string& name) {
  // An empty name means no sound was authored, and a missing sound manager leaves the puzzle
  // playable but silent.
  if (name.empty()) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(Audio::SfxData(name));
}

}  // namespace Orvane::Puzzle
