// The cell: its records of beam segments, the sliding half-beam pictures and the mover's tap.
#include "orvane/puzzle/types/laser/LaserPathGrid.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/laser/LaserPathMover.h"
#include "orvane/puzzle/types/laser/PuzzleLaserPath.h"
#include "orvane/tween/CTweenMove.h"

namespace Orvane::Puzzle {

namespace {

// A picture whose object has no Graphic keeps its opacity; nothing else is done to it.
void SetOpacity(Engine::RectTransform* picture, float alpha) {
  if (auto* graphic = picture->GetSceneObject()->GetComponent<Engine::Graphic>()) graphic->SetAlpha(alpha);
}

// The picture is moved out by its own width along its side's axis: up and right are positive.
Engine::Vec2 Shifted(const Engine::RectTransform& picture, Direction towards) {
  // The x size is the distance for vertical sides too: a picture 40 wide is moved 40 up for Up and
  // 40 left for Left.
  const float width = picture.GetSize().x;
  return {static_cast<float>(ColStep(towards)) * width, static_cast<float>(-RowStep(towards)) * width};
}

}  // namespace

Engine::RectTransform* LaserPathGrid::GridLaser::Side(Direction side) const {
  switch (side) {
    case Direction::Up: return m_laserUp;
    case Direction::Right: return m_laserRight;
    case Direction::Down: return m_laserDown;
    case Direction::Left: return m_laserLeft;
  }
  return nullptr;
}

// Each per-beam list gets beamCount entries here, and the drawing methods use those sizes to turn
// away a beam index without a record. Running it again empties the records but leaves the pictures
// as they stand.
void LaserPathGrid::Setup(PuzzleLaserPath& processor, int32_t index, int32_t row, int32_t col, float laserMoveTime,
                          size_t beamCount) {
  m_processor = &processor;
  m_index = index;
  m_row = row;
  m_col = col;
  m_laserMoveTime = laserMoveTime;
  m_mover = GetSceneObject()->GetComponentInChildren<LaserPathMover>();

  m_laserFrom.assign(beamCount, {});
  m_laserTo.assign(beamCount, {});
  m_movingLaser.assign(beamCount, {});
  m_indexLaserPath.assign(beamCount, 0);
  // Clearing first drops the chainers of an earlier Setup, which resize alone would keep.
  m_tween.clear();
  m_tween.resize(beamCount);

  m_tweener = Tween::CTweenChainer(Tween::TweenerType::Simultaneous);
  m_tweener.Add(m_tweenObjs);

  m_isLaserMover = m_mover != nullptr;
  if (!m_isLaserMover) return;
  m_mover->Setup(*this);
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  // The listener holds a Ref and asks it at each tap, so it does not depend on the cell still
  // being there.
  Engine::Ref<LaserPathGrid> self(this);
  m_tapHandler.OnTapListeners().push_back([self] {
    if (LaserPathGrid* grid = self.Get()) grid->OnTap();
  });
}

// Without a blocker list the cell is open on every side.
bool LaserPathGrid::IsBlocked(Direction from) const {
  return m_blocker && std::find(m_blocker->begin(), m_blocker->end(), from) != m_blocker->end();
}

bool LaserPathGrid::IsMoverBlocker(Direction from) const { return m_mover && m_mover->IsMoverBlocker(from); }

// The two lists grow together: entry k of m_laserFrom and entry k of m_laserTo make one segment. A
// beam that passes the cell twice has two entries, told apart only by their position.
void LaserPathGrid::AddLaser(size_t beam, DirectionFromTo segment) {
  if (beam >= m_laserFrom.size()) return;
  m_laserFrom[beam].push_back(segment.m_from);
  m_laserTo[beam].push_back(segment.m_to);
}

std::vector<DirectionFromTo> LaserPathGrid::Segments(size_t beam) const {
  std::vector<DirectionFromTo> out;
  if (beam >= m_laserFrom.size()) return out;
  for (size_t k = 0; k < m_laserFrom[beam].size(); ++k) out.emplace_back(m_laserFrom[beam][k], m_laserTo[beam][k]);
  return out;
}

const LaserPathGrid::GridLaser* LaserPathGrid::LasersOf(size_t beam) const {
  return beam < m_gridLasers.size() ? &m_gridLasers[beam] : nullptr;
}

// The beam's count in m_indexLaserPath is also the index of the next segment to draw. With three
// records and a count of 1, record 1 is drawn and the count becomes 2.
void LaserPathGrid::PlayLaserAnim(size_t beam) {
  if (beam >= m_indexLaserPath.size()) return;
  const auto drawn = static_cast<size_t>(m_indexLaserPath[beam]);
  if (drawn >= m_laserFrom[beam].size()) {
    // Nothing left to draw here; let the beam go on rather than stall.
    FinishLaserAnim(beam);
    return;
  }
  const Direction from = m_laserFrom[beam][drawn];
  const Direction to = m_laserTo[beam][drawn];
  // Counted before the tests below, so that a segment passed over without pictures can still be
  // taken back by ClearLaser.
  ++m_indexLaserPath[beam];

  const GridLaser* lasers = LasersOf(beam);
  Engine::RectTransform* entering = lasers ? lasers->Side(from) : nullptr;
  Engine::RectTransform* leaving = lasers ? lasers->Side(to) : nullptr;
  // The mover is asked in its present state, which may differ from the one it had when the segment
  // was recorded. One picture is enough to go on; place skips the one that is null.
  if (from == to || IsMoverBlocker(from) || (!entering && !leaving)) {
    FinishLaserAnim(beam);
    return;
  }

  // The beam flows in from its entering side and out towards its leaving side.
  std::vector<std::shared_ptr<Tween::CTweenMove>> moves;
  m_movingLaser[beam].clear();
  const auto place = [&](Engine::RectTransform* picture, Direction towards) {
    if (!picture) return;
    picture->SetAnchoredPosition(Shifted(*picture, towards));
    SetOpacity(picture, 1.0f);
    m_movingLaser[beam].push_back(picture);
    moves.push_back(std::make_shared<Tween::CTweenMove>(picture->GetSceneObject(), Engine::Vec2(0.0f, 0.0f),
                                                        m_laserMoveTime, Tween::Easing::Linear,
                                                        Tween::TargetType::Rect));
  };
  // The entering picture starts beyond its own side and moves to the centre; the leaving one
  // starts on the opposite side and moves out. A beam that enters by Left and leaves by Right
  // therefore slides rightwards in both halves.
  place(entering, from);
  place(leaving, Opposite(to));

  // m_processor needs no test here: Setup sets it together with the records, and without records
  // the first check has already returned.
  m_tweener.PlayExistingTween({m_processor->m_onLaserOnTween});

  m_tween[beam] = Tween::CTweenChainer();
  Engine::Ref<LaserPathGrid> self(this);
  m_tween[beam].PlayOnly(moves, [self, beam] {
    if (LaserPathGrid* grid = self.Get()) grid->FinishLaserAnim(beam);
  });
}

void LaserPathGrid::FinishLaserAnim(size_t beam) {
  m_movingLaser[beam].clear();
  if (m_processor) m_processor->OnLaserCellDone(beam);
}

// Works back from the newest drawn segment. With a count of 2, the first call removes record 1 and
// the second removes record 0 and plays the off tween. Records still waiting to be drawn are kept
// and move down by one.
void LaserPathGrid::ClearLaser(size_t beam) {
  if (beam >= m_indexLaserPath.size() || m_indexLaserPath[beam] <= 0) return;
  const auto segment = static_cast<size_t>(--m_indexLaserPath[beam]);
  if (segment < m_laserFrom[beam].size()) {
    if (const GridLaser* lasers = LasersOf(beam)) {
      for (Direction side : {m_laserFrom[beam][segment], m_laserTo[beam][segment]}) {
        if (Engine::RectTransform* picture = lasers->Side(side)) {
          SetOpacity(picture, 0.0f);
          picture->SetAnchoredPosition({0.0f, 0.0f});
        }
      }
    }
    m_laserFrom[beam].erase(m_laserFrom[beam].begin() + static_cast<std::ptrdiff_t>(segment));
    m_laserTo[beam].erase(m_laserTo[beam].begin() + static_cast<std::ptrdiff_t>(segment));
  }
  if (m_indexLaserPath[beam] == 0 && m_processor) m_tweener.PlayExistingTween({m_processor->m_onLaserOffTween});
}

void LaserPathGrid::OnTap() {
  if (m_processor) m_processor->OnTap(*this);
}

void LaserPathGrid::UpdateGrid(float dt) {
  if (m_mover) m_mover->UpdateMover(dt);
  for (Tween::CTweenChainer& chainer : m_tween) chainer.Update(dt);
  m_tweener.Update(dt);
}

}  // namespace Orvane::Puzzle
