// A game scene for the picking and need-item components: a real inventory over its file, a diary
// with two in-memory sections, a stand-in entity, and puzzleables built in code with a feedback
// observer that journals what the player is told.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventTrigger.h"
#include "engine/platform/Storage.h"
#include "orvane/core/ISceneController.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/IPuzzleEntity.h"
#include "orvane/puzzle/IPuzzleableStateObserver.h"
#include "orvane/puzzle/OnSolvedPuzzleableTaggedEv.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/diary/DiaryController.h"
#include "pointclick/diary/NotePersister.h"
#include "pointclick/diary/ZoomDiaryController.h"
#include "pointclick/diary/ZoomNoteController.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/inventory/InventoryPersister.h"
#include "pointclick/picking/IPCPickingControllers.h"
#include "tests/engine/platform/TempFolder.h"

namespace PickingTest {

using namespace Orvane::PointClick;
using Orvane::Puzzle::PuzzleableData;

// Counts what the puzzleable tells its state observers.
class FeedbackObserver : public Engine::Component, public Orvane::Puzzle::IPuzzleableStateObserver {
 public:
  void SetupStateObserver(Orvane::Core::ISceneStarter&, Orvane::Puzzle::IPuzzleEntity&) override {}
  void OnPuzzleableIncomplete() override {}
  void OnPuzzleableComplete() override {}
  void OnPuzzleableCompleteLoop() override {}
  // The one message that is counted; the other overrides are there because the interface asks for
  // them.
  void OnPuzzleableUnsolved() override { ++unsolved; }
  void OnPuzzleableStartSolved() override {}
  // Answers true at once, so a test can expect HasSolved straight after a tap with this observer
  // attached.
  bool OnPuzzleableSolving() override { return true; }
  void OnPuzzleableDoneSolving() override {}
  void UpdatePuzzleableStateObserver(float) override {}
  int unsolved = 0;
};

// An entity with a record, a busy flag the test sets, and a journal of the tagged solves sent through it.
class TestEntity : public Orvane::Puzzle::IPuzzleEntity,
                   public Orvane::Core::IObserver<Orvane::Puzzle::OnSolvedPuzzleableTaggedEv> {
 public:
  // Registers the entity on its own messenger, so tagged solves sent through it come back to
  // ReceiveMessage. Both live and die together, so the registration needs no removal.
  TestEntity() {
    m_data.m_id = "room";
    m_messenger.AddObserver(this);
  }
  Orvane::Puzzle::PuzzleEntityData& PuzEntityData() override { return m_data; }
  bool IsBusy() const override { return m_busy; }
  void AddPuzzleEntityObserver(Orvane::Core::IObserver<>* observer) override { m_messenger.AddObserver(observer); }
  void ReceiveMessage(Orvane::Puzzle::OnSolvedPuzzleableTaggedEv ev) override {
    // One line per solve: puzzle "room", puzzleable "shelf" and tag "t" give "room/shelf/t".
    tagged.push_back(ev.PuzzleId + "/" + ev.PuzzleableId + "/" + ev.Tag);
  }

  Orvane::Puzzle::PuzzleEntityData m_data;
  // IsBusy returns it as it is now, so a test can flip it between two ticks or taps without a new
  // Init.
  bool m_busy = false;
  std::vector<std::string> tagged;

 protected:
  void BeforePuzzleEntityBroadcast() override {}
  // The same messenger that AddPuzzleEntityObserver fills, so observers added there hear what is
  // sent through here.
  Orvane::Core::CMessenger& PuzzleEntityMessenger() override { return m_messenger; }

 private:
  Orvane::Core::CMessenger m_messenger;
};

// The close-ups, recording what they were asked to show; closing returns at once.
class TestZoomNote : public ZoomNoteController {
 public:
  // Grows by one entry per announcement, so comparing it with a one-element list also proves that
  // nothing was announced twice.
  std::vector<std::string> announced;
 protected:
  // Left empty so that the close-up works without a playing view in the scene.
  void ShowPlayingView() override {}
  void AnnounceNewEntry() override { announced.push_back("note"); }
};
// Keeps a journal of its own, so a test can show that a page went to this close-up and left the
// note one silent.
class TestZoomDiary : public ZoomDiaryController {
 public:
  std::vector<std::string> announced;
 protected:
  void ShowPlayingView() override {}
  void AnnounceNewEntry() override { announced.push_back("diary"); }
};

// The scene's main controller as the components see it.
class TestScene : public Orvane::Core::ISceneController, public IPCPickingControllers {
 public:
  void InitSceneController(Orvane::Core::ISceneStarter&) override {}
  void StartSceneController(Orvane::Core::ISceneStarter&) override {}
  void UpdateSceneController(float) override {}
  InventoryController* GetInventoryController() override { return inventory; }
  DiaryController* GetDiaryController() override { return diary; }
  ZoomNoteController* GetZoomNoteController() override { return zoomNote; }
  ZoomDiaryController* GetZoomDiaryController() override { return zoomDiary; }
  // May return null: a test clears the pointer to get a scene without a solution record.
  IDiaryPersister* GetNoteSolutionPersister() override { return solutions; }

