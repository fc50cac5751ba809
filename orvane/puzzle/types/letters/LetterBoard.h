// The rules of letter placing: tiles with letters, slots that want letters, and (for the crossword)
// words made of slots. Plain data, shared by the components and the rules core.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Puzzle {

struct LetterBoard {
  // -1: a tile in no slot (at its start).
  static constexpr int32_t kNoSlot = -1;

  struct Tile {
    std::string m_letter;
    int32_t m_slot = kNoSlot;
  };
  struct Word {
    std::vector<int32_t> m_slots;
    bool m_found = false;
  };

  std::vector<Tile> m_tiles;
  // Each slot's correct letter; an empty one must stay free.
  std::vector<std::string> m_correct;
  // Empty for a puzzle judged by its slots alone; otherwise solved once every word has been found.
  std::vector<Word> m_words;

  // The tile in the slot, or -1.
  int32_t TileIn(int32_t slot) const;
  // The slot's letter and its correct one agree, without regard to case (both empty for a free
  // slot that must stay free).
  bool IsCorrect(int32_t slot) const;
  // Every slot of the word is correct; a word without slots counts as complete.
  bool IsComplete(const Word& word) const;
  bool IsSolved() const;

  // Puts the tile in the slot (kNoSlot: back to its start) and marks each word newly complete as
  // found, in order; answers the indices of the words found by this move. The caller has checked
  // the move (see LetterRules).
  std::vector<size_t> Place(size_t tile, int32_t slot);
};

// Lower-cases ASCII letters; other bytes (a letter of another script) are compared as they are.
std::string LowerLetter(const std::string& letter);

}  // namespace Orvane::Puzzle
