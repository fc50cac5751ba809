// Test doubles for the puzzle framework: a journal that every fake writes its calls to (so one list
// shows the order of calls across components), fake variants, conditions, observers and listeners
// that templates can name, a fake entity and scene starter, and a world with a content folder built
// from tests/fixtures/puzzle plus the authored alert window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/content/MethodRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventTrigger.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "orvane/audio/AudioComponents.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/ISceneController.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocaleComponents.h"
#include "orvane/puzzle/DidShowPuzzleEntityEv.h"
#include "orvane/puzzle/IPuzzleEntity.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/puzzle/IPuzzleHintPresenter.h"
#include "orvane/puzzle/IPuzzleHintSource.h"
#include "orvane/puzzle/IPuzzleablePlayCondition.h"
#include "orvane/puzzle/IPuzzleablePreSolveCondition.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableStateObserver.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/OnDestroyPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleableEv.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleableTaggedEv.h"
#include "orvane/puzzle/OnSolvedPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedPuzzleableEv.h"
#include "orvane/puzzle/OnSolvedPuzzleableTaggedEv.h"
#include "orvane/puzzle/PuzzleComponents.h"
#include "orvane/puzzle/StartPuzzleEntityEv.h"
#include "orvane/puzzle/SwitchPuzzleEntityEv.h"
#include "orvane/puzzle/WillShowPuzzleEntityEv.h"
#include "orvane/tween/TweenComponents.h"
#include "orvane/ui/UiComponents.h"
#include "tests/engine/audio/WavFixture.h"

namespace PuzzleTest {

using namespace Orvane::Puzzle;
using Orvane::Core::ISceneStarter;

// Every call the fakes see, as "name.Call", in the order they came.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}
inline void Note(const std::string& name, const std::string& call) { Journal().push_back(name + "." + call); }
// The journal entries that start with a prefix ("obs." for one fake), in order.
inline std::vector<std::string> JournalOf(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& line : Journal())
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}
inline int JournalCount(const std::string& line) {
  int n = 0;
  for (const auto& l : Journal()) n += l == line;
  return n;
}

// A puzzle type stand-in: a variant and solve condition whose solved flag the test (or a template)
// sets; ForceSolve sets it too. It keeps its puzzleable to answer CanPlay like a real type.
class TestCondition : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  std::string m_name = "cond";
  bool m_solved = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_name", &TestCondition::m_name);
    f.Field("m_solved", &TestCondition::m_solved);
  }

  void StartVariant(ISceneStarter&, IPuzzleableCore& puzzleable) override {
    m_puzzleable = &puzzleable;
    ++m_starts;
    Note(m_name, "StartVariant");
  }
  void UpdateVariant(float) override { ++m_updates; }
  bool HasSolved() const override { return m_solved; }
  void ForceSolve() override {
    m_solved = true;
    ++m_forced;
    Note(m_name, "ForceSolve");
  }

  IPuzzleableCore* m_puzzleable = nullptr;
  int m_starts = 0;
  int m_updates = 0;
  int m_forced = 0;
};

// A solve condition that can also refuse a skip.
class TestPreCondition : public TestCondition, public IPuzzleablePreSolveCondition {
 public:
  bool m_solveable = true;

  template <class F>
  static void Describe(F& f) {
    TestCondition::Describe(f);
    f.Field("m_solveable", &TestPreCondition::m_solveable);
  }
  bool IsSolveable() const override {
    Note(m_name, "IsSolveable");
    return m_solveable;
  }
};

// A pre-solve condition that is no solve condition: the skip check never finds it.
class TestLonePreCondition : public Engine::Component, public IPuzzleablePreSolveCondition {
 public:
  bool IsSolveable() const override {
    Note("lonepre", "IsSolveable");
    return false;
  }
};

// A state observer that journals every call but the per-frame one, and holds the solving phase
// for m_holdFrames polls.
class TestObserver : public Engine::Component, public IPuzzleableStateObserver {
 public:
  std::string m_name = "obs";
  int m_holdFrames = 0;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_name", &TestObserver::m_name);
    f.Field("m_holdFrames", &TestObserver::m_holdFrames);
  }

  void SetupStateObserver(ISceneStarter&, IPuzzleEntity& entity) override {
    m_entity = &entity;
    Note(m_name, "Setup");
  }
  void OnPuzzleableIncomplete() override { Note(m_name, "Incomplete"); }
  void OnPuzzleableComplete() override { Note(m_name, "Complete"); }
  void OnPuzzleableCompleteLoop() override { Note(m_name, "CompleteLoop"); }
  void OnPuzzleableUnsolved() override { Note(m_name, "Unsolved"); }
  void OnPuzzleableStartSolved() override { Note(m_name, "StartSolved"); }
  bool OnPuzzleableSolving() override {
    Note(m_name, "Solving");
    if (m_holdFrames > 0) {
      --m_holdFrames;
      return false;
    }
    return true;
  }
  void OnPuzzleableDoneSolving() override { Note(m_name, "DoneSolving"); }
  void UpdatePuzzleableStateObserver(float) override { ++m_updates; }

  IPuzzleEntity* m_entity = nullptr;
  int m_updates = 0;
};

