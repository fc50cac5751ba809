// The story hint screen's content: the hint's text and, for a hint that has one, a button that
// reveals its picture.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"


namespace Orvane::PointClick {

class HintImage;

class HintView : public Engine::Component {
 public:
  // Id of the tween a hint picture may carry for its appearance.
  static inline const std::string HintImageShowTweenId = "onshowhint";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_hintText", &HintView::m_hintText);
    f.Field("m_imageGroup", &HintView::m_imageGroup);
    f.Field("m_showImgBtn", &HintView::m_showImgBtn);
  }

  Engine::Label* m_hintText = nullptr;
  // Holds the HintImage of every hint that has a picture.
  Engine::SceneObject* m_imageGroup = nullptr;
  // The reveal button's object.
  Engine::SceneObject* m_showImgBtn = nullptr;

  // Clears the text and hides and registers every picture below the image group, inactive ones
  // too. A second picture for the same hint is an authoring error: it is logged and left hidden.
  void SetupHintView();
  // Shows the text; the reveal button is offered exactly when the hint has a picture, and every
  // picture starts hidden.
  void ShowView(const std::string& hintId, const std::string& txt);
  // Bound to the reveal button: toggles the shown hint's picture; the button stays only while the
  // picture is hidden.
  void OnTapShowImage();

  // The picture of the hint shown; null when it has none.
  HintImage* ToShowHintImage() const { return m_toShowHintImage; }
  // The picture registered for a hint; null when none is.
  HintImage* GetHintImage(const std::string& hintId) const;

 private:
  void SetRevealButton(bool active);

  std::map<std::string, HintImage*> m_hintImages;
  HintImage* m_toShowHintImage = nullptr;
};

}  // namespace Orvane::PointClick
