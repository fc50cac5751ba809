// The hint components that documents may name, and the methods the hint buttons call.
#include "pointclick/hints/HintComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "pointclick/hints/HintController.h"
#include "pointclick/hints/HintImage.h"
#include "pointclick/hints/HintPersister.h"
#include "pointclick/hints/HintPuzzleController.h"
#include "pointclick/hints/HintPuzzleView.h"
#include "pointclick/hints/HintView.h"

namespace Orvane::PointClick {

void RegisterHintComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods) {
  registry.Register<HintPersister>("HintPersister");
  registry.Register<HintController>("HintController");
  registry.Register<HintView>("HintView");
  registry.Register<HintImage>("HintImage");
  registry.Register<HintPuzzleController>("HintPuzzleController");
  registry.Register<HintPuzzleView>("HintPuzzleView");

  // The hint button of the playing view and the hint screen's reveal button.
  methods.Register<HintController>("HintController", "ShowView", &HintController::ShowView);
  methods.Register<HintView>("HintView", "OnTapShowImage", &HintView::OnTapShowImage);
}

}  // namespace Orvane::PointClick
