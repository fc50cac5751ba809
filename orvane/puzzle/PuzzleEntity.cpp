// Binding a puzzle entity's record to its template, the entity's solved check and its show and hide
// transitions.
#include "orvane/puzzle/PuzzleEntity.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/core/StringExt.h"
#include "orvane/puzzle/DidShowPuzzleEntityEv.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/puzzle/IPuzzleable.h"
#include "orvane/puzzle/OnSolvedPuzzleEntityEv.h"
#include "orvane/puzzle/StartPuzzleEntityEv.h"
#include "orvane/puzzle/WillShowPuzzleEntityEv.h"
#include "orvane/tween/ITween.h"

namespace Orvane::Puzzle {

namespace {

std::string ObjectOf(const IPuzzleable* puzzleable) {
  const auto* component = dynamic_cast<const Engine::Component*>(puzzleable);
  return component && component->GetSceneObject() ? component->GetSceneObject()->GetPath() : std::string("?");
}

}  // namespace

std::string PuzzleEntity::Where() const {
  return "PuzzleEntity: scene '" + m_sceneId + "', entity '" + m_puzzleEntityData->m_id + "'";
}

void PuzzleEntity::InitPuzzleEntity(Core::ISceneStarter& sceneStarter, PuzzleEntityData& data) {
  m_puzzleEntityData = &data;

  // Keyed by the authored record each carries now. A repeated id is an authoring error: the first
  // puzzleable keeps the id and the other is left out (never initialised, never ticked).
  for (IPuzzleable* puzzleable : GetSceneObject()->GetComponents<IPuzzleable>(Engine::Search::All)) {
    const std::string& id = puzzleable->PuzzleData().m_id;
    if (IPuzzleable* first = GetPuzzleable(id)) {
      Engine::Log::Error(Where() + ": two puzzleables with the id '" + id + "', " + ObjectOf(first) + " and " +
                         ObjectOf(puzzleable) + "; the first is used");
      continue;
    }
    m_puzzleables.push_back({id, puzzleable, Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(puzzleable))});
  }

  for (IPuzzleEntityListener* listener : GetSceneObject()->GetComponents<IPuzzleEntityListener>(Engine::Search::All)) {
    listener->InitObserver(*this, sceneStarter);
    m_puzzleListeners.Add(listener);
  }

  BindRecords(sceneStarter, data);

  for (Tween::ITween* tween : GetSceneObject()->GetComponents<Tween::ITween>(Engine::Search::OwnOnly)) {
    if (Core::StringExt::IsEqual(tween->TweenId(), m_showTweenId)) m_onShowTween = tween;
    else if (Core::StringExt::IsEqual(tween->TweenId(), m_hideTweenId)) m_onHideTween = tween;
    tween->Setup();
  }
  // Without them the container switches at once, with no transition.
  if (!m_onShowTween) Engine::Log::Error(Where() + ": no show tween '" + m_showTweenId + "' on " + GetSceneObject()->ToString());
  if (!m_onHideTween) Engine::Log::Error(Where() + ": no hide tween '" + m_hideTweenId + "' on " + GetSceneObject()->ToString());

  BroadcastPuzzleEntityEvent(StartPuzzleEntityEv(data.m_id));
}

