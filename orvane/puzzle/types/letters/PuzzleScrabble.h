// Letter placing: tiles dragged onto slots. A tile dropped near a free slot snaps into it, otherwise
// it slides back to where it started; the rules (which slot is right, which words are found) are a
// LetterBoard's. PuzzleScrabble is solved when every slot holds its letter; BrackmerePuzzleScrabble
// (in the game's own code) is solved once each of its words has been spelled.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/letters/LetterBoard.h"

namespace Engine {
class RectTransform;
}
namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class DragPiece;
class IPuzzleableCore;

// A slot; its index is its order among the puzzle's slots.
class ScrabblePlace : public Engine::Component {
 public:
  std::string m_correctLetter;  // authored; empty: the slot stays free

  template <class F>
  static void Describe(F& f) {
    f.Field("m_correctLetter", &ScrabblePlace::m_correctLetter);
  }

  Engine::RectTransform* GetRect() const;
};

// A tile; its index is its order among the puzzle's tiles.
class ScrabbleBlock : public Engine::Component {
 public:
  std::string m_letter;  // authored

  template <class F>
  static void Describe(F& f) {
    f.Field("m_letter", &ScrabbleBlock::m_letter);
  }

  ScrabbleBlock();
  ~ScrabbleBlock() override;

  Engine::RectTransform* GetRect() const;
  Engine::Vec2 GetInitPos() const { return m_initPos; }
  DragPiece* Drag() const { return m_drag.get(); }

 private:
  friend class PuzzleScrabbleBase;
  std::unique_ptr<DragPiece> m_drag;
  Engine::Vec2 m_initPos;
};

// What both puzzles share: finding the tiles and slots, the drags and snaps, and the board.
class PuzzleScrabbleBase : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // Authored.
  float m_leeway = 120.0f;  // how near a free slot a tile must be dropped to snap into it
  static constexpr float kSnapSeconds = 0.2f;  // a tile's glide into its slot or back
  std::string m_placeSfx;   // played each time a tile has arrived

  // ---- IPuzzleableVariant ----
  // Collects the tiles and slots below (inactive ones too, in hierarchy order). Tiles and slots
  // must share one parent, whose space their positions are measured in. A puzzle whose record is
  // solved starts with each slot's letter in place and takes no drags. A puzzle that cannot be
  // built (no slots, a tile without a letter, a tile or slot under another parent, a letter no
  // tile has) is logged and stays inert.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Only marks the puzzle solved: no tile moves.
  void ForceSolve() override { m_hasSolved = true; }

  // Where the tile's drop lands: the nearest free slot within the leeway (the first of equals),
  // taken at once, or the tile's start.
  Engine::Vec2 CheckPlaceScrabble(size_t block);
  // The tile leaves its slot, which is free again.
  void RemoveScrabble(size_t block);

  // The board as authored (every tile at its start), read from the tiles and slots below; nullopt
  // with the reason when they do not make one. Solvability is not judged here.
  std::optional<LetterBoard> AuthoredBoard(std::string& error) const;
  const LetterBoard& Board() const { return m_board; }
  const std::vector<ScrabbleBlock*>& Blocks() const { return m_blocks; }
  const std::vector<ScrabblePlace*>& Places() const { return m_places; }
  bool IsInert() const { return m_inert; }

 protected:
  // The words, for the crossword; none for a puzzle judged by its slots.
  virtual std::vector<LetterBoard::Word> AuthoredWords() const { return {}; }
  // A word has been spelled for the first time.
  virtual void OnWordFound(size_t) {}
  void PlaySfx(const std::string& name);
  std::string Where() const;

 private:
  // A tile has arrived where it was sent.
  void OnBlockPlaced(size_t block);
  bool Build();
  // Plays the drop through the rules; false when they refuse it.
  bool Apply(size_t block, int32_t slot);

  std::vector<ScrabbleBlock*> m_blocks;
  std::vector<ScrabblePlace*> m_places;
  LetterBoard m_board;
  // The words each tile's last drop found, announced once it arrives.
  std::vector<std::vector<size_t>> m_pendingWords;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  bool m_hasSolved = false;
  bool m_inert = false;
};

class PuzzleScrabble : public PuzzleScrabbleBase {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_leeway", &PuzzleScrabble::m_leeway);
    f.Field("m_placeSfx", &PuzzleScrabble::m_placeSfx);
  }
};

}  // namespace Orvane::Puzzle
