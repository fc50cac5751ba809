/*
 * Turns puzzleable states into captions: setup keeps the scene's story text controller, and the
 * header's three state callbacks pass their authored ids to Show, which applies m_replaceCaption
 * to each.
 */
#include "pointclick/observers/PCStateText.h"

#include "orvane/core/ISceneStarter.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/storytext/StoryTextController.h"

namespace Orvane::PointClick {

void PCStateText::SetupStateObserver(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity&) {
  auto* game = sceneStarter.GetController<IMainGameController>(true);
  m_storyText.Reset(game ? game->GetSubController<StoryTextController>() : nullptr);
}

void PCStateText::Show(const std::string& id) {
  if (id.empty()) return;
  if (StoryTextController* story = m_storyText.Get()) story->ShowStoryText(id, m_replaceCaption);
}

}  // namespace Orvane::PointClick
