// Notes and diary pages that go into the diary, and puzzles that wait for note solutions.
#include <gtest/gtest.h>

#include "pointclick/picking/PCNeedNoteSolution.h"
#include "pointclick/picking/PCPickNote.h"
#include "tests/pointclick/picking/PickingFixture.h"

namespace PickingTest {
namespace {

using PickNote = PickingScene;

TEST_F(PickNote, TappedDiaryPageGoesIntoTheDiaryAndShowsTheDiaryCloseUp) {
  auto* note = Make<PCPickNote>("page");
  note->m_id = "diary_1";
  // Off unless set, and what makes the object disappear after the pick; the automatic note below
  // leaves it off and stays visible.
  note->m_hideOnPicked = true;
  Init(note);
  Tap(note);
  EXPECT_TRUE(note->HasSolved());
  EXPECT_TRUE(diaryNotes->Exists("diary_1"));
  // m_type was left at its default, which files the note as a diary page, not as a solution.
  EXPECT_FALSE(solutionNotes->Exists("diary_1"));
  EXPECT_EQ(zoomDiary->announced, (Ids{"diary"}));
  EXPECT_TRUE(zoomNote->announced.empty());
  EXPECT_FALSE(note->GetSceneObject()->IsActiveSelf());
}

TEST_F(PickNote, AutomaticNoteSolutionWaitsItsDelayOfPlayableTime) {
  auto* note = Make<PCPickNote>("clue");
  note->m_id = "sol_1";
  // Sends the note to the solution section and announces it through the note close-up instead of
  // the diary one.
  note->m_type = DiaryType::NoteSolution;
  note->m_isAutoPick = true;
  EXPECT_FLOAT_EQ(note->m_pickDelayTime, 0.3f);
  Init(note);

  entity.m_busy = true;
  // Ten steps of 0.1 s are over three times the 0.3 s delay, yet none of it may count.
  Tick(note, 0.1f, 10);
  EXPECT_FALSE(note->IsDelayRunning()) << "no time counts while the puzzleable cannot be played";
  entity.m_busy = false;
  // Brings the playable time to 0.2 s, still below 0.3.
  Tick(note, 0.1f, 2);
  EXPECT_FALSE(note->HasSolved());
  EXPECT_FALSE(solutionNotes->Exists("sol_1"));
  // Goes to 0.35 s, clearly past the delay, so float rounding at exactly 0.3 cannot decide the
  // result.
  Tick(note, 0.15f, 1);
  EXPECT_TRUE(note->HasSolved());
  EXPECT_TRUE(solutionNotes->Exists("sol_1"));
  EXPECT_EQ(zoomNote->announced, (Ids{"note"}));
  EXPECT_TRUE(note->GetSceneObject()->IsActiveSelf()) << "kept when not hidden on pick";
}

TEST_F(PickNote, PickRefusedWhileThePuzzleableCannotBePlayed) {
  auto* note = Make<PCPickNote>("page");
  note->m_id = "diary_1";
  Init(note);
  entity.m_busy = true;
  // Calls Pick directly, so the refusal shows in its return value and does not depend on a tap.
  EXPECT_FALSE(note->Pick());
  EXPECT_FALSE(note->HasSolved());
  EXPECT_FALSE(diaryNotes->Exists("diary_1"));
  note->ForceSolve();
  EXPECT_FALSE(note->HasSolved()) << "a note is never skipped into the diary";
}

TEST_F(PickNote, APickedNoteIsHiddenOnRebuildOnlyWhenItHidesOnPick) {
  // Both records are already solved; m_hideOnPicked alone decides which object Init hides.
  auto* hidden = Make<PCPickNote>("a", 1, PuzzleableData("", true));
  hidden->m_hideOnPicked = true;
  auto* kept = Make<PCPickNote>("b", 1, PuzzleableData("", true));
  Init(hidden);
  Init(kept);
  EXPECT_FALSE(hidden->GetSceneObject()->IsActiveSelf());
  EXPECT_TRUE(kept->GetSceneObject()->IsActiveSelf());
}

using NeedNoteSolution = PickingScene;

TEST_F(NeedNoteSolution, SolvedAndSolveableExactlyWhenEveryIdIsFound) {
  struct Case {
    Ids ids;
    Ids found;
    bool expected;
  };
  // The cases cover an empty list, which counts as found, one id missing, ids found in another
  // order, and a found id that is not asked for.
  for (const Case& c : std::vector<Case>{{{}, {}, true},
                                         {{"s1", "s2"}, {"s1"}, false},
                                         {{"s1", "s2"}, {"s2", "s1"}, true},
                                         {{"s1"}, {"other"}, false}}) {
    // The cases share one fixture, so the section is emptied each time. Otherwise the s1 found in
    // the third case would still be there in the fourth, which expects false.
    solutionNotes->GetModel().m_units.clear();
    for (const auto& id : c.found) solutionNotes->AddDiaryUnit(DiaryUnitData(id));
    auto* gate = world.CreateObject("gate")->AddComponent<PCNeedNoteSolution>();
    gate->m_noteSolutionIds = c.ids;
    // Called directly because the gate's object has no Puzzleable to initialise it, so Init cannot
    // be used.
    gate->InitObserver(entity, starter);
    EXPECT_EQ(gate->HasSolved(), c.expected) << testing::PrintToString(c.ids) << " with " << testing::PrintToString(c.found);
    EXPECT_EQ(gate->IsSolveable(), c.expected);
  }
}

TEST_F(NeedNoteSolution, WithoutARecordOnlyAnEmptyListCountsAsFound) {
  // Has to come before InitObserver, which is handed the starter that leads to this scene.
  scene.solutions = nullptr;
  auto* gate = world.CreateObject("gate")->AddComponent<PCNeedNoteSolution>();
  gate->m_noteSolutionIds = {"s1"};
  gate->InitObserver(entity, starter);
  EXPECT_FALSE(gate->HasSolved());
  // No second InitObserver follows, so HasSolved must read the list at the time of the call.
  gate->m_noteSolutionIds.clear();
  EXPECT_TRUE(gate->HasSolved());
}

}  // namespace
}  // namespace PickingTest
