// An entity's own sounds.
#include "pointclick/observers/PuzzleEntitySounds.h"

#include "orvane/audio/SfxManager.h"
#include "orvane/core/StringExt.h"
#include "orvane/puzzle/IPuzzleEntity.h"

namespace Orvane::PointClick {

void PuzzleEntitySounds::InitObserver(Puzzle::IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) {
  // Kept as a copy because the start event is told apart by id when it arrives later.
  m_puzzleEntityId = puzzleEntity.PuzEntityData().m_id;
  puzzleEntity.AddPuzzleEntityObserver(this);
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
}

void PuzzleEntitySounds::ReceiveMessage(Puzzle::StartPuzzleEntityEv ev) {
  // Start events that name another entity are dropped here; the destroy handler compares no id and
  // depends on m_stopOnDestroy alone.
  if (!Core::StringExt::IsEqual(ev.m_id, m_puzzleEntityId)) return;
  if (Audio::SfxManager* manager = m_sfxManager.Get()) manager->PlaySound(m_sounds);
}

void PuzzleEntitySounds::ReceiveMessage(Puzzle::OnDestroyPuzzleEntityEv) {
  if (!m_stopOnDestroy) return;
  Audio::SfxManager* manager = m_sfxManager.Get();
  if (!manager) return;
  // At a speed of 1.0 volume per second, a sound playing at 0.5 fades out in about half a second.
  for (const Audio::SfxData& sound : m_sounds) manager->StopAudioByName(sound.m_sfxName, true, kStopFadeSpeed);
}

}  // namespace Orvane::PointClick
