#include "pointclick/game/PCPuzzleController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/PuzzleEntity.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/puzzle/PuzzleEntityContainer.h"
#include "orvane/serialization/GamePersisters.h"
#include "orvane/tween/TweenFade.h"
#include "orvane/tween/ITween.h"
#include "pointclick/PCConstants.h"
#include "pointclick/PCProgressPersister.h"
#include "pointclick/PCScenePersister.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/map/MapPersister.h"

namespace Orvane::PointClick {

void PCPuzzleController::StartSubGameController(Core::ISceneStarter& sceneStarter,
                                                IMainGameController& gameController) {
  Serialization::GamePersisters* persisters = nullptr;
  if (Core::OrvaneEngine* engine = sceneStarter.Engine())
    persisters = engine->GetSystem<Serialization::GamePersisters>(true);
  Start(sceneStarter, persisters, gameController.GetSubController<InventoryController>());
}

void PCPuzzleController::Start(Core::ISceneStarter& sceneStarter, Serialization::GamePersisters* persisters,
                               InventoryController* inventory) {
  if (!HasContainers()) {
    Engine::Log::Error("PCPuzzleController on " + GetSceneObject()->GetPath() +
                       " needs exactly two containers; no place is built");
    return;
  }
  for (Puzzle::PuzzleEntityContainer* container : m_puzzleContainers) container->Setup(sceneStarter);
  m_persisters = persisters;
  m_inventoryController = inventory;
  if (m_persisters) {
    m_scenePersister = m_persisters->GetPersister<PCScenePersister>();
    m_progressPersister = m_persisters->GetPersister<PCProgressPersister>();
    m_mapPersister = m_persisters->GetPersister<MapPersister>();
  }
  if (!m_scenePersister || !m_progressPersister) {
    Engine::Log::Error("PCPuzzleController: no PCScenePersister or PCProgressPersister; no place is built");
    return;
  }
  m_started = true;
  m_curPuzzleParent = 0;
  CurrentContainer()->GetSceneObject()->SetActive(true);
  OtherContainer()->GetSceneObject()->SetActive(false);
  PopulatePuzzles();
  if (Tween::ITween* show = CurrentContainer()->OnShowTween()) m_tweener.PlayOnly({show});
}

bool PCPuzzleController::HasContainers() const {
  return m_puzzleContainers.size() == 2 && m_puzzleContainers[0] && m_puzzleContainers[1] &&
         m_puzzleContainers[0] != m_puzzleContainers[1];
}

Puzzle::PuzzleEntityContainer* PCPuzzleController::CurrentContainer() const {
  return HasContainers() ? m_puzzleContainers[m_curPuzzleParent] : nullptr;
}

Puzzle::PuzzleEntityContainer* PCPuzzleController::OtherContainer() const {
  return HasContainers() ? m_puzzleContainers[1 - m_curPuzzleParent] : nullptr;
}

bool PCPuzzleController::IsMoving() const { return m_tweener.IsPlaying() || m_shouldFlush; }

bool PCPuzzleController::IsBusy() const {
  if (IsMoving()) return true;
  for (const Puzzle::PuzzleEntityContainer* container : m_puzzleContainers)
    if (container && !container->CanInteract()) return true;
  return false;
}

void PCPuzzleController::PopulatePuzzles() {
  PCSceneData* scene = m_scenePersister->CurrentScene();
  if (!scene) return;
  Puzzle::PuzzleEntityContainer* container = CurrentContainer();
  container->SetSceneId(scene->m_sceneId);
  // The records are the persister's own: the entities change them in place, and the next save
  // writes what they changed. Nothing resizes the list while the place is shown.
  for (size_t i = 0; i < scene->m_puzzleEntitiesData.size(); ++i) {
    Puzzle::IPuzzleEntity* built =
        container->PopulatePuzzleEntity(m_puzzleTemplatePath, scene->m_puzzleEntitiesData[i], static_cast<int>(i));
    if (built) built->AddPuzzleEntityObserver(this);
  }
  // The map shows the places entered, each once.
  if (m_mapPersister) m_mapPersister->AddOpenedSceneId(scene->m_sceneId);
}

void PCPuzzleController::SaveAll() {
  if (!PCConstants::IsDebugMode) SaveConsistently();
}

namespace {

// A hide that keeps the place whole while the next one fades in over it (it fades to full opacity).
bool HoldsWhole(const Tween::ITween* hide) {
  const auto* fade = dynamic_cast<const Tween::TweenFade*>(hide);
  return fade && !fade->m_fadeData.empty() && fade->m_fadeData.back().m_alpha >= 1.0f;
}

}  // namespace

bool PCPuzzleController::SetNextScene(const std::string& sceneId) {
  // Until the old container is emptied it still holds the place left; containers without fades
  // empty it on the next update, so a second move in the same frame would build into it.
  if (!m_started || IsMoving()) return false;
  // A door that names no place would save a progress record pointing at nothing, and every later
  // visit would open an empty screen.
  if (!m_scenePersister->GetSceneData(sceneId)) {
    Engine::Log::Error("PCPuzzleController: no game scene '" + sceneId + "'; the player stays in '" +
                       m_scenePersister->GetCurrentSceneId() + "'");
    return false;
  }
  if (m_inventoryController) m_inventoryController->ShowInventory(false, false);
  SaveAll();  // the place being left
  m_progressPersister->SetCurrentScene(sceneId);
  SaveAll();  // the new current place

  Puzzle::PuzzleEntityContainer* leaving = CurrentContainer();
  Engine::Ref<Engine::SceneObject> leavingObject(leaving->GetSceneObject());
  auto deactivate = [leavingObject] {
    Engine::SceneObject* object = leavingObject.Get();
    if (!object) return;
    object->SetActive(false);
    if (auto* group = object->GetComponent<Engine::CanvasGroup>()) {
      group->m_blocksRaycasts = true;
      group->m_holdStill = false;
    }
  };
  if (Tween::ITween* hide = leaving->OnHideTween())
    m_tweener.PlayOnly({hide}, deactivate);
  else
    deactivate();

  m_curPuzzleParent = 1 - m_curPuzzleParent;
  Puzzle::PuzzleEntityContainer* entering = CurrentContainer();
  entering->GetSceneObject()->SetActive(true);
  Tween::ITween* show = entering->OnShowTween();
  if (show) m_tweener.PlayOnly({show});
  entering->GetSceneObject()->SetAsLastSibling();
  // The new place fades in over the one left, which the hide holds whole meanwhile. For two opaque
  // places that is the same picture as the place left fading out over the new one standing whole,
  // which is far cheaper to draw: the
  // place left holds still, so it is one layer composed once and faded, while the new place, its
  // pictures still arriving, is drawn plainly instead of being composed again into a layer and
  // faded every frame. So the place left is drawn on top at the show's remaining opacity, as it
  // stood when the move began, taps passing through it to the new place.
  auto* leavingGroup = leavingObject->GetComponent<Engine::CanvasGroup>();
  if (show && HoldsWhole(leaving->OnHideTween()) && leavingGroup &&
      entering->GetSceneObject()->GetComponent<Engine::CanvasGroup>()) {
    m_fadingIn = Engine::Ref<Engine::SceneObject>(entering->GetSceneObject());
    m_fadingOut = leavingObject;
    leavingGroup->m_blocksRaycasts = false;
    leavingGroup->m_holdStill = true;  // what moves in it (a lamp's glow) may stop for its last half second
    leavingObject->SetAsLastSibling();
    leavingGroup->m_alpha = 1.0f;
    entering->GetSceneObject()->GetComponent<Engine::CanvasGroup>()->m_alpha = 1.0f;
  }
  PopulatePuzzles();
  m_shouldFlush = true;
  return true;
}

void PCPuzzleController::UpdateSubGameController(float dt) {
  if (!m_started) return;
  if (PCConstants::IsDebugMode) dt *= PCConstants::DebugUpdateMultiplier;
  m_tweener.Update(dt);
  HoldCrossFade();
  if (m_shouldFlush && !m_tweener.IsPlaying()) {
    m_shouldFlush = false;
    OtherContainer()->FlushPuzzleEntities();
  }
  CurrentContainer()->UpdatePuzzleContainer(dt);
}

void PCPuzzleController::HoldCrossFade() {
  Engine::SceneObject* in = m_fadingIn.Get();
  Engine::SceneObject* out = m_fadingOut.Get();
  auto* inGroup = in ? in->GetComponent<Engine::CanvasGroup>() : nullptr;
  auto* outGroup = out ? out->GetComponent<Engine::CanvasGroup>() : nullptr;
  if (!inGroup || !outGroup) {
    m_fadingIn = {};
    m_fadingOut = {};
    return;
  }
  // The show tween keeps its own value and writes it each step: read it, and stand the new place
  // whole beneath the place left at the opacity the new one has yet to gain.
  const float shown = std::clamp(inGroup->m_alpha, 0.0f, 1.0f);
  inGroup->m_alpha = 1.0f;
  if (!out->IsActiveSelf() || !m_tweener.IsPlaying()) {
    in->SetAsLastSibling();  // the current place on top again, as after any move
    m_fadingIn = {};
    m_fadingOut = {};
    return;
  }
  outGroup->m_alpha = 1.0f - shown;
}

bool PCPuzzleController::IsSolving(const Puzzle::Puzzleable& puzzleable) {
  // Busy alone is not solving: an object that takes several items is busy while one item's piece
  // moves, with the others still to come. Solving is busy with every condition met.
  return puzzleable.State() == Puzzle::PuzzleableState::Solving && puzzleable.CheckPuzzleableSolved();
}

void PCPuzzleController::SaveConsistently() {
  std::vector<Puzzle::PuzzleableData*> solving;
  for (Puzzle::PuzzleEntityContainer* container : m_puzzleContainers) {
    if (!container) continue;
    for (Puzzle::PuzzleEntity* entity : container->PuzzleEntities()) {
      if (!entity) continue;
      for (Puzzle::IPuzzleable* puzzleable : entity->Puzzleables()) {
        auto* full = dynamic_cast<Puzzle::Puzzleable*>(puzzleable);
        if (full && IsSolving(*full)) solving.push_back(&full->PuzzleData());
      }
    }
  }
  for (Puzzle::PuzzleableData* data : solving) data->m_hasSolved = true;
  if (m_persisters) m_persisters->SaveAll();
  for (Puzzle::PuzzleableData* data : solving) data->m_hasSolved = false;
}

void PCPuzzleController::ReceiveMessage(NextSceneEv ev) { SetNextScene(ev.m_sceneId); }

void PCPuzzleController::ReceiveMessage(Puzzle::WillShowPuzzleEntityEv) {
  if (m_inventoryController) m_inventoryController->ShowInventory(false, false);
}

}  // namespace Orvane::PointClick
