// One view of a game scene (a room, a close-up, a lock): the component on a template's root that
// binds the saved record to the template's puzzleables, ticks them, owns the messenger through
// which the entity's puzzle events go, decides when the entity is solved, and shows and hides
// itself with two tweens found by id.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/core/CMessenger.h"
#include "orvane/core/IObserver.h"
#include "orvane/puzzle/CompanionSet.h"
#include "orvane/puzzle/IPuzzleEntity.h"
#include "orvane/puzzle/PuzzleEntityData.h"

namespace Orvane::Core {
class ISceneStarter;
}
namespace Orvane::Tween {
class ITween;
}

namespace Orvane::Puzzle {

class IPuzzleable;
class IPuzzleEntityListener;

class PuzzleEntity : public Engine::Component, public IPuzzleEntity {
 public:
  // Authored.
  std::string m_showTweenId = "puzshow";
  std::string m_hideTweenId = "puzhide";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_showTweenId", &PuzzleEntity::m_showTweenId);
    f.Field("m_hideTweenId", &PuzzleEntity::m_hideTweenId);
  }

  // ---- IPuzzleEntity ----
  PuzzleEntityData& PuzEntityData() override { return *m_puzzleEntityData; }
  const PuzzleEntityData& PuzEntityData() const { return *m_puzzleEntityData; }
  bool IsBusy() const override;
  void AddPuzzleEntityObserver(Core::IObserver<>* observer) override { m_messenger.AddObserver(observer); }

  // Binds `data` (which must outlive the entity, and whose puzzleable list nothing else may resize
  // while the entity lives) and initialises listeners and puzzleables; ends with StartPuzzleEntityEv.
  void InitPuzzleEntity(Core::ISceneStarter& sceneStarter, PuzzleEntityData& data);
  void StartPuzzleEntity() {}
  void UpdatePuzzleEntity(float dt);
  // Marks the entity solved (and announces it) once every puzzleable is solved; always-accessible
  // entities are never marked. True when every puzzleable is solved.
  bool CheckAllPuzzleableSolved();
  // True when a puzzleable with this id exists and its record is solved.
  bool CheckPuzzleableSolved(const std::string& id) const;
  // The start and end of a show (flag) or hide transition.
  void WillShow(bool flag);
  void DidShow(bool flag);
  // Registers obj with the messenger when it is an observer.
  template <class T>
  void AddPuzzleObserver(T* obj) {
    if (auto* observer = dynamic_cast<Core::IObserver<>*>(obj)) m_messenger.AddObserver(observer);
  }
  // For the authoring tool: the current records, with the object's name as the template name and
  // the records of every puzzleable below, in hierarchy order.
  PuzzleEntityData GetSceneBuilderData() const;

  // The puzzleable registered under an id, or null.
  IPuzzleable* GetPuzzleable(const std::string& id) const;
  // The registered puzzleables, in the order they were found.
  std::vector<IPuzzleable*> Puzzleables() const;
  Tween::ITween* OnShowTween() const { return m_onShowTween; }
  Tween::ITween* OnHideTween() const { return m_onHideTween; }
  Core::CMessenger& Messenger() { return m_messenger; }
  // The game scene the entity belongs to, for log lines; set by the container.
  const std::string& SceneId() const { return m_sceneId; }
  void SetSceneId(std::string sceneId) { m_sceneId = std::move(sceneId); }

 protected:
  void BeforePuzzleEntityBroadcast() override;
  Core::CMessenger& PuzzleEntityMessenger() override { return m_messenger; }

 private:
  struct Entry {
    std::string id;
    IPuzzleable* puzzleable;
    Engine::Ref<Engine::Component> life;
  };
  // The part of the log lines that says which entity this is.
  std::string Where() const;
  void BindRecords(Core::ISceneStarter& sceneStarter, PuzzleEntityData& data);

  PuzzleEntityData m_ownData;  // in use until InitPuzzleEntity binds the scene's record
  PuzzleEntityData* m_puzzleEntityData = &m_ownData;
  std::vector<Entry> m_puzzleables;  // keyed by record id, in the order found
  CompanionSet<IPuzzleEntityListener> m_puzzleListeners;
  Core::CMessenger m_messenger;
  Tween::ITween* m_onShowTween = nullptr;  // components on the entity's own object
  Tween::ITween* m_onHideTween = nullptr;
  std::string m_sceneId;
};

}  // namespace Orvane::Puzzle
