// The drag-and-drop puzzle: building the board from its pieces and answering their drops.
#include "orvane/puzzle/types/dragdrop/PuzzleDragDrop.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxData.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/dragdrop/DragDropRules.h"
#include "orvane/puzzle/types/dragdrop/DragDropUnit.h"

namespace Orvane::Puzzle {

void PuzzleDragDrop::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_dragDropUnits.clear();
  m_board = DragDropBoard();
  if (!puzzleable.CanPlay()) return;

  Audio::SfxManager* sfx = nullptr;
  if (Core::OrvaneEngine* engine = sceneStarter.Engine())
    if (auto* audio = engine->GetSystem<Audio::AudioSystem>()) sfx = audio->GetManager<Audio::SfxManager>();
  m_sfxManager.Reset(sfx);

  m_dragDropUnits = GetSceneObject()->GetComponents<DragDropUnit>(Engine::Search::All);
  m_inert = m_dragDropUnits.empty();
  if (m_inert)
    Engine::Log::Error("PuzzleDragDrop: " + GetSceneObject()->GetPath() + ": no DragDropUnit below; the puzzle does not play");
  for (DragDropUnit* unit : m_dragDropUnits) {
    if (unit->m_correctPositions.empty()) {
      Engine::Log::Error("PuzzleDragDrop: " + GetSceneObject()->GetPath() + ": the piece " +
                         unit->GetSceneObject()->GetPath() + " has no m_correctPositions; the puzzle does not play");
      m_inert = true;
    }
    m_board.m_pieces.push_back({unit->m_correctPositions, std::nullopt});
  }
  if (m_inert) return;
  for (size_t i = 0; i < m_dragDropUnits.size(); ++i) m_dragDropUnits[i]->Setup(*this, static_cast<int32_t>(i));
}

void PuzzleDragDrop::UpdateVariant(float dt) {
  if (m_inert) return;
  for (DragDropUnit* unit : m_dragDropUnits) unit->UpdateUnit(dt);
}

PuzzleDragDrop::DropAnswer PuzzleDragDrop::Drop(int32_t piece, Engine::Vec2 dropped) {
  if (m_inert || !m_puzzleable || !m_puzzleable->CanPlay()) return {};
  if (!m_dropSound.empty())
    if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(Audio::SfxData(m_dropSound));
  const RulesOutcome<DragDropBoard> out = DragDropRules().ApplyTo(m_board, {piece, dropped});
  if (!out.next) return {true, std::nullopt};
  m_board = *out.next;
  const DragDropBoard::Piece& placed = m_board.m_pieces[static_cast<size_t>(piece)];
  return {true, placed.m_places[static_cast<size_t>(*placed.m_placedAt)]};
}

}  // namespace Orvane::Puzzle
