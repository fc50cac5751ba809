// Building, switching, relaying and flushing the puzzle entities of one game scene.
#include "orvane/puzzle/PuzzleEntityContainer.h"

#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "orvane/core/StringExt.h"
#include "orvane/puzzle/OnDestroyPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleableEv.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleableTaggedEv.h"
#include "orvane/puzzle/PuzzleConstants.h"
#include "orvane/puzzle/PuzzleEntity.h"
#include "orvane/tween/ITween.h"

namespace Orvane::Puzzle {

void PuzzleEntityContainer::Setup(Core::ISceneStarter& sceneStarter) {
  m_sceneStarter = &sceneStarter;
  m_onShowTween = nullptr;
  m_onHideTween = nullptr;
  for (Tween::ITween* tween : GetSceneObject()->GetComponents<Tween::ITween>(Engine::Search::OwnOnly)) {
    if (Core::StringExt::IsEqual(tween->TweenId(), m_showTweenId)) m_onShowTween = tween;
    else if (Core::StringExt::IsEqual(tween->TweenId(), m_hideTweenId)) m_onHideTween = tween;
    tween->Setup();
  }
  // The scene flow plays these on a change of place; without one that half happens at once.
  const std::string where = "PuzzleEntityContainer on " + GetSceneObject()->ToString();
  if (!m_onShowTween) Engine::Log::Error(where + ": no show tween '" + m_showTweenId + "'");
  if (!m_onHideTween) Engine::Log::Error(where + ": no hide tween '" + m_hideTweenId + "'");
  m_puzzleEntities.clear();
  m_tweener = Tween::CTweenChainer(Tween::TweenerType::Simultaneous);
  m_prevPuzzleEntity.Reset(nullptr);
  m_showingPuzzleEntity.Reset(nullptr);
}

bool PuzzleEntityContainer::CanInteract() const {
  if (m_tweener.IsPlaying()) return false;
  PuzzleEntity* shown = m_showingPuzzleEntity.Get();
  if (!shown || !shown->IsBusy()) return true;
  if (PuzzleConstants::IsDebugMode) Engine::Log::Info(shown->PuzEntityData().m_id + " is busy!");
  return false;
}

IPuzzleEntity* PuzzleEntityContainer::PopulatePuzzleEntity(const std::string& path, PuzzleEntityData& data, int index) {
  // Solved entities do not exist in later visits of their scene.
  if (data.m_hasSolved && !data.m_isAlwaysAccessible) return nullptr;

  // Everything is checked before an instance exists, so a refused record leaves nothing behind.
  const std::string where = "PuzzleEntityContainer: scene '" + m_sceneId + "', entity '" + data.m_id + "'";
  if (GetPuzzleEntity(data.m_id)) {
    Engine::Log::Error(where + ": the id is used by an earlier record of the scene; this record is not built");
    return nullptr;
  }
  if (!m_sceneStarter) {
    Engine::Log::Error(where + ": the container was not set up; nothing is built");
    return nullptr;
  }
  Engine::World* world = GetWorld();
  Engine::Resources* resources = world->GetServices().resources;
  const std::string templatePath = path + "/" + data.m_prefabName;
  std::shared_ptr<Engine::TemplateAsset> asset =
      resources ? resources->Load<Engine::TemplateAsset>(templatePath) : nullptr;
  if (!asset || !asset->IsValid()) {
    Engine::Log::Error(where + ": no usable template '" + templatePath + "'; not built");
    return nullptr;
  }
  Engine::SceneObject* instance = Engine::DocumentLoader(*world).Instantiate(*asset, GetSceneObject());
  if (!instance) {
    Engine::Log::Error(where + ": the template '" + templatePath + "' could not be built");
    return nullptr;
  }
  instance->SetName(data.m_prefabName);
  instance->SetActive(false);
  auto* entity = instance->GetComponent<PuzzleEntity>();
  if (!entity) {
    Engine::Log::Error(where + ": the template '" + templatePath + "' has no PuzzleEntity on its root; not built");
    instance->Destroy();
    return nullptr;
  }

  entity->SetSceneId(m_sceneId);
  entity->InitPuzzleEntity(*m_sceneStarter, data);
  m_puzzleEntities.emplace_back(data.m_id, Engine::Ref<PuzzleEntity>(entity));

  if (index == 0) {
    Show(entity);
  } else if (!m_showingPuzzleEntity) {
    // The scene's first record was not built (solved on an earlier visit, say): a place with nothing
    // shown could not be left, so the first entity built after it stands in.
    Engine::Log::Warning(where + ": the scene's first record was not built; this entity is shown instead");
    Show(entity);
  }
  // After InitPuzzleEntity: the container does not hear what the entity broadcasts while it is built.
  entity->AddPuzzleEntityObserver(this);
  return entity;
}

void PuzzleEntityContainer::Show(PuzzleEntity* entity) {
  entity->GetSceneObject()->SetActive(true);
  entity->GetSceneObject()->SetAsLastSibling();
  m_showingPuzzleEntity.Reset(entity);
}

void PuzzleEntityContainer::UpdatePuzzleContainer(float dt) {
  m_tweener.Update(dt);
  // Read afresh after each call: completion actions and handlers may change both.
  if (PuzzleEntity* prev = m_prevPuzzleEntity.Get(); prev && prev != m_showingPuzzleEntity.Get()) prev->UpdatePuzzleEntity(dt);
  if (PuzzleEntity* shown = m_showingPuzzleEntity.Get()) shown->UpdatePuzzleEntity(dt);
}

bool PuzzleEntityContainer::SwitchPuzzleEntity(const std::string& id) {
  if (!CanInteract()) return false;
  PuzzleEntity* target = GetPuzzleEntity(id);
  if (!target) {
    if (PuzzleConstants::IsDebugMode) Engine::Log::Info("cant switch to puzzle entity with id = " + id);
    return false;
  }
  const PuzzleEntityData& record = target->PuzEntityData();
  if (record.m_hasSolved && !record.m_isAlwaysAccessible) return false;
  // Showing and hiding the same entity would end with it hidden.
  if (target == m_showingPuzzleEntity.Get()) return false;

  PuzzleEntity* prev = m_showingPuzzleEntity.Get();
  m_prevPuzzleEntity.Reset(prev);
  m_showingPuzzleEntity.Reset(target);

  // An entity without its show or hide tween switches at once (its template was logged when built).
  Engine::Ref<PuzzleEntity> shown(target);
  target->WillShow(true);
  if (Tween::ITween* tween = target->OnShowTween()) {
    m_tweener.PlayOnly({tween}, [shown] {
      if (PuzzleEntity* live = shown.Get()) live->DidShow(true);
    });
  } else {
    target->DidShow(true);
  }

  if (!prev) return true;
  Engine::Ref<PuzzleEntity> hidden(prev);
  auto hideDone = [this, hidden] {
    if (PuzzleEntity* live = hidden.Get()) live->DidShow(false);
    if (m_prevPuzzleEntity.Get() == hidden.Get()) m_prevPuzzleEntity.Reset(nullptr);
  };
  prev->WillShow(false);
  if (Tween::ITween* tween = prev->OnHideTween()) m_tweener.PlayOnly({tween}, hideDone);
  else hideDone();
  return true;
}

bool PuzzleEntityContainer::HasPuzzleEntitySolved(const std::string& puzzleId) const {
  PuzzleEntity* entity = GetPuzzleEntity(puzzleId);
  return !entity || entity->PuzEntityData().m_hasSolved;
}

bool PuzzleEntityContainer::HasAllPuzzleEntitySolved() const {
  for (PuzzleEntity* entity : PuzzleEntities())
    if (!entity->PuzEntityData().m_hasSolved) return false;
  return true;
}

void PuzzleEntityContainer::FlushPuzzleEntities() {
  m_tweener.Stop();
  // A copy: an entity's destroy notice may reach code that asks the container about its entities.
  const auto entities = PuzzleEntities();
  for (PuzzleEntity* entity : entities) {
    entity->BroadcastPuzzleEntityEvent(OnDestroyPuzzleEntityEv{});
    entity->GetSceneObject()->Destroy();
  }
  m_puzzleEntities.clear();
  m_showingPuzzleEntity.Reset(nullptr);
  m_prevPuzzleEntity.Reset(nullptr);

  // The objects (and the assets their components hold) go at the end of the frame; what they used
  // is released after that.
  Engine::World* world = GetWorld();
  world->AtEndOfFrame([world] {
    if (Engine::Resources* resources = world->GetServices().resources) resources->ReleaseUnused();
  });
}

std::vector<PuzzleEntity*> PuzzleEntityContainer::PuzzleEntities() const {
  std::vector<PuzzleEntity*> out;
  for (const auto& [id, entity] : m_puzzleEntities)
    if (PuzzleEntity* live = entity.Get(); live && !live->GetSceneObject()->IsDestroyed()) out.push_back(live);
  return out;
}

PuzzleEntity* PuzzleEntityContainer::GetPuzzleEntity(const std::string& id) const {
  for (const auto& [key, entity] : m_puzzleEntities)
    if (key == id) return entity.Get();
  return nullptr;
}

template <class Ev>
void PuzzleEntityContainer::RelayToOthers(const std::string& sourceId, const Ev& ev) {
  // A copy: relays nest (an entity solved by another's event announces itself in turn).
  const auto entities = PuzzleEntities();
  for (PuzzleEntity* entity : entities) {
    if (entity->PuzEntityData().m_id == sourceId) continue;
    entity->BroadcastPuzzleEntityEvent(ev);
  }
}

void PuzzleEntityContainer::ReceiveMessage(SwitchPuzzleEntityEv ev) { SwitchPuzzleEntity(ev.m_id); }

void PuzzleEntityContainer::ReceiveMessage(OnSolvedPuzzleEntityEv ev) {
  RelayToOthers(ev.m_puzzleId, OnSolvedOtherPuzzleEntityEv(ev.m_puzzleId));
}

void PuzzleEntityContainer::ReceiveMessage(OnSolvedPuzzleableEv ev) {
  RelayToOthers(ev.m_puzzleId, OnSolvedOtherPuzzleableEv(ev.m_puzzleId, ev.m_puzzleableId));
}

void PuzzleEntityContainer::ReceiveMessage(OnSolvedPuzzleableTaggedEv ev) {
  RelayToOthers(ev.PuzzleId, OnSolvedOtherPuzzleableTaggedEv(ev));
}

}  // namespace Orvane::Puzzle