class TestPlayCondition : public Engine::Component, public IPuzzleablePlayCondition {
 public:
  std::string m_name = "play";
  bool m_canPlay = true;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_name", &TestPlayCondition::m_name);
    f.Field("m_canPlay", &TestPlayCondition::m_canPlay);
  }
  void InitPlayCondition(ISceneStarter&, IPuzzleEntity&) override { Note(m_name, "InitPlayCondition"); }
  bool CanPlayPuzzleable() const override {
    Note(m_name, "CanPlayPuzzleable");
    return m_canPlay;
  }
};

// An entity listener; it registers a TestEventLog on its own object with the entity, so that the
// log hears the events of the entity's own initialisation.
class TestEventLog;
class TestListener : public Engine::Component, public IPuzzleEntityListener {
 public:
  std::string m_name = "listener";
  // When set, asks for a switch to this entity while the entity is being initialised.
  std::string m_switchOnInit;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_name", &TestListener::m_name);
    f.Field("m_switchOnInit", &TestListener::m_switchOnInit);
  }
  void InitObserver(IPuzzleEntity& entity, ISceneStarter&) override;
  IPuzzleEntity* m_entity = nullptr;
};

// Journals every puzzle event it receives as "name.Event:fields". Below a puzzleable it is
// registered with the entity by the puzzleable's Init; elsewhere a test registers it.
class TestEventLog : public Engine::Component,
                     public Orvane::Core::IObserver<StartPuzzleEntityEv>,
                     public Orvane::Core::IObserver<SwitchPuzzleEntityEv>,
                     public Orvane::Core::IObserver<OnDestroyPuzzleEntityEv>,
                     public Orvane::Core::IObserver<WillShowPuzzleEntityEv>,
                     public Orvane::Core::IObserver<DidShowPuzzleEntityEv>,
                     public Orvane::Core::IObserver<OnSolvedPuzzleEntityEv>,
                     public Orvane::Core::IObserver<OnSolvedPuzzleableEv>,
                     public Orvane::Core::IObserver<OnSolvedOtherPuzzleEntityEv>,
                     public Orvane::Core::IObserver<OnSolvedOtherPuzzleableEv>,
                     public Orvane::Core::IObserver<OnSolvedPuzzleableTaggedEv>,
                     public Orvane::Core::IObserver<OnSolvedOtherPuzzleableTaggedEv> {
 public:
  std::string m_name = "log";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_name", &TestEventLog::m_name);
  }

  void ReceiveMessage(StartPuzzleEntityEv ev) override { Note(m_name, "Start:" + ev.m_id); }
  void ReceiveMessage(SwitchPuzzleEntityEv ev) override { Note(m_name, "Switch:" + ev.m_id); }
  void ReceiveMessage(OnDestroyPuzzleEntityEv) override { Note(m_name, "Destroy"); }
  void ReceiveMessage(WillShowPuzzleEntityEv ev) override {
    Note(m_name, "WillShow:" + ev.m_puzzleId + ":" + (ev.m_isShow ? "show" : "hide"));
  }
  void ReceiveMessage(DidShowPuzzleEntityEv ev) override {
    Note(m_name, "DidShow:" + ev.m_puzzleId + ":" + (ev.m_isShow ? "show" : "hide"));
  }
  void ReceiveMessage(OnSolvedPuzzleEntityEv ev) override { Note(m_name, "SolvedEntity:" + ev.m_puzzleId); }
  void ReceiveMessage(OnSolvedPuzzleableEv ev) override {
    Note(m_name, "SolvedPuzzleable:" + ev.m_puzzleId + "/" + ev.m_puzzleableId);
  }
  void ReceiveMessage(OnSolvedOtherPuzzleEntityEv ev) override { Note(m_name, "OtherEntity:" + ev.m_puzzleId); }
  void ReceiveMessage(OnSolvedOtherPuzzleableEv ev) override {
    Note(m_name, "OtherPuzzleable:" + ev.m_puzzleId + "/" + ev.m_puzzleableId);
  }
  void ReceiveMessage(OnSolvedPuzzleableTaggedEv ev) override {
    Note(m_name, "Tagged:" + ev.PuzzleId + "/" + ev.PuzzleableId + "/" + ev.Tag);
  }
  void ReceiveMessage(OnSolvedOtherPuzzleableTaggedEv ev) override {
    Note(m_name, "OtherTagged:" + ev.PuzzleId + "/" + ev.PuzzleableId + "/" + ev.Tag);
  }
};

