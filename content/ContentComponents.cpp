#include "content/ContentComponents.h"

#include "content/BrackmereGetCharName.h"
#include "content/BrackmereNamePersister.h"
#include "content/ResetPrompt.h"
#include "content/SceneLoader.h"
#include "content/StatusLine.h"
#include "content/WorkshopPlace.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "engine/ui/Label.h"
#include "orvane/puzzle/PuzzleEntityContainer.h"

namespace Quenby::Brackmere {

void RegisterContentComponents(Engine::ComponentRegistry& components, Engine::MethodRegistry& methods) {
  components.Register<StatusLine>("StatusLine");
  components.Register<ResetPrompt>("ResetPrompt");
  components.Register<SceneLoader>("SceneLoader");
  components.Register<WorkshopPlace>("WorkshopPlace");
  components.Register<BrackmereNamePersister>("BrackmereNamePersister");
  components.Register<BrackmereGetCharName>("BrackmereGetCharName");
  methods.Register<StatusLine>("StatusLine", "Show", &StatusLine::Show);
  methods.Register<ResetPrompt>("ResetPrompt", "Ask", &ResetPrompt::Ask);
  methods.Register<SceneLoader>("SceneLoader", "Load", &SceneLoader::Load);
}

}  // namespace Quenby::Brackmere
