// The remark of a tapped scene object.
#include "pointclick/storytext/PCStoryText.h"

#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/storytext/StoryTextController.h"

namespace Orvane::PointClick {

// Answers a tap with a caption and a sound, each skipped on its own when its id or its receiver is
// missing. InitObserver must run first, as it finds both receivers and registers the tap.
void PCStoryText::InitObserver(Puzzle::IPuzzleEntity&, Core::ISceneStarter& sceneStarter) {
  if (auto* main = sceneStarter.GetController<IMainGameController>(true))
    m_storyText.Reset(main->GetSubController<StoryTextController>());
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  m_tapHandler.OnTapListeners().push_back([this] { OnTap(); });
}

void PCStoryText::OnTap() {
  // Asked for without replace, so the remark is dropped while another caption shows; the sound
  // plays regardless.
  if (!m_textId.empty())
    if (StoryTextController* storyText = m_storyText.Get()) storyText->ShowStoryText(m_textId);
  if (!m_tapSound.m_sfxName.empty())
    if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_tapSound);
}

}  // namespace Orvane::PointClick
