// The character's name on file: created empty, kept as typed through a save and a load, cleared by a
// reset, and a bad file read as no name.
#include <gtest/gtest.h>

#include "content/BrackmereNamePersister.h"
#include "tests/pointclick/RecordsFixture.h"

namespace {

using Quenby::Brackmere::BrackmereNamePersister;

struct NameFiles : RecordsTest::RecordsFolders {
  struct Run {
    Engine::World world;
    Orvane::Serialization::GamePersisters* persisters = nullptr;
    BrackmereNamePersister* names = nullptr;
    Run(Engine::Resources& resources, Engine::Storage& storage) {
      world.GetServices().resources = &resources;
      world.GetServices().storage = &storage;
      Engine::SceneObject* root = world.CreateObject("GamePersisters");
      persisters = root->AddComponent<Orvane::Serialization::GamePersisters>();
      names = root->AddComponent<BrackmereNamePersister>();
      persisters->InitPersisters();
    }
  };
  std::unique_ptr<Run> StartNames() { return std::make_unique<Run>(resources, storage); }
};

TEST_F(NameFiles, AFirstRunWritesAnEmptyNameAndANameSurvivesASaveAndALoad) {
  {
    auto run = StartNames();
    EXPECT_EQ(run->names->CurrentName(), "");
    EXPECT_EQ(Data("charname.txt"), R"({"m_currentName":""})");
    run->names->SetCurrentName(R"(Ann "the \ keeper")");
    run->persisters->SaveAll();
  }
  EXPECT_EQ(Data("charname.txt"), R"({"m_currentName":"Ann \"the \\ keeper\""})");
  auto again = StartNames();
  EXPECT_EQ(again->names->CurrentName(), R"(Ann "the \ keeper")");
  // Found through the title screen's view of it.
  EXPECT_EQ(again->persisters->GetPersister<Orvane::PointClick::IPCNamePersister>(), again->names);
  again->persisters->ResetPersisters();
  EXPECT_EQ(again->names->CurrentName(), "");
  EXPECT_EQ(Data("charname.txt"), R"({"m_currentName":""})");
}

TEST_F(NameFiles, ABadFileIsPutAsideAndReadsAsNoName) {
  Saved("charname.txt", "{\"m_currentName\": 7");
  auto run = StartNames();
  EXPECT_EQ(run->names->CurrentName(), "");
  EXPECT_TRUE(HasData("charname.txt.corrupt"));
}

}  // namespace
