// A state observer that writes a translated text into a label when its puzzleable starts solving
// (a display that reads "OPEN" once the code is right).
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "pointclick/observers/PCStateObserver.h"

namespace Orvane::Locale {
class LocalizationManager;
}

namespace Orvane::PointClick {

class PCStateLocaleText : public PCStateObserver {
 public:
  // Authored. An empty id leaves the label as it is.
  Engine::Label* m_text = nullptr;
  std::string m_startSolveLocaleId;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_text", &PCStateLocaleText::m_text);
    f.Field("m_startSolveLocaleId", &PCStateLocaleText::m_startSolveLocaleId);
  }

  // The host's localization; without it the label is left as it is.
  void SetupStateObserver(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity& puzzleEntity) override;
  void OnPuzzleableStartSolved() override;

 private:
  Engine::Ref<Locale::LocalizationManager> m_locManager;
};

}  // namespace Orvane::PointClick
