// The kitchen slate's crossword: letter tiles dragged into slots that form crossing words. Each word,
// the first time all its slots hold their letters, plays its own sound and tween and stays found,
// even when its tiles are taken out again; the slate is solved once every word has been found.
#pragma once

#include <string>
#include <vector>

#include "orvane/puzzle/types/letters/PuzzleScrabble.h"
#include "orvane/tween/CTweenChainer.h"

namespace Engine {
class SceneObject;
}

namespace Quenby::Brackmere {

class BrackmereScrabblePlace : public Orvane::Puzzle::ScrabblePlace {};
class BrackmereScrabbleBlock : public Orvane::Puzzle::ScrabbleBlock {};

class BrackmerePuzzleScrabble : public Orvane::Puzzle::PuzzleScrabbleBase {
 public:
  struct Words {
    std::vector<BrackmereScrabblePlace*> m_scrabblePlaces;  // the word's slots, in reading order
    std::string m_onCorrectTweenId;
    std::string m_onCorrectSound;
    bool m_isCorrect = false;

    template <class F>
    static void Describe(F& f) {
      f.Field("m_scrabblePlaces", &Words::m_scrabblePlaces);
      f.Field("m_onCorrectTweenId", &Words::m_onCorrectTweenId);
      f.Field("m_onCorrectSound", &Words::m_onCorrectSound);
    }
    bool GetCorrect() const { return m_isCorrect; }
    void SetCorrect(bool correct) { m_isCorrect = correct; }
  };

  // Authored.
  std::vector<Words> m_wordPlaces;
  std::vector<Engine::SceneObject*> m_tweenObj;  // their tween components play the words' tweens

  template <class F>
  static void Describe(F& f) {
    f.Field("m_wordPlaces", &BrackmerePuzzleScrabble::m_wordPlaces);
    f.Field("m_tweenObj", &BrackmerePuzzleScrabble::m_tweenObj);
    f.Field("m_leeway", &BrackmerePuzzleScrabble::m_leeway);
    f.Field("m_placeSfx", &BrackmerePuzzleScrabble::m_placeSfx);
  }

  // Collects the tweens of m_tweenObj, then builds the board as the plain puzzle does. A solved
  // record counts every word found and shows each word's tween at its end, silently.
  void StartVariant(Orvane::Core::ISceneStarter& sceneStarter, Orvane::Puzzle::IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;

 protected:
  std::vector<Orvane::Puzzle::LetterBoard::Word> AuthoredWords() const override;
  void OnWordFound(size_t word) override;

 private:
  Orvane::Tween::CTweenChainer m_tweener{Orvane::Tween::TweenerType::Simultaneous};
};

}  // namespace Quenby::Brackmere