  // None of these pointers is owned. They are null until PickingScene fills them from components
  // that belong to its world.
  InventoryController* inventory = nullptr;
  DiaryController* diary = nullptr;
  ZoomNoteController* zoomNote = nullptr;
  ZoomDiaryController* zoomDiary = nullptr;
  IDiaryPersister* solutions = nullptr;
};

// Offers a single controller, so lookups through the starter can find nothing but the test's
// scene.
class TestStarter : public Orvane::Core::ISceneStarter {
 public:
  // Keeps the bare pointer, so the scene must outlive the starter.
  explicit TestStarter(Orvane::Core::ISceneController* scene) : m_scene(scene) {}
  Orvane::Core::OrvaneEngine* Engine() const override { return nullptr; }

 protected:
  size_t ControllerCount() const override { return 1; }
  // The index is ignored, which fits a count of 1.
  Orvane::Core::ISceneController* ControllerAt(size_t) const override { return m_scene; }

 private:
  Orvane::Core::ISceneController* m_scene;
};

// Member order matters. The storage is built on the temp folder and the starter on the scene, so
// each follows what it uses; destruction runs backwards, so the world goes before the storage it
// points to.
struct PickingScene : ::testing::Test {
  TempFolder temp;
  Engine::Storage storage{temp / "data"};
  Engine::LogCapture log;
  Engine::World world;
  TestEntity entity;
  TestScene scene;
  TestStarter starter{&scene};
  InventoryController* inventory = nullptr;
  DiaryController* diary = nullptr;
  NotePersister* diaryNotes = nullptr;
  NotePersister* solutionNotes = nullptr;
  TestZoomNote* zoomNote = nullptr;
  TestZoomDiary* zoomDiary = nullptr;
  std::deque<PuzzleableData> records;  // stable addresses for the bound records

  PickingScene() {
    // The engine instance is shared by the whole process, so whatever an earlier test left there
    // is dropped first.
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    // Set before any persister is initialised, so that the inventory has a place for its file.
    world.GetServices().storage = &storage;
    Engine::SceneObject* root = world.CreateObject("GamePersisters");
    auto* persisters = root->AddComponent<Orvane::Serialization::GamePersisters>();
    auto* persister = root->AddComponent<InventoryPersister>();
    // Comes after the InventoryPersister has been added to the same object, and before the
    // controller is started on that persister.
    persisters->InitPersisters();
    inventory = world.CreateObject("Inventory")->AddComponent<InventoryController>();
    inventory->Start(persister, nullptr, nullptr, nullptr);
    Engine::SceneObject* notes = world.CreateObject("Notes");
    // Two components of one type share this object, so a lookup by type could not tell them apart;
    // the tests use the two pointers. The first holds diary pages, the second solutions, in the
    // order diary->Start takes them.
    diaryNotes = notes->AddComponent<NotePersister>();
    solutionNotes = notes->AddComponent<NotePersister>();
    diary = world.CreateObject("Diary")->AddComponent<DiaryController>();
    diary->Start(diaryNotes, solutionNotes, nullptr, nullptr);
    zoomNote = world.CreateObject("ZoomNote")->AddComponent<TestZoomNote>();
    zoomDiary = world.CreateObject("ZoomDiary")->AddComponent<TestZoomDiary>();
    // From here on the components reach, through the starter and the scene, the same objects the
    // tests inspect.
    scene.inventory = inventory;
    scene.diary = diary;
    scene.zoomNote = zoomNote;
    scene.zoomDiary = zoomDiary;
    scene.solutions = solutionNotes;
  }
  ~PickingScene() override {
    // Runs while the entity, starter, scene and records are still alive, as members are destroyed
    // after this body. Components can therefore still use them while they are torn down.
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
  }

