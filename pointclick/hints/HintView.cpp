// Filling the hint screen and revealing a hint's picture.
#include "pointclick/hints/HintView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "pointclick/hints/HintImage.h"

namespace Orvane::PointClick {

void HintView::SetupHintView() {
  if (m_hintText) m_hintText->SetText("");
  // The lookup is rebuilt from nothing, so a second setup does not report every picture as a
  // duplicate of itself.
  m_hintImages.clear();
  m_toShowHintImage = nullptr;
  if (!m_imageGroup) return;
  for (HintImage* image : m_imageGroup->GetComponents<HintImage>(Engine::Search::All)) {
    image->SetVisible(false);
    // emplace keeps the first picture of an id and refuses later ones. The refused picture was
    // already hidden above, and since it is not in the map no other method here reaches it.
    if (!m_hintImages.emplace(image->GetId(), image).second)
      Engine::Log::Error("HintView: two hint pictures for '" + image->GetId() + "'; " +
                         image->GetSceneObject()->ToString() + " is never shown");
  }
}

HintImage* HintView::GetHintImage(const std::string& hintId) const {
  auto found = m_hintImages.find(hintId);
  return found == m_hintImages.end() ? nullptr : found->second;
}

void HintView::ShowView(const std::string& hintId, const std::string& txt) {
  if (m_hintText) m_hintText->SetText(txt);
  m_toShowHintImage = GetHintImage(hintId);
  SetRevealButton(m_toShowHintImage != nullptr);
  // Also hides a picture the player revealed for an earlier hint, so each showing starts from the
  // same state.
  for (const auto& [id, image] : m_hintImages) image->SetVisible(false);
}

void HintView::OnTapShowImage() {
  if (!m_toShowHintImage) return;
  // The first tap shows the picture and hides the button; a further call while the picture is
  // visible hides it and brings the button back.
  const bool visible = !m_toShowHintImage->Visible();
  m_toShowHintImage->SetVisible(visible);
  SetRevealButton(!visible);
}

void HintView::SetRevealButton(bool active) {
  if (m_showImgBtn) m_showImgBtn->SetActive(active);
}

}  // namespace Orvane::PointClick