inline void TestListener::InitObserver(IPuzzleEntity& entity, ISceneStarter&) {
  m_entity = &entity;
  Note(m_name, "InitObserver");
  if (auto* log = GetSceneObject()->GetComponent<TestEventLog>()) entity.AddPuzzleEntityObserver(log);
  if (!m_switchOnInit.empty()) entity.BroadcastPuzzleEntityEvent(SwitchPuzzleEntityEv(m_switchOnInit));
}

// An entity stand-in for the puzzleable's own tests: a record, a messenger and a busy flag that
// the test can force.
class FakeEntity : public IPuzzleEntity {
 public:
  explicit FakeEntity(std::string id = "entity") { m_data.m_id = std::move(id); }
  PuzzleEntityData& PuzEntityData() override { return m_data; }
  bool IsBusy() const override { return m_busy; }
  void AddPuzzleEntityObserver(Orvane::Core::IObserver<>* observer) override { m_messenger.AddObserver(observer); }

  PuzzleEntityData m_data;
  bool m_busy = false;
  int m_checks = 0;

 protected:
  void BeforePuzzleEntityBroadcast() override { ++m_checks; }
  Orvane::Core::CMessenger& PuzzleEntityMessenger() override { return m_messenger; }

 private:
  Orvane::Core::CMessenger m_messenger;
};

// The scene's hint presenter as the game's main controller hands it out.
class TestHints : public Orvane::Core::ISceneController, public IPuzzleHintSource, public IPuzzleHintPresenter {
 public:
  void InitSceneController(ISceneStarter&) override {}
  void StartSceneController(ISceneStarter&) override {}
  void UpdateSceneController(float) override {}
  IPuzzleHintPresenter* GetPuzzleHintPresenter() override { return this; }
  void ShowHint(const std::string& localeId) override { m_shown.push_back(localeId); }
  std::vector<std::string> m_shown;
};

// A scene starter with a host (or none) and a list of controllers.
class FakeStarter : public ISceneStarter {
 public:
  Orvane::Core::OrvaneEngine* Engine() const override { return m_engine; }
  Orvane::Core::OrvaneEngine* m_engine = nullptr;
  std::vector<Orvane::Core::ISceneController*> m_controllers;

 protected:
  size_t ControllerCount() const override { return m_controllers.size(); }
  Orvane::Core::ISceneController* ControllerAt(size_t index) const override { return m_controllers[index]; }
};

// The engine's, the framework's, the puzzle and the fake types in the default registries, once.
inline void RegisterPuzzleTestTypes() {
  static const bool done = [] {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    Engine::MethodRegistry& methods = Engine::MethodRegistry::Default();
    // One by one: other test files register some of these on their own.
    if (!registry.Find("Label")) Engine::RegisterBuiltinComponents(registry);
    if (!registry.Find("OrvaneEngine")) Orvane::Core::RegisterCoreComponents(registry);
    if (!registry.Find("LocalizationManager")) Orvane::Locale::RegisterLocaleComponents(registry);
    if (!registry.Find("AudioSystem")) Orvane::Audio::RegisterAudioComponents(registry);
    if (!registry.Find("TweenScale")) Orvane::Tween::RegisterTweenComponents(registry);
    if (!registry.Find("AlertManager")) Orvane::UI::RegisterUiComponents(registry, methods);
    if (!registry.Find("Puzzleable")) RegisterPuzzleComponents(registry, methods);
    registry.Register<TestCondition>("PuzzleTestCondition");
    registry.Register<TestPreCondition>("PuzzleTestPreCondition");
    registry.Register<TestLonePreCondition>("PuzzleTestLonePreCondition");
    registry.Register<TestObserver>("PuzzleTestObserver");
    registry.Register<TestPlayCondition>("PuzzleTestPlayCondition");
    registry.Register<TestListener>("PuzzleTestListener");
    registry.Register<TestEventLog>("PuzzleTestEventLog");
    return true;
  }();
  (void)done;
}

inline const std::filesystem::path kFixtures = std::filesystem::path(BRACKMERE_TEST_FIXTURES) / "puzzle";

// A world over a throw-away copy of tests/fixtures/puzzle, with the authored alert window and a few
// short sound clips, and a host whose systems (localization, alerts, sound effects) are built on
// demand.
struct PuzzleWorld : ::testing::Test {
  // Declared before the world, so that it outlives the sources that hold its voices.
  Engine::SimulatedAudioDevice device;
  AudioTest::TempContent content{"orvane-puzzle-" + std::to_string(++s_folder)};
  std::unique_ptr<Engine::Resources> resources;
  Engine::World world;
  Engine::LogCapture log;
  FakeStarter starter;
  Orvane::Core::OrvaneEngine* host = nullptr;

