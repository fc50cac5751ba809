// An object that needs several items, used in any order; each item plays its own tweens and sounds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/ui/CGestureHandler.h"
#include "pointclick/inventory/ExceptionalNeedInventory.h"

namespace Engine {
class SceneObject;
}
namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::PointClick {

class InventoryController;

class PCNeedUnorderedInventory : public Engine::Component,
                                 public Puzzle::IPuzzleableVariant,
                                 public Puzzle::IPuzzleableSolveCondition {
 public:
  // One item the object needs, and what receiving it shows.
  struct Model {
    std::string InventoryId;
    std::vector<Engine::SceneObject*> TweenObjs;
    std::string SolvedTwId = "onsolve";
    std::string CompleteTwId = "oncomplete";
    std::vector<Audio::SfxData> SolvedSound;

    template <class F>
    static void Describe(F& f) {
      f.Field("InventoryId", &Model::InventoryId);
      f.Field("TweenObjs", &Model::TweenObjs);
      f.Field("SolvedTwId", &Model::SolvedTwId);
      f.Field("CompleteTwId", &Model::CompleteTwId);
      f.Field("SolvedSound", &Model::SolvedSound);
    }
  };

  template <class F>
  static void Describe(F& f) {
    f.Field("Inventories", &PCNeedUnorderedInventory::Inventories);
    f.Field("ExceptionalInventories", &PCNeedUnorderedInventory::ExceptionalInventories);
  }

  std::vector<Model> Inventories;
  std::vector<ExceptionalNeedInventory> ExceptionalInventories;

  void StartVariant(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;
  bool HasSolved() const override { return m_hasSolved; }
  // Tags every model not yet tagged (each id once, however often it runs) and shows the end state.
  void ForceSolve() override;

  void OnTap();
  bool IsAnimating() const { return m_animating; }

 private:
  // The first model not yet received whose id equals `id` ignoring case and surrounding blanks.
  Model* FindOpenModel(const std::string& id);
  void OnModelSolved(size_t index);
  void CheckCompletion();
  // Every model's id is among the tags.
  bool AllReceived() const;
  void ReplayCompleted();
  void SetAnimating(bool animating);

  Puzzle::IPuzzleableCore* m_puzzleable = nullptr;
  InventoryController* m_inventory = nullptr;
  Audio::SfxManager* m_sfxManager = nullptr;
  UI::CGestureHandler m_gesture;
  std::vector<std::unique_ptr<Tween::CTweenChainer>> m_chainers;  // one per model, in model order
  bool m_animating = false;
  bool m_hasSolved = false;
};

}  // namespace Orvane::PointClick
