// Showing and hiding a diary unit, loading its picture only while it is shown.
#include "pointclick/diary/DiaryUnit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::PointClick {

void DiaryUnit::SetupUnit(const std::string& pageId) {
  m_pageId = pageId;
  GetSceneObject()->SetActive(false);
}

void DiaryUnit::Show(bool flag) {
  if (m_loadFromResources) {
    Engine::Resources* resources = GetWorld() ? GetWorld()->GetServices().resources : nullptr;
    Engine::Picture* picture = GetPicture();
    if (flag) {
      if (picture && resources) picture->SetSprite(resources->Load<Engine::Sprite>(m_dirName + "/" + m_id));
    } else {
      // The pictures of a full book are large: hold one only while its unit is on screen.
      if (picture) picture->SetSprite(nullptr);
      if (resources) resources->ReleaseUnused();
    }
  }
  GetSceneObject()->SetActive(flag);
}

Engine::Vec2 DiaryUnit::GetAnchoredPosition() const {
  Engine::RectTransform* rect = GetSceneObject()->GetRect();
  return rect ? rect->GetAnchoredPosition() : Engine::Vec2{0.0f, 0.0f};
}

Engine::Picture* DiaryUnit::GetPicture() const { return GetSceneObject()->GetComponent<Engine::Picture>(); }

std::shared_ptr<Engine::Sprite> DiaryUnit::GetSprite() const {
  Engine::Picture* picture = GetPicture();
  return picture ? picture->GetSprite() : nullptr;
}

}  // namespace Orvane::PointClick