  // An object with a puzzleable over a fresh record, the component T and `observers` feedback observers;
  // not yet initialised, so the test can author T first.
  template <class T>
  T* Make(const std::string& id, int observers = 1, PuzzleableData record = {}) {
    Engine::SceneObject* obj = world.CreateObject(id);
    auto* puzzleable = obj->AddComponent<Orvane::Puzzle::Puzzleable>();
    // Overrides the id of the record passed in, so a caller sets just the other fields, such as
    // the solved flag.
    record.m_id = id;
    records.push_back(record);
    // Binds the element in the deque, not the parameter, which ends with this call. A deque keeps
    // references to its elements valid on push_back, so earlier puzzleables stay bound when more
    // are made; a vector could move them.
    puzzleable->SetPuzzleData(records.back());
    T* component = obj->AddComponent<T>();
    for (int i = 0; i < observers; ++i) obj->AddComponent<FeedbackObserver>();
    return component;
  }
  // Binds `record` afresh and initialises, as building the entity for a scene does.
  void Init(Engine::Component* component) { Puzzle(component)->Init(starter, entity); }

  // Works for components whose object came from Make; other objects have no Puzzleable, and Init,
  // Record and Tick use the result without a null check.
  static Orvane::Puzzle::Puzzleable* Puzzle(Engine::Component* c) {
    return c->GetSceneObject()->GetComponent<Orvane::Puzzle::Puzzleable>();
  }
  static PuzzleableData& Record(Engine::Component* c) { return Puzzle(c)->PuzzleData(); }
  // Adds up all feedback observers of the object: one message told to two of them counts as 2.
  static int Unsolved(Engine::Component* c) {
    int n = 0;
    for (auto* o : c->GetSceneObject()->GetComponents<FeedbackObserver>()) n += o->unsolved;
    return n;
  }
  // Updates this one puzzleable, not the world, so other objects stand still. Tick(c, 0.05f, 5) is
  // five updates, 0.25 s in all.
  void Tick(Engine::Component* c, float dt = 0.05f, int frames = 1) {
    for (int i = 0; i < frames; ++i) Puzzle(c)->UpdatePuzzleable(dt);
  }
  // Clicks the trigger directly, without a pointer position or hit test, so overlapping objects
  // play no part. A failed ASSERT returns from Tap alone; the test itself goes on.
  static void Tap(Engine::Component* c) {
    auto* trigger = c->GetSceneObject()->GetComponent<Engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr) << "the object takes no taps";
    trigger->OnPointerClick(Engine::PointerEventData{});
  }

  void Hold(const std::vector<std::string>& ids) {
    std::vector<InventoryUnitData> items;
    for (const auto& id : ids) items.emplace_back(id);
    // The false says the items are not new ones, as for items restored from a save.
    ASSERT_TRUE(inventory->AddInventories(items, false));
  }
  // Keeps the inventory's own order and any duplicates, so comparing with a list checks order and
  // count as well.
  std::vector<std::string> HeldIds() const {
    std::vector<std::string> ids;
    for (const auto& item : inventory->Inventories()) ids.push_back(item.m_inventoryId);
    return ids;
  }
  using Ids = std::vector<std::string>;
};

}  // namespace PickingTest
