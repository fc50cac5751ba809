/*
 * Ties names written as strings to the C++ types behind them, so that documents can ask for a
 * component by name. One function fills two registries owned by the caller: the first takes a type
 * for each name, the second the one method bound here. Nothing is kept on this side. The string is
 * the key, not the class name, so a renamed class can keep its old string, while a changed string
 * would leave documents naming something unknown.
 */
#include "content/ContentComponents.h"

#include "content/BrackmereGetCharName.h"
#include "content/BrackmerePuzzleScrabble.h"
#include "content/BrackmerePuzzleSlideGrid.h"
#include "content/BrackmereNamePersister.h"
#include "content/EndingForceDone.h"
#include "content/LS3Screen.h"
#include "content/LighthouseLight.h"
#include "content/M13Screen.h"
#include "content/M16Screen.h"
#include "content/MN7Screen.h"
#include "content/TreeScreen.h"
#include "content/SceneLoader.h"
#include "content/WorkshopPlace.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "engine/ui/Label.h"
#include "orvane/puzzle/PuzzleEntityContainer.h"

namespace Quenby::Brackmere {

void RegisterContentComponents(Engine::ComponentRegistry& components, Engine::MethodRegistry& methods) {
  components.Register<SceneLoader>("SceneLoader");
  components.Register<WorkshopPlace>("WorkshopPlace");
  components.Register<BrackmereNamePersister>("BrackmereNamePersister");
  components.Register<BrackmereGetCharName>("BrackmereGetCharName");
  components.Register<EndingForceDone>("EndingForceDone");
  components.Register<BrackmerePuzzleScrabble>("BrackmerePuzzleScrabble");
  components.Register<BrackmereScrabbleBlock>("BrackmereScrabbleBlock");
  components.Register<BrackmereScrabblePlace>("BrackmereScrabblePlace");
  components.Register<BrackmerePuzzleSlideGrid>("BrackmerePuzzleSlideGrid");
  components.Register<BrackmereSlideGridUnit>("BrackmereSlideGridUnit");
  components.Register<LS3Screen>("LS3Screen");
  components.Register<TreeScreen>("TreeScreen");
  components.Register<M13Screen>("M13Screen");
  components.Register<M16Screen>("M16Screen");
  components.Register<MN7Screen>("MN7Screen");
  // The base of these two, LighthouseLamp, has no entry: its Show is pure virtual, so it cannot be
  // created itself.
  components.Register<LighthouseLight>("LighthouseLight");
  components.Register<LighthouseText>("LighthouseText");
  // Load takes the scene's name as its argument, so this one binding serves buttons that lead to
  // different scenes.
  methods.Register<SceneLoader>("SceneLoader", "Load", &SceneLoader::Load);
}

}  // namespace Quenby::Brackmere
