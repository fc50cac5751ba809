// One cell of the laser board: its blocked sides, its mover (if any), the half-beam pictures of
// each beam, and the drawing of the beam segments that pass through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/laser/Direction.h"
#include "orvane/puzzle/types/laser/DirectionFromTo.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/ui/CGestureHandler.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Orvane::Puzzle {

class LaserPathMover;
class PuzzleLaserPath;

class LaserPathGrid : public Engine::Component {
 public:
  // The cell's four half-beam pictures for one beam, each covering the path from the cell's centre
  // to that side when at rest at (0, 0).
  struct GridLaser {
    Engine::RectTransform* m_laserUp = nullptr;
    Engine::RectTransform* m_laserRight = nullptr;
    Engine::RectTransform* m_laserDown = nullptr;
    Engine::RectTransform* m_laserLeft = nullptr;

    // Null for a side that is not one of the four, or a picture that is not there.
    Engine::RectTransform* Side(Direction side) const;

    template <class F>
    static void Describe(F& f) {
      f.Field("m_laserUp", &GridLaser::m_laserUp);
      f.Field("m_laserRight", &GridLaser::m_laserRight);
      f.Field("m_laserDown", &GridLaser::m_laserDown);
      f.Field("m_laserLeft", &GridLaser::m_laserLeft);
    }
  };

  // Authored.
  std::vector<GridLaser> m_gridLasers;            // by beam index
  std::optional<std::vector<Direction>> m_blocker;  // sides by which no beam may enter
  std::vector<Engine::SceneObject*> m_tweenObjs;  // objects whose tweens the cell plays

  template <class F>
  static void Describe(F& f) {
    f.Field("m_gridLasers", &LaserPathGrid::m_gridLasers);
    f.Field("m_blocker", &LaserPathGrid::m_blocker);
    f.Field("m_tweenObjs", &LaserPathGrid::m_tweenObjs);
  }

  // Called by the puzzle at its start: the cell's place, an empty record per beam, its chainer;
  // a cell with a mover sets the mover up and becomes tappable.
  void Setup(PuzzleLaserPath& processor, int32_t index, int32_t row, int32_t col, float laserMoveTime,
             size_t beamCount);

  bool IsBlocked(Direction from) const;
  // False without a mover.
  bool IsMoverBlocker(Direction from) const;

  // Records a segment of the beam, after those recorded before.
  void AddLaser(size_t beam, DirectionFromTo segment);
  // Draws the beam's next recorded segment: its two half-beam pictures slide in over the move
  // time, then the puzzle is told to go on with the beam. A segment that enters and leaves by the
  // same side, or that the mover refuses, is not drawn and the puzzle goes on at once.
  void PlayLaserAnim(size_t beam);
  // Takes back the beam's last drawn segment: its pictures are hidden and its record removed; when
  // no drawn segment of the beam is left here, the cell plays its laser-off tween.
  void ClearLaser(size_t beam);
  // The tap action of a mover cell.
  void OnTap();
  // Ticks the mover's chainer, each beam's drawing and the cell's own chainer.
  void UpdateGrid(float dt);

  int32_t Index() const { return m_index; }
  int32_t Row() const { return m_row; }
  int32_t Col() const { return m_col; }
  bool IsLaserMover() const { return m_isLaserMover; }
  LaserPathMover* Mover() const { return m_mover; }
  // The beam's recorded segments here, in path order; empty for a beam without any.
  std::vector<DirectionFromTo> Segments(size_t beam) const;
  // How many of them have been drawn (or passed over as not drawn).
  int32_t DrawnCount(size_t beam) const { return beam < m_indexLaserPath.size() ? m_indexLaserPath[beam] : 0; }
  bool IsDrawing(size_t beam) const { return beam < m_tween.size() && m_tween[beam].IsPlaying(); }

 private:
  // Step 6 of a drawing: forgets the placed pictures and lets the puzzle go on with the beam.
  void FinishLaserAnim(size_t beam);
  // The beam's pictures here; null when the cell has none for that beam.
  const GridLaser* LasersOf(size_t beam) const;

  int32_t m_index = 0;
  int32_t m_row = 0;
  int32_t m_col = 0;
  bool m_isLaserMover = false;
  std::vector<std::vector<Direction>> m_laserFrom;
  std::vector<std::vector<Direction>> m_laserTo;
  std::vector<std::vector<Engine::RectTransform*>> m_movingLaser;
  PuzzleLaserPath* m_processor = nullptr;
  LaserPathMover* m_mover = nullptr;
  UI::CGestureHandler m_tapHandler;
  Tween::CTweenChainer m_tweener;
  std::vector<Tween::CTweenChainer> m_tween;
  std::vector<int32_t> m_indexLaserPath;
  float m_laserMoveTime = 0.0f;
};

}  // namespace Orvane::Puzzle
