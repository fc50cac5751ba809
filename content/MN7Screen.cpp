/*
 * Scales the content vertically by the ratio of two heights, with x held at 1.
 */
#include "content/MN7Screen.h"

namespace Quenby::Brackmere {

void MN7Screen::Fit(Engine::Vec2 screenSize) {
  const float height = m_content->GetSize().y;
  // Content 600 high on a 720 high area gets 1.2; the check avoids dividing by zero.
  if (height > 0.0f) m_content->SetLocalScale({1.0f, screenSize.y / height});
}

}  // namespace Quenby::Brackmere
