// A scene object with a remark: tapping it shows the remark as a caption and plays its tap sound.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::PointClick {

class StoryTextController;

class PCStoryText : public Engine::Component, public Puzzle::IPuzzleEntityListener {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_textId", &PCStoryText::m_textId);
    f.Field("m_tapSound", &PCStoryText::m_tapSound);
  }

  // The remark's text id; none when empty.
  std::string m_textId;
  // Not played when its name is empty.
  Audio::SfxData m_tapSound;

  // Takes the story text from the scene's main controller and the host's sound effects (each may
  // be missing), and makes the object tappable.
  void InitObserver(Puzzle::IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) override;
  void OnTap();

 private:
  Engine::Ref<StoryTextController> m_storyText;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  UI::CGestureHandler m_tapHandler;
};

}  // namespace Orvane::PointClick
