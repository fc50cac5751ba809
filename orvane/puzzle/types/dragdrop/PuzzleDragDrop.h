// The drag-and-drop puzzle: pieces dragged onto places of their own; a drop near one lands there
// and stays, any other drop glides back. The rules live in a DragDropBoard; this component builds
// it from the pieces below and answers their drops.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/dragdrop/DragDropBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class DragDropUnit;
class IPuzzleableCore;

class PuzzleDragDrop : public Engine::Component, public IPuzzleableVariant {
 public:
  // Authored: the sound of a drop while the puzzle plays.
  Audio::SfxData m_dropSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_dropSound", &PuzzleDragDrop::m_dropSound);
  }

  // Sets up every DragDropUnit below (inactive ones included), unless the puzzleable cannot be
  // played now (a solved record): then no piece is draggable. A piece without places is logged
  // and the puzzle stays inert.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;

  // A piece let go at `dropped`: none when the puzzle cannot be played now (the piece stays where
  // it is); otherwise the drop sound and the rules' answer, the place it lands on or none.
  struct DropAnswer {
    bool played = false;
    std::optional<Engine::Vec2> place;
  };
  DropAnswer Drop(int32_t piece, Engine::Vec2 dropped);

  // The board as the pieces below `puzzle` author it, none placed; none, with why, when there are
  // no pieces or a piece has no places.
  static std::optional<DragDropBoard> ReadBoard(const PuzzleDragDrop& puzzle, std::string& error);

  const DragDropBoard& Board() const { return m_board; }
  bool IsInert() const { return m_inert; }
  const std::vector<DragDropUnit*>& Units() const { return m_dragDropUnits; }

 private:
  std::vector<DragDropUnit*> m_dragDropUnits;
  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  DragDropBoard m_board;
  bool m_inert = false;
};

}  // namespace Orvane::Puzzle
