// The diary components that documents may name, and the methods its tabs and arrows call.
#include "pointclick/diary/DiaryComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "pointclick/diary/DiaryController.h"
#include "pointclick/diary/DiaryText.h"
#include "pointclick/diary/DiaryUnit.h"
#include "pointclick/diary/DiaryView.h"
#include "pointclick/diary/NoteDiaryPersister.h"
#include "pointclick/diary/NoteSolutionPersister.h"
#include "pointclick/diary/PageUnit.h"
#include "pointclick/diary/ZoomDiaryController.h"
#include "pointclick/diary/ZoomNoteController.h"

namespace Orvane::PointClick {

// Makes the diary's classes nameable in documents and exposes the methods its buttons call.
// Persisters, controllers, views and page parts are registered as components first, then the
// button methods under the same class strings. RegisterPointClickComponents calls it with the
// registries it was given.
void RegisterDiaryComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods) {
  registry.Register<NoteDiaryPersister>("NoteDiaryPersister");
  registry.Register<NoteSolutionPersister>("NoteSolutionPersister");
  registry.Register<DiaryController>("DiaryController");
  registry.Register<DiaryView>("DiaryView");
  registry.Register<PageUnit>("PageUnit");
  registry.Register<DiaryUnit>("DiaryUnit");
  registry.Register<DiaryText>("DiaryText");
  registry.Register<ZoomNoteController>("ZoomNoteController");
  registry.Register<ZoomDiaryController>("ZoomDiaryController");

  // Each tab has its own method without parameters that fixes the section;
  // DiaryController::ShowView, which takes a DiaryType, is not exposed.
  methods.Register<DiaryController>("DiaryController", "ShowNoteDiary", &DiaryController::ShowNoteDiary);
  methods.Register<DiaryController>("DiaryController", "ShowNoteSolution", &DiaryController::ShowNoteSolution);
  // The arrows are bound to the view, not to the controller, whose ShowNext and ShowPrev need to
  // be told which section to turn.
  methods.Register<DiaryView>("DiaryView", "ShowNext", &DiaryView::ShowNext);
  methods.Register<DiaryView>("DiaryView", "ShowPrev", &DiaryView::ShowPrev);
  // The close-ups' back buttons.
  methods.Register<ZoomNoteController>("ZoomNoteController", "Hide", &ZoomNoteController::Hide);
  methods.Register<ZoomDiaryController>("ZoomDiaryController", "Hide", &ZoomDiaryController::Hide);
}

}  // namespace Orvane::PointClick
