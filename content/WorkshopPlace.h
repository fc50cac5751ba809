// The workshop, a place of the game that holds the puzzles built so far: a room view and its
// close-ups, built into one container from the saved records ("workshop.txt" in the data folder) or,
// the first time, from the authored ones. The records are saved whenever something is solved, so
// a puzzle solved once stays solved.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/core/IObserver.h"
#include "orvane/core/ISceneController.h"
#include "orvane/puzzle/OnSolvedPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedPuzzleableEv.h"
#include "orvane/puzzle/PuzzleEntityData.h"

namespace Engine {
class Label;
class SceneObject;
}  // namespace Engine
namespace Orvane::Puzzle {
class PuzzleEntityContainer;
}

namespace Quenby::Brackmere {

class WorkshopPlace : public Engine::Component,
                      public Orvane::Core::ISceneController,
                      public Orvane::Core::IObserver<Orvane::Puzzle::OnSolvedPuzzleableEv>,
                      public Orvane::Core::IObserver<Orvane::Puzzle::OnSolvedPuzzleEntityEv> {
 public:
  static constexpr const char* kSaveFile = "workshop.txt";

  Orvane::Puzzle::PuzzleEntityContainer* m_container = nullptr;
  std::string m_templateFolder = "templates/workshop";
  // The records of a first visit.
  std::vector<Orvane::Puzzle::PuzzleEntityData> m_entities;
  // Tells what was solved last; its text is a translated id, "workshop_solved_<puzzleable id>".
  Engine::Label* m_status = nullptr;
  // Badges of solved puzzles: each child named after a puzzleable id is shown once that one is solved.
  Engine::SceneObject* m_marks = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_container", &WorkshopPlace::m_container);
    f.Field("m_templateFolder", &WorkshopPlace::m_templateFolder);
    f.Field("m_entities", &WorkshopPlace::m_entities);
    f.Field("m_status", &WorkshopPlace::m_status);
    f.Field("m_marks", &WorkshopPlace::m_marks);
  }

  void InitSceneController(Orvane::Core::ISceneStarter& sceneStarter) override;
  void StartSceneController(Orvane::Core::ISceneStarter&) override {}
  void UpdateSceneController(float dt) override;

  void ReceiveMessage(Orvane::Puzzle::OnSolvedPuzzleableEv ev) override;
  void ReceiveMessage(Orvane::Puzzle::OnSolvedPuzzleEntityEv ev) override;

  // The records as they are now (the built entities change them in place).
  const std::vector<Orvane::Puzzle::PuzzleEntityData>& Records() const { return m_records; }
  bool Save();

 private:
  void ShowMarks();

  std::vector<Orvane::Puzzle::PuzzleEntityData> m_records;
};

}  // namespace Quenby::Brackmere
