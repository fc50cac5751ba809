// The diary's two save files on disk for the tests: a content folder, a data folder and the two
// note persisters under a real GamePersisters, started as a run would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Storage.h"
#include "engine/resources/Resources.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/diary/NoteDiaryPersister.h"
#include "pointclick/diary/NoteSolutionPersister.h"
#include "tests/engine/platform/TempFolder.h"

namespace DiaryTest {

inline const std::string kEmptySection = R"({"m_units":[],"m_pageUnits":[]})";

// One run of the game over the folders.
struct NotesRun {
  Engine::World world;
  Orvane::Serialization::GamePersisters* persisters = nullptr;
  Orvane::PointClick::NoteDiaryPersister* diary = nullptr;
  Orvane::PointClick::NoteSolutionPersister* solutions = nullptr;

  NotesRun(Engine::Resources& resources, Engine::Storage& storage) {
    world.GetServices().resources = &resources;
    world.GetServices().storage = &storage;
    Engine::SceneObject* root = world.CreateObject("GamePersisters");
    persisters = root->AddComponent<Orvane::Serialization::GamePersisters>();
    diary = root->AddComponent<Orvane::PointClick::NoteDiaryPersister>();
    solutions = root->AddComponent<Orvane::PointClick::NoteSolutionPersister>();
    persisters->InitPersisters();
  }
};

struct NotesFolders : ::testing::Test {
  TempFolder temp;
  Engine::FaultyFileSystem files{Engine::RealFileSystem()};
  Engine::Resources resources{temp / "content"};
  Engine::Storage storage{temp / "data", files};
  Engine::LogCapture log;

  void Saved(const std::string& name, const std::string& text) const { temp.Write("data/" + name, text); }
  std::string Data(const std::string& name) const { return temp.Read("data/" + name); }
  bool HasData(const std::string& name) const { return temp.Has("data/" + name); }
  std::unique_ptr<NotesRun> Start() { return std::make_unique<NotesRun>(resources, storage); }
};

}  // namespace DiaryTest
