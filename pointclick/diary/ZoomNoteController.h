// The close-up of a found note solution. The close-up is closed as soon as it is asked for: a found
// note goes straight to the diary, and the player is back in the playing view.
#pragma once

#include "pointclick/game/ISubGameController.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"
#include "orvane/core/SpriteData.h"
#include "orvane/tween/CTweenChainer.h"
#include "pointclick/diary/DiaryUnitData.h"

namespace Engine {
class SceneObject;
}
namespace Orvane::UI {
class CScreenManager;
}

namespace Orvane::PointClick {

class InventoryController;

class ZoomNoteController : public Engine::Component, public ISubGameController {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_bgImg", &ZoomNoteController::m_bgImg);
    f.Field("m_solutionImgs", &ZoomNoteController::m_solutionImgs);
    f.Field("m_spriteBgSolution", &ZoomNoteController::m_spriteBgSolution);
    f.Field("m_backButton", &ZoomNoteController::m_backButton);
  }

  Engine::Picture* m_bgImg = nullptr;
  std::vector<Engine::Picture*> m_solutionImgs;
  Core::SpriteData m_spriteBgSolution;
  Engine::SceneObject* m_backButton = nullptr;

  // The screens to return to the playing view with and the inventory that announces the new entry;
  // either may be missing.
  void Setup(UI::CScreenManager* screenManager, InventoryController* inventoryController);
  // Takes the scene's screens and the inventory.
  void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) override;
  void UpdateSubGameController(float dt) override;

  // Closes the close-up at once.
  void Show(const std::string& id, const std::vector<DiaryUnitData>& units);
  // Hides and resets every solution picture (opacity 1), shows the playing view, announces the new
  // entry, and stops and drops the chainer.
  void Hide();

  bool HasChainer() const { return m_chainer != nullptr; }

 protected:
  virtual void ShowPlayingView();
  virtual void AnnounceNewEntry();

 private:
  UI::CScreenManager* m_screenManager = nullptr;
  InventoryController* m_inventoryController = nullptr;
  std::unique_ptr<Tween::CTweenChainer> m_chainer;
};

}  // namespace Orvane::PointClick
