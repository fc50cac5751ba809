// The slate's crossword: its words as slot indices, and what a word does when it is first found.
#include "content/BrackmerePuzzleScrabble.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/IPuzzleableCore.h"

namespace Quenby::Brackmere {

using Orvane::Puzzle::LetterBoard;
using Orvane::Puzzle::ScrabblePlace;

void BrackmerePuzzleScrabble::StartVariant(Orvane::Core::ISceneStarter& sceneStarter,
                                           Orvane::Puzzle::IPuzzleableCore& puzzleable) {
  std::vector<Engine::SceneObject*> objects;
  for (Engine::SceneObject* object : m_tweenObj)
    if (object) objects.push_back(object);
  m_tweener = Orvane::Tween::CTweenChainer(Orvane::Tween::TweenerType::Simultaneous);
  m_tweener.Add(objects);
  for (Words& word : m_wordPlaces) word.SetCorrect(false);
  PuzzleScrabbleBase::StartVariant(sceneStarter, puzzleable);
  if (!HasSolved()) return;
  // A solved slate shows every word found as it looked when spelled, without a sound.
  std::vector<std::string> ids;
  for (Words& word : m_wordPlaces) {
    word.SetCorrect(true);
    if (!word.m_onCorrectTweenId.empty()) ids.push_back(word.m_onCorrectTweenId);
  }
  if (!ids.empty() && m_tweener.PlayExistingTween(ids)) m_tweener.FastForward();
}

void BrackmerePuzzleScrabble::UpdateVariant(float dt) {
  m_tweener.Update(dt);
  PuzzleScrabbleBase::UpdateVariant(dt);
}

std::vector<LetterBoard::Word> BrackmerePuzzleScrabble::AuthoredWords() const {
  const std::vector<ScrabblePlace*> places = GetSceneObject()->GetComponents<ScrabblePlace>(Engine::Search::All);
  std::vector<LetterBoard::Word> words;
  for (const Words& authored : m_wordPlaces) {
    LetterBoard::Word word;
    for (const BrackmereScrabblePlace* place : authored.m_scrabblePlaces) {
      // A slot that is not one of this puzzle's (or a path that found nothing) stays -1, which the
      // board refuses by name.
      const auto it = std::find(places.begin(), places.end(), place);
      word.m_slots.push_back(place && it != places.end() ? static_cast<int32_t>(it - places.begin()) : -1);
    }
    words.push_back(std::move(word));
  }
  return words;
}

void BrackmerePuzzleScrabble::OnWordFound(size_t index) {
  if (index >= m_wordPlaces.size()) return;
  Words& word = m_wordPlaces[index];
  word.SetCorrect(true);
  PlaySfx(word.m_onCorrectSound);
  if (!word.m_onCorrectTweenId.empty()) m_tweener.PlayExistingTween({word.m_onCorrectTweenId});
}

}  // namespace Quenby::Brackmere
