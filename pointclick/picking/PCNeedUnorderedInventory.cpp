// Using the items of an object that needs several, in any order.
#include "pointclick/picking/PCNeedUnorderedInventory.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleEntity.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/OnSolvedPuzzleableTaggedEv.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/picking/IPCPickingControllers.h"

namespace Orvane::PointClick {
namespace {

// Item ids are compared ignoring letter case and surrounding blanks, by this one rule, both to find
// the model an item is for and to use the item up.
std::string Normalised(const std::string& id) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto begin = std::find_if_not(id.begin(), id.end(), blank);
  auto end = std::find_if_not(id.rbegin(), std::string::const_reverse_iterator(begin), blank).base();
  std::string out(begin, end);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

void PCNeedUnorderedInventory::StartVariant(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  if (auto* controllers = IPCPickingControllers::Find(sceneStarter)) m_inventory = controllers->GetInventoryController();
  m_sfxManager = Audio::FetchSfxManager(sceneStarter);
  if (!m_sfxManager && m_inventory) m_sfxManager = m_inventory->GetSfxManager();

  m_gesture = UI::CGestureHandler(GetSceneObject());
  m_gesture.SetTappable();
  m_gesture.OnTapListeners().push_back([this] { OnTap(); });

  m_chainers.clear();
  for (const Model& model : Inventories) {
    auto chainer = std::make_unique<Tween::CTweenChainer>(Tween::TweenerType::Simultaneous);
    chainer->Add(model.TweenObjs);
    m_chainers.push_back(std::move(chainer));
  }
  ReplayCompleted();
  if (puzzleable.PuzzleData().m_hasSolved) {
    GetSceneObject()->SetActive(false);
  } else if (AllReceived()) {
    // Saved while the last item's piece still moved: every item is in, so the object is solved
    // now rather than waiting for an item the inventory no longer holds.
    m_hasSolved = true;
    GetSceneObject()->SetActive(false);
  }
}

void PCNeedUnorderedInventory::UpdateVariant(float dt) {
  for (auto& chainer : m_chainers) chainer->Update(dt);
}

PCNeedUnorderedInventory::Model* PCNeedUnorderedInventory::FindOpenModel(const std::string& id) {
  const std::string wanted = Normalised(id);
  for (Model& model : Inventories)
    if (Normalised(model.InventoryId) == wanted && !m_puzzleable->PuzzleData().HasTag(model.InventoryId)) return &model;
  return nullptr;
}

void PCNeedUnorderedInventory::OnTap() {
  if (!m_puzzleable || !m_puzzleable->CanPlay() || m_animating) return;
  const std::string selected = m_inventory ? m_inventory->SelectedInventory() : std::string();
  Model* model = selected.empty() ? nullptr : FindOpenModel(selected);
  if (!model) {
    // An item no open model takes is a wrong item like any other: its own notice, or a general one
    // (matching it against nothing uses nothing up). The failed attempt goes first, so a remark of
    // the object's own on it is the caption that shows.
    m_puzzleable->BroadcastUnsolved();
    if (!selected.empty()) m_inventory->MatchSelectedInventory({}, ExceptionalInventories, false);
    return;
  }
  // The model was found by the one comparison; the item used up is the one selected, under its own
  // id, and the tag is the model's, which completion and the rebuilt state look for.
  if (m_inventory->MatchSelectedInventory({selected}, ExceptionalInventories, false).empty()) return;
  OnModelSolved(static_cast<size_t>(model - Inventories.data()));
}

void PCNeedUnorderedInventory::OnModelSolved(size_t index) {
  Model& model = Inventories[index];
  const std::string matched = model.InventoryId;
  m_puzzleable->PuzzleData().tags.push_back(matched);
  if (m_sfxManager) m_sfxManager->PlaySound(model.SolvedSound);
  if (model.SolvedTwId.empty()) {
    CheckCompletion();
  } else {
    SetAnimating(true);
    // Without a tween of that id nothing would ever call back: finish at once instead of staying busy.
    if (!m_chainers[index]->PlayExistingTween({model.SolvedTwId}, [this] { CheckCompletion(); })) CheckCompletion();
  }
  if (Puzzle::IPuzzleEntity* entity = m_puzzleable->PuzzleEntity())
    entity->BroadcastPuzzleEntityEvent(
        Puzzle::OnSolvedPuzzleableTaggedEv(entity->PuzEntityData().m_id, m_puzzleable->PuzzleData().m_id, matched));
}

void PCNeedUnorderedInventory::CheckCompletion() {
  SetAnimating(false);
  if (AllReceived()) {
    m_hasSolved = true;
    GetSceneObject()->SetActive(false);
  }
}

bool PCNeedUnorderedInventory::AllReceived() const {
  const Puzzle::PuzzleableData& data = m_puzzleable->PuzzleData();
  return std::all_of(Inventories.begin(), Inventories.end(),
                     [&](const Model& model) { return data.HasTag(model.InventoryId); });
}

void PCNeedUnorderedInventory::ForceSolve() {
  if (m_puzzleable) {
    Puzzle::PuzzleableData& data = m_puzzleable->PuzzleData();
    for (const Model& model : Inventories)
      if (!data.HasTag(model.InventoryId)) data.tags.push_back(model.InventoryId);
    ReplayCompleted();
  }
  m_hasSolved = true;
}

void PCNeedUnorderedInventory::ReplayCompleted() {
  if (!m_puzzleable) return;
  for (const std::string& tag : m_puzzleable->PuzzleData().tags) {
    for (size_t i = 0; i < Inventories.size() && i < m_chainers.size(); ++i) {
      if (Inventories[i].InventoryId != tag) continue;
      if (m_chainers[i]->PlayExistingTween({Inventories[i].CompleteTwId})) m_chainers[i]->FastForward();
      break;
    }
  }
}

void PCNeedUnorderedInventory::SetAnimating(bool animating) {
  m_animating = animating;
  if (m_puzzleable) m_puzzleable->SetIsBusy(animating);
}

}  // namespace Orvane::PointClick
