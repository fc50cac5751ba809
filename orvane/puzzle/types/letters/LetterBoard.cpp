// Letter placing's rules: which slot is right, which words are found, and placing a tile.
#include "orvane/puzzle/types/letters/LetterBoard.h"

#include <algorithm>
#include <cctype>

namespace Orvane::Puzzle {

// Judges a letter board by comparing the letter each slot holds with the one it wants, ignoring
// ASCII case. Place is the only method that changes anything: it moves a tile, then checks the
// words not yet found, while IsSolved reads the found flags, or the slots themselves when there
// are no words.
std::string LowerLetter(const std::string& letter) {
  std::string lower = letter;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

int32_t LetterBoard::TileIn(int32_t slot) const {
  for (size_t i = 0; i < m_tiles.size(); ++i)
    if (m_tiles[i].m_slot == slot) return static_cast<int32_t>(i);
  return -1;
}

bool LetterBoard::IsCorrect(int32_t slot) const {
  const int32_t tile = TileIn(slot);
  // A free slot counts as holding an empty string, which matches only a slot that wants none.
  const std::string held = tile < 0 ? std::string() : m_tiles[static_cast<size_t>(tile)].m_letter;
  return LowerLetter(held) == LowerLetter(m_correct[static_cast<size_t>(slot)]);
}

bool LetterBoard::IsComplete(const Word& word) const {
  return std::all_of(word.m_slots.begin(), word.m_slots.end(), [this](int32_t s) { return IsCorrect(s); });
}

bool LetterBoard::IsSolved() const {
  if (!m_words.empty())
    return std::all_of(m_words.begin(), m_words.end(), [](const Word& w) { return w.m_found; });
  for (size_t s = 0; s < m_correct.size(); ++s)
    if (!IsCorrect(static_cast<int32_t>(s))) return false;
  return true;
}

std::vector<size_t> LetterBoard::Place(size_t tile, int32_t slot) {
  m_tiles[tile].m_slot = slot;
  std::vector<size_t> found;
  // A found word is skipped and keeps its flag, even if a tile later leaves it.
  for (size_t w = 0; w < m_words.size(); ++w)
    if (!m_words[w].m_found && IsComplete(m_words[w])) {
      m_words[w].m_found = true;
      found.push_back(w);
    }
  return found;
}

}  // namespace Orvane::Puzzle
