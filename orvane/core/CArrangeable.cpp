// Slot exchanges and glides of a row of arrangeable units.
#include "orvane/core/CArrangeable.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "orvane/core/MathExtensions.h"

namespace Orvane::Core {

namespace {

// A unit without a transform has no width, so it takes no room in the row.
float WidthOf(const IArrangeable& unit) {
  const Engine::RectTransform* rt = unit.GetArrangeTransform();
  return rt ? rt->GetSize().x : 0.0f;
}

float XOf(const IArrangeable& unit) {
  const Engine::RectTransform* rt = unit.GetArrangeTransform();
  return rt ? rt->GetAnchoredPosition().x : 0.0f;
}

}  // namespace

// Nulls are dropped here, which lets the other methods use each unit unchecked. The left end is
// fixed once, from the first unit: at x 50 and 100 wide it gives 0.
CArrangeable::CArrangeable(std::vector<IArrangeable*> units) {
  for (IArrangeable* unit : units)
    if (unit) m_arrangeUnits.push_back(unit);
  if (!m_arrangeUnits.empty())
    if (const Engine::RectTransform* first = m_arrangeUnits.front()->GetArrangeTransform())
      m_anchorPos = first->GetAnchoredPosition() - Engine::Vec2{first->GetSize().x * 0.5f, 0.0f};
}

IArrangeable* CArrangeable::UnitAt(int slot) const {
  for (IArrangeable* unit : m_arrangeUnits)
    if (unit->GetArrangeIndex() == slot) return unit;
  return nullptr;
}

void CArrangeable::SortUnits() {
  std::stable_sort(m_arrangeUnits.begin(), m_arrangeUnits.end(), [](const IArrangeable* a, const IArrangeable* b) {
    return a->GetArrangeIndex() < b->GetArrangeIndex();
  });
}

// Walks the list by position, so it must be sorted by ArrangeIndex. With a left end of 0 and
// widths 100, 60 and 40, slot 1 rests at 100 + 30 = 130.
Engine::Vec2 CArrangeable::GetToPos(int idx) const {
  const int count = static_cast<int>(m_arrangeUnits.size());
  if (idx < 0 || idx >= count) return m_anchorPos;
  float x = m_anchorPos.x;
  for (int i = 0; i < idx; ++i) x += WidthOf(*m_arrangeUnits[static_cast<size_t>(i)]);
  x += WidthOf(*m_arrangeUnits[static_cast<size_t>(idx)]) * 0.5f;
  return {x, m_anchorPos.y};
}

void CArrangeable::OnArrangeStart(IArrangeable& unit) {
  const int i = unit.GetArrangeIndex();
  const int count = static_cast<int>(m_arrangeUnits.size());
  const float x = XOf(unit);

  struct Neighbour {
    int slot;
    bool isRight;
  };
  Neighbour neighbours[2];
  int n = 0;
  if (i > 0) neighbours[n++] = {i - 1, false};
  if (i + 1 < count) neighbours[n++] = {i + 1, true};

  for (int k = 0; k < n; ++k) {
    IArrangeable* other = UnitAt(neighbours[k].slot);
    // A neighbour still gliding is left out: it has not reached its slot yet, and comparing with
    // its passing position could swap the two again.
    if (!other || other == &unit || other->GetIsArranging()) continue;
    const bool passed = neighbours[k].isRight ? x > XOf(*other) : x < XOf(*other);
    if (!passed) continue;
    const int otherIndex = other->GetArrangeIndex();
    other->SetArrangeIndex(unit.GetArrangeIndex());
    unit.SetArrangeIndex(otherIndex);
    // Only the neighbour starts to glide; the dragged unit waits for OnArrangeEnd.
    other->SetIsArranging(true);
  }
  // GetToPos adds up widths in list order, so the list has to follow the new indices.
  SortUnits();
}

void CArrangeable::OnArrangeEnd(IArrangeable& unit) { unit.SetIsArranging(true); }

void CArrangeable::UpdateArrangeable(float dt) {
  for (IArrangeable* unit : m_arrangeUnits) {
    if (!unit->GetIsArranging()) continue;
    const float delta = unit->GetDeltaArrange() + 2.0f * dt;
    unit->SetDeltaArrange(delta);
    if (delta < 1.0f) {
      Engine::RectTransform* rt = unit->GetArrangeTransform();
      if (!rt) continue;
      const Engine::Vec2 from = rt->GetAnchoredPosition();
      const Engine::Vec2 to = GetToPos(unit->GetArrangeIndex());
      const float t = MathExtensions::Clamp(delta, 0.0f, 1.0f);
      // Each step starts from the current position, not from where the glide began, so the motion
      // eases out. With dt 0.125, t is 0.25, 0.5 and 0.75, which leaves 0.75 * 0.5 * 0.25, about
      // 9% of the way, when the fourth frame ends the glide.
      rt->SetAnchoredPosition(from + (to - from) * t);
    } else {
      // No final jump: the unit rests within a small remainder of its point.
      unit->SetIsArranging(false);
      unit->SetDeltaArrange(0.0f);
    }
  }
}

}  // namespace Orvane::Core
