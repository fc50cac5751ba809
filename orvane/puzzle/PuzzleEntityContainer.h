// Builds the puzzle entities of one game scene from the scene's records, keeps one of them shown,
// switches between them with their show and hide tweens, relays solved events from one entity to
// the others, and destroys them all when the scene is left.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/core/IObserver.h"
#include "orvane/puzzle/OnSolvedPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedPuzzleableEv.h"
#include "orvane/puzzle/OnSolvedPuzzleableTaggedEv.h"
#include "orvane/puzzle/PuzzleEntityData.h"
#include "orvane/puzzle/SwitchPuzzleEntityEv.h"
#include "orvane/tween/CTweenChainer.h"

namespace Orvane::Core {
class ISceneStarter;
}
namespace Orvane::Tween {
class ITween;
}

namespace Orvane::Puzzle {

class IPuzzleEntity;
class PuzzleEntity;

class PuzzleEntityContainer : public Engine::Component,
                              public Core::IObserver<SwitchPuzzleEntityEv>,
                              public Core::IObserver<OnSolvedPuzzleEntityEv>,
                              public Core::IObserver<OnSolvedPuzzleableEv>,
                              public Core::IObserver<OnSolvedPuzzleableTaggedEv> {
 public:
  // Authored.
  std::string m_showTweenId = "puzcontainershow";
  std::string m_hideTweenId = "puzcontainerhide";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_showTweenId", &PuzzleEntityContainer::m_showTweenId);
    f.Field("m_hideTweenId", &PuzzleEntityContainer::m_hideTweenId);
  }

  // Once, when the game scene starts: keeps the starter, finds the container's own tweens (a
  // missing one is logged; whoever plays them goes on at once without it), and starts with no
  // entity.
  void Setup(Core::ISceneStarter& sceneStarter);
  // Whether the player may act on the shown entity now: no switch is playing and the shown entity
  // (if any) is not busy.
  bool CanInteract() const;
  // Builds the entity of one record from the template `path` + "/" + its template name, under the
  // container, inactive; the entity at index 0 is shown. Null when nothing was built: a solved
  // entity that is not always accessible, an id built already, or a template that cannot be had.
  // When index 0 was not built, the first entity built after it is shown instead.
  IPuzzleEntity* PopulatePuzzleEntity(const std::string& path, PuzzleEntityData& data, int index);
  void UpdatePuzzleContainer(float dt);
  // Shows another entity with the two transitions side by side; false when refused (a switch
  // playing, the shown entity busy, an unknown id, a solved entity, or the one shown already).
  bool SwitchPuzzleEntity(const std::string& id);
  // True when no built entity has this id, or its record is solved.
  bool HasPuzzleEntitySolved(const std::string& puzzleId) const;
  bool HasAllPuzzleEntitySolved() const;
  // Cuts any switch, destroys every built entity (each told first), forgets the shown and previous
  // entities, and releases the loaded resources nobody uses once the objects are gone.
  void FlushPuzzleEntities();

  void ReceiveMessage(SwitchPuzzleEntityEv ev) override;
  void ReceiveMessage(OnSolvedPuzzleEntityEv ev) override;
  void ReceiveMessage(OnSolvedPuzzleableEv ev) override;
  void ReceiveMessage(OnSolvedPuzzleableTaggedEv ev) override;

  // The game scene being built, named in the entities' log lines; set by the scene flow.
  void SetSceneId(std::string sceneId) { m_sceneId = std::move(sceneId); }
  const std::string& SceneId() const { return m_sceneId; }

  Tween::ITween* OnShowTween() const { return m_onShowTween; }
  Tween::ITween* OnHideTween() const { return m_onHideTween; }
  // The built entities in the order built; null for an id not built.
  std::vector<PuzzleEntity*> PuzzleEntities() const;
  PuzzleEntity* GetPuzzleEntity(const std::string& id) const;
  PuzzleEntity* ShowingPuzzleEntity() const { return m_showingPuzzleEntity.Get(); }
  PuzzleEntity* PrevPuzzleEntity() const { return m_prevPuzzleEntity.Get(); }
  const Tween::CTweenChainer& Tweener() const { return m_tweener; }

 private:
  // Relays an event to every built entity but the one with `sourceId`, in build order.
  template <class Ev>
  void RelayToOthers(const std::string& sourceId, const Ev& ev);
  void Show(PuzzleEntity* entity);

  std::vector<std::pair<std::string, Engine::Ref<PuzzleEntity>>> m_puzzleEntities;
  Core::ISceneStarter* m_sceneStarter = nullptr;
  Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
  Engine::Ref<PuzzleEntity> m_prevPuzzleEntity;
  Engine::Ref<PuzzleEntity> m_showingPuzzleEntity;
  Tween::ITween* m_onShowTween = nullptr;  // components on the container's own object
  Tween::ITween* m_onHideTween = nullptr;
  std::string m_sceneId;
};

}  // namespace Orvane::Puzzle