void PuzzleEntity::BindRecords(Core::ISceneStarter& sceneStarter, PuzzleEntityData& data) {
  // Saves written by an older build may lack a record for a puzzleable of the current template:
  // such a puzzleable gets a fresh unsolved record in the entity's record, so that it is saved.
  // Every record is added before any is bound, as puzzleables keep pointers into the list.
  for (const Entry& entry : m_puzzleables) {
    if (data.GetPuzzleable(entry.id)) continue;
    Engine::Log::Warning(Where() + ": no saved record for puzzleable '" + entry.id + "'; it starts unsolved");
    data.m_puzzleables.emplace_back(entry.id, false);
  }

  std::vector<const IPuzzleable*> bound;
  for (PuzzleableData& record : data.m_puzzleables) {
    IPuzzleable* puzzleable = GetPuzzleable(record.m_id);
    if (!puzzleable) {
      // Left in the data as it is, so that nothing saved is lost.
      Engine::Log::Error(Where() + ": the record '" + record.m_id + "' names no puzzleable of the template; skipped");
      continue;
    }
    bool seen = false;
    for (const IPuzzleable* b : bound) seen = seen || b == puzzleable;
    if (seen) {
      Engine::Log::Error(Where() + ": a second record for puzzleable '" + record.m_id + "'; skipped");
      continue;
    }
    bound.push_back(puzzleable);
    puzzleable->SetPuzzleData(record);
    puzzleable->Init(sceneStarter, *this);
  }
}

IPuzzleable* PuzzleEntity::GetPuzzleable(const std::string& id) const {
  for (const Entry& entry : m_puzzleables)
    if (entry.id == id && entry.life) return entry.puzzleable;
  return nullptr;
}

std::vector<IPuzzleable*> PuzzleEntity::Puzzleables() const {
  std::vector<IPuzzleable*> out;
  for (const Entry& entry : m_puzzleables)
    if (entry.life) out.push_back(entry.puzzleable);
  return out;
}

bool PuzzleEntity::IsBusy() const {
  for (const Entry& entry : m_puzzleables)
    if (entry.life && entry.puzzleable->IsBusy()) return true;
  return false;
}

void PuzzleEntity::UpdatePuzzleEntity(float dt) {
  // By index: a puzzleable's step may broadcast, and handlers may do anything but add puzzleables.
  for (size_t i = 0; i < m_puzzleables.size(); ++i)
    if (m_puzzleables[i].life) m_puzzleables[i].puzzleable->UpdatePuzzleable(dt);
}

void PuzzleEntity::BeforePuzzleEntityBroadcast() {
  if (!m_puzzleEntityData->m_hasSolved) CheckAllPuzzleableSolved();
}

bool PuzzleEntity::CheckAllPuzzleableSolved() {
  for (const Entry& entry : m_puzzleables)
    if (entry.life && !entry.puzzleable->PuzzleData().m_hasSolved) return false;
  if (m_puzzleEntityData->m_isAlwaysAccessible) return true;
  m_puzzleEntityData->m_hasSolved = true;
  // The record is solved now, so this broadcast's own check is skipped.
  BroadcastPuzzleEntityEvent(OnSolvedPuzzleEntityEv(m_puzzleEntityData->m_id));
  return true;
}

bool PuzzleEntity::CheckPuzzleableSolved(const std::string& id) const {
  IPuzzleable* puzzleable = GetPuzzleable(id);
  return puzzleable && puzzleable->PuzzleData().m_hasSolved;
}

void PuzzleEntity::WillShow(bool flag) {
  BroadcastPuzzleEntityEvent(WillShowPuzzleEntityEv(m_puzzleEntityData->m_id, flag));
  if (flag) {
    GetSceneObject()->SetActive(true);
    GetSceneObject()->SetAsLastSibling();
  }
}

void PuzzleEntity::DidShow(bool flag) {
  BroadcastPuzzleEntityEvent(DidShowPuzzleEntityEv(m_puzzleEntityData->m_id, flag));
  GetSceneObject()->SetActive(flag);
}

PuzzleEntityData PuzzleEntity::GetSceneBuilderData() const {
  PuzzleEntityData out = PuzzleEntityData::CopyHeader(*m_puzzleEntityData);
  out.m_prefabName = GetSceneObject()->GetName();
  for (IPuzzleable* puzzleable : GetSceneObject()->GetComponents<IPuzzleable>(Engine::Search::All))
    out.m_puzzleables.push_back(puzzleable->PuzzleData());
  return out;
}

}  // namespace Orvane::Puzzle