  static inline int s_folder = 0;
  static constexpr float kFrame = 0.05f;

  PuzzleWorld() {
    RegisterPuzzleTestTypes();
    Journal().clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    namespace fs = std::filesystem;
    const fs::path assets = BRACKMERE_ASSETS_DIR;
    fs::copy(kFixtures, content.root, fs::copy_options::recursive);
    fs::create_directories(content.root / "templates" / "systems");
    fs::copy_file(assets / "templates" / "systems" / "Alert.json", content.root / "templates" / "systems" / "Alert.json");
    fs::create_directories(content.root / "pictures" / "ui");
    fs::copy(assets / "pictures" / "ui", content.root / "pictures" / "ui", fs::copy_options::recursive);
    for (const char* clip : {"locked", "turn", "open", "opened", "closed", "tap", "brass", "iron"})
      content.Clip(std::string("audio/sfx/") + clip + ".wav", 2.0);
    resources = std::make_unique<Engine::Resources>(content.root.string());
    Engine::RegisterAssetLoaders(*resources);
    world.GetServices().resources = resources.get();
    world.GetServices().audio = &device;
  }
  ~PuzzleWorld() override {
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
  }

  // The host with the fixture's systems; the starter then hands it out.
  Orvane::Core::OrvaneEngine& BuildHost() {
    Engine::DocumentLoader loader(world);
    Engine::SceneObject* object = loader.InstantiateText(
        R"({"name": "Engine", "components": [{"type": "OrvaneEngine", "m_systemTemplates":
            ["templates/systems/Locale", "templates/systems/Alert", "templates/systems/Audio"]}]})",
        "host");
    host = object ? object->GetComponent<Orvane::Core::OrvaneEngine>() : nullptr;
    if (!host) ADD_FAILURE() << "no host";
    starter.m_engine = host;
    return *host;
  }
  Orvane::Audio::SfxManager* Sfx() const {
    auto* audio = host ? host->GetSystem<Orvane::Audio::AudioSystem>() : nullptr;
    return audio ? audio->GetManager<Orvane::Audio::SfxManager>() : nullptr;
  }
  // The names of the effects playing now, one entry per slot in use. A sound asked for starts with
  // the next tick of the audio system (a Frame).
  std::vector<std::string> PlayingSounds() const {
    std::vector<std::string> out;
    Orvane::Audio::SfxManager* sfx = Sfx();
    if (!sfx) return out;
    for (const std::string& key : device.PlayingClips())
      for (const auto& [name, clip] : sfx->GetAudioClips())
        if (clip == key) out.push_back(name);
    return out;
  }
  int Plays(const std::string& name) const {
    int n = 0;
    for (const auto& s : PlayingSounds()) n += s == name;
    return n;
  }

  // A template built as the last child of `parent` (a root when null).
  Engine::SceneObject* Build(const std::string& path, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject* object = Engine::DocumentLoader(world).Instantiate(path, parent);
    if (!object) ADD_FAILURE() << "cannot build " << path;
    return object;
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      world.Update(kFrame);
      world.EndFrame();
    }
  }

  // The alert window's parts, as built from the authored template.
  Engine::SceneObject* AlertPart(const std::string& path) const { return world.Find("Engine/Alert/AlertWindow" + path); }
  bool AlertOpen() const { return AlertPart("")->IsActiveSelf(); }
  std::string AlertMessage() const { return AlertPart("/Panel/Message")->GetComponent<Engine::Label>()->GetText(); }
  bool AlertButtonShown(const std::string& name) const { return AlertPart("/Panel/" + name)->IsActiveSelf(); }
  // A tap on an alert button as the engine delivers it, then the frames of its wait.
  void PressAlert(const std::string& name) {
    ASSERT_TRUE(AlertPart("/Panel/" + name)->IsActiveInHierarchy()) << name << " is not on screen";
    AlertPart("/Panel/" + name)->GetComponent<Engine::Button>()->OnPointerClick(Engine::PointerEventData{});
    Frame(3);
  }
};

// A tap on an object as the engine delivers it.
inline void Tap(Engine::SceneObject* object) {
  ASSERT_NE(object, nullptr);
  auto* trigger = object->GetComponent<Engine::EventTrigger>();
  ASSERT_NE(trigger, nullptr) << object->GetPath() << " takes no taps";
  trigger->OnPointerClick(Engine::PointerEventData{});
}

}  // namespace PuzzleTest
