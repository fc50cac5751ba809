/*
 * Reaches the hint controller through the main game controller at set-up and keeps it as a Ref,
 * which is tested again when solving starts, before the hint is removed.
 */
#include "pointclick/observers/PCHintRemover.h"

#include "orvane/core/ISceneStarter.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/hints/HintController.h"

namespace Orvane::PointClick {

void PCHintRemover::SetupStateObserver(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity&) {
  auto* game = sceneStarter.GetController<IMainGameController>(true);
  m_hintController.Reset(game ? game->GetSubController<HintController>() : nullptr);
}

void PCHintRemover::OnPuzzleableStartSolved() {
  if (HintController* hints = m_hintController.Get()) hints->RemoveHint(m_id);
}

}  // namespace Orvane::PointClick
