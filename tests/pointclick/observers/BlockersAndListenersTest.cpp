// The solve blocker and the tagged solve observer (conditions that wait for puzzles elsewhere),
// and the entity listeners that translate a label and play an entity's sounds, in a built game
// scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "orvane/puzzle/OnSolvedOtherPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleableEv.h"
#include "orvane/puzzle/OnSolvedOtherPuzzleableTaggedEv.h"
#include "orvane/puzzle/OnSolvedPuzzleEntityEv.h"
#include "orvane/puzzle/OnSolvedPuzzleableEv.h"
#include "orvane/puzzle/OnSolvedPuzzleableTaggedEv.h"
#include "orvane/puzzle/StartPuzzleEntityEv.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/pointclick/observers/ObserverSceneFixture.h"

using namespace ObserverTest;
using Orvane::PointClick::PCPuzzleableSolveBlocker;
using Orvane::PointClick::PCTaggedSolveObserver;
namespace P = Orvane::Puzzle;

namespace {

// ---- solve blocker ----

// The hall whose gate is solved by a blocker alone, over `lookups`.
void HallWithBlockedGate(ObserverScene& scene, const std::string& lookups) {
  // lookups is pasted in as a raw JSON array, and the component's closing brace is added after it.
  // Leaving out the usual condition makes the blocker the gate's only one. The clock is a second
  // puzzle whose solving can send events through the hall.
  scene.Place("Hall", Entity("Hall", Puzzle("Gate", "gate", R"({"type": "PCPuzzleableSolveBlocker", "m_lookupData": )" + lookups + "}",
                                            /*condition=*/false) +
                                         ", " + Gate("Clock", "clock")));
}
// Gives null when the gate is not in the current place, so it is useful only after Open.
PCPuzzleableSolveBlocker* Blocker(ObserverScene& scene) {
  SceneObject* gate = scene.InPlace("Hall/Gate");
  return gate ? gate->GetComponent<PCPuzzleableSolveBlocker>() : nullptr;
}

TEST_F(ObserverScene, SolveBlockerOpensWhenAPuzzleOfThePlaceIsSolvedAfterTheNamedOnes) {
  HallWithBlockedGate(*this, R"([{"m_sceneId": "e1", "m_puzzleableIds": ["clock"]}])");
  Open();
  // Frames alone must not open the gate while the clock is unsolved.
  Frame(5);
  EXPECT_FALSE(PuzzleableAt("Hall/Gate")->HasSolved());
  // The clock's own solved event, sent through the hall, is the one the blocker hears.
  Solve("Hall/Clock");
  EXPECT_TRUE(Blocker(*this)->HasSolved());
  // The blocker has its answer as soon as the clock is solved, but the gate needs frames to carry
  // out its own solve, so the test waits for it.
  EXPECT_GT(FramesUntilSolved("Hall/Gate"), 0);
}

struct FirstAnswerCase {
  const char* name;
  const char* savedE2;  // null: e2 never visited
  const char* lookups;
  bool solved;
};
// The cases settle what counts as solved. The names must be found and be solved: an unvisited
// place or an unknown name keeps the gate shut, while an empty list asks for nothing and opens it.
const FirstAnswerCase kFirstAnswerCases[] = {
      {"entity of a place left solved",
       R"({"m_sceneId":"e2","m_puzzleEntitiesData":[{"m_id":"cellar","m_isAlwaysAccessible":false,"m_prefabName":"Cellar",)"
       R"("m_hasSolved":true,"m_puzzleables":[{"m_id":"valve","m_hasSolved":true,"tags":[]}]}]})",
       R"([{"m_sceneId": "e2", "m_puzzleEntityIds": ["cellar"], "m_puzzleableIds": ["valve"]}])", true},
      {"place not visited yet", nullptr, R"([{"m_sceneId": "e2", "m_puzzleEntityIds": ["cellar"]}])", false},
      {"a name that exists nowhere", nullptr, R"([{"m_sceneId": "e2", "m_puzzleEntityIds": ["nope"]}])", false},
      {"nothing named", nullptr, "[]", true},
};
struct SolveBlockerFirstAnswer : ObserverScene, ::testing::WithParamInterface<FirstAnswerCase> {};

TEST_P(SolveBlockerFirstAnswer, IsTakenWhenTheEntityIsBuilt) {
  const FirstAnswerCase& c = GetParam();
  {
    // The saved record has to be in the folder before Open, because the blocker takes its first
    // answer while the entity is being built.
    if (c.savedE2) Saved("e2.txt", c.savedE2);
    HallWithBlockedGate(*this, c.lookups);
    Open();
    EXPECT_EQ(Blocker(*this)->HasSolved(), c.solved);
    // The gate is checked without waiting: if the blocker is already satisfied when the entity is
    // built, the gate is solved by then too.
    EXPECT_EQ(PuzzleableAt("Hall/Gate")->HasSolved(), c.solved);
  }
}
INSTANTIATE_TEST_SUITE_P(Observers, SolveBlockerFirstAnswer, ::testing::ValuesIn(kFirstAnswerCases),
                         CaseName<FirstAnswerCase>);

// Each kind of solved event makes the blocker ask again; before one arrives it keeps its answer.
struct EventCase {
  const char* name;
  std::function<void(PuzzleEntity&)> send;
};
// None of these events names the valve in e2 that the blocker waits for. An event only prompts the
// blocker to ask; the answer comes from the records, so an unrelated solve is enough.
const EventCase kEventCases[] = {
      {"entity solved", [](PuzzleEntity& e) { e.BroadcastPuzzleEntityEvent(P::OnSolvedPuzzleEntityEv("hall")); }},
      {"puzzleable solved", [](PuzzleEntity& e) { e.BroadcastPuzzleEntityEvent(P::OnSolvedPuzzleableEv("hall", "clock")); }},
      {"other entity solved", [](PuzzleEntity& e) { e.BroadcastPuzzleEntityEvent(P::OnSolvedOtherPuzzleEntityEv("study")); }},
      {"other puzzleable solved",
       [](PuzzleEntity& e) { e.BroadcastPuzzleEntityEvent(P::OnSolvedOtherPuzzleableEv("study", "safe")); }},
};
struct SolveBlockerEvent : ObserverScene, ::testing::WithParamInterface<EventCase> {};

TEST_P(SolveBlockerEvent, MakesItAskAgain) {
  const EventCase& c = GetParam();
  {
    HallWithBlockedGate(*this, R"([{"m_sceneId": "e2", "m_puzzleableIds": ["valve"]}])");
    Open();
    // The record is changed directly, which sends no event. Three frames later the blocker still
    // gives its old answer, which shows that it does not check the records every frame.
    scenes->GetPuzzleableData("e2", "valve")->m_hasSolved = true;
    Frame(3);
    ASSERT_FALSE(Blocker(*this)->HasSolved()) << "no event yet";
    c.send(*Built("hall"));
    // No frame runs between the event and this check, so the blocker answers within the broadcast
    // itself.
    EXPECT_TRUE(Blocker(*this)->HasSolved());
    EXPECT_GT(FramesUntilSolved("Hall/Gate"), 0);
  }
}
INSTANTIATE_TEST_SUITE_P(Observers, SolveBlockerEvent, ::testing::ValuesIn(kEventCases), CaseName<EventCase>);

TEST_F(ObserverScene, SolveBlockerStaysSolvedAndIgnoresASkip) {
  HallWithBlockedGate(*this, R"([{"m_sceneId": "e2", "m_puzzleableIds": ["valve"]}])");
  Open();
  PCPuzzleableSolveBlocker* blocker = Blocker(*this);
  // The event that follows makes the blocker ask again while the valve is still unsolved. Neither
  // the skip nor the question may open it.
  blocker->ForceSolve();
  Built("hall")->BroadcastPuzzleEntityEvent(P::OnSolvedOtherPuzzleEntityEv("study"));
  EXPECT_FALSE(blocker->HasSolved()) << "a skip does not open it";

  // Points at the live record, so the test can solve the valve and later take that back without
  // going through a puzzle.
  P::PuzzleableData* valve = scenes->GetPuzzleableData("e2", "valve");
  valve->m_hasSolved = true;
  Built("hall")->BroadcastPuzzleEntityEvent(P::OnSolvedOtherPuzzleEntityEv("study"));
  ASSERT_TRUE(blocker->HasSolved());
  Frame();
  // The gate has begun its solve but not finished it. This is the moment when a changed answer
  // would do harm, so the test makes sure it has been reached.
  ASSERT_TRUE(PuzzleableAt("Hall/Gate")->IsBusy());
  // A solve under way must not be taken back, or the puzzleable would stay busy for good.
  valve->m_hasSolved = false;
  Built("hall")->BroadcastPuzzleEntityEvent(P::OnSolvedOtherPuzzleEntityEv("study"));
  EXPECT_TRUE(blocker->HasSolved());
  EXPECT_GT(FramesUntilSolved("Hall/Gate"), 0);
}

// ---- tagged solve observer ----

void HallWaitingForTag(ObserverScene& scene) {
  // The observer waits for one exact solve: puzzleable safe of entity study, with the tag brass.
  // As with the blocked gate, it is the gate's only condition.
  scene.Place("Hall", Entity("Hall", Puzzle("Gate", "gate",
                                            R"({"type": "PCTaggedSolveObserver", "EntityId": "study", "PuzzleableId": "safe", "Tag": "brass"})",
                                            /*condition=*/false) +
                                         ", " + Gate("Clock", "clock")));
}
// Like Blocker, it gives null when the gate is not in the current place.
PCTaggedSolveObserver* Tagged(ObserverScene& scene) {
  SceneObject* gate = scene.InPlace("Hall/Gate");
  return gate ? gate->GetComponent<PCTaggedSolveObserver>() : nullptr;
}

struct TagCase {
  const char* name;
  // Chooses between two event types with the same three values. The observer has to accept both.
  bool other;  // relayed from another entity, or sent through its own
  const char* entity;
  const char* puzzleable;
  const char* tag;
  bool solved;
};
// Each refused case differs from the accepted one in a single value, so a failure points to the
// comparison that went wrong. Brass against brass shows that letter case counts in a tag.
const TagCase kTagCases[] = {
      {"relayed, exact", true, "study", "safe", "brass", true},
      {"own entity's event, exact", false, "study", "safe", "brass", true},
      {"tag in another letter case", true, "study", "safe", "Brass", false},
      {"another puzzleable", true, "study", "drawer", "brass", false},
      {"another entity", true, "cellar", "safe", "brass", false},
      {"no tag", true, "study", "safe", "", false},
};
struct TaggedSolve : ObserverScene, ::testing::WithParamInterface<TagCase> {};

TEST_P(TaggedSolve, SolvesOnlyOnTheExactTaggedSolve) {
  const TagCase& c = GetParam();
  {
    HallWaitingForTag(*this);
    Open();
    PuzzleEntity* hall = Built("hall");
    if (c.other)
      hall->BroadcastPuzzleEntityEvent(P::OnSolvedOtherPuzzleableTaggedEv(c.entity, c.puzzleable, c.tag));
    else
      hall->BroadcastPuzzleEntityEvent(P::OnSolvedPuzzleableTaggedEv(c.entity, c.puzzleable, c.tag));
    EXPECT_EQ(Tagged(*this)->HasSolved(), c.solved);
    // The limit of 5 keeps the refused cases short. A count above 0 means that the gate was solved
    // within those frames.
    EXPECT_EQ(FramesUntilSolved("Hall/Gate", 5) > 0, c.solved);
  }
}
INSTANTIATE_TEST_SUITE_P(Observers, TaggedSolve, ::testing::ValuesIn(kTagCases), CaseName<TagCase>);

TEST_F(ObserverScene, TaggedSolveObserverHearsATaggedSolveInAnotherEntityOfThePlace) {
  HallWaitingForTag(*this);
  Open();
  // The study sends its tagged solve through itself; the container relays it to the hall.
  flow->CurrentContainer()->GetPuzzleEntity("study")->BroadcastPuzzleEntityEvent(P::OnSolvedPuzzleableTaggedEv("study", "safe", "brass"));
  // Checked with no frame in between, so the relay from the study to the hall happens within the
  // broadcast.
  EXPECT_TRUE(Tagged(*this)->HasSolved());
  // Once solved, a later different solve does not take it back.
  Built("hall")->BroadcastPuzzleEntityEvent(P::OnSolvedOtherPuzzleableTaggedEv("study", "safe", "iron"));
  EXPECT_TRUE(Tagged(*this)->HasSolved());
  EXPECT_GT(FramesUntilSolved("Hall/Gate"), 0);
}

TEST_F(ObserverScene, TaggedSolveObserverIsSkippable) {
  HallWaitingForTag(*this);
  Open();
  // No matching event is ever sent, so the skip alone solves the gate. The solve blocker behaves
  // the other way and ignores a skip.
  Tagged(*this)->ForceSolve();
  EXPECT_GT(FramesUntilSolved("Hall/Gate"), 0);
}

// ---- entity listeners ----

TEST_F(ObserverScene, LocaleTextTranslatesItsOwnOrItsAuthoredLabelWhenTheEntityIsBuilt) {
  // The sign names no label, so the one on its own object is translated; the plate names the label
  // of its child by path. Both labels start as a dash, so the expected words can only come from
  // the translation.
  Place("Hall", Entity("Hall", Gate("Gate", "gate") + ", " + Gate("Clock", "clock") + ", " +
                                   Child("Sign", R"({"type": "Label", "text": "-"}, {"type": "PCLocaleText", "m_textId": "sign_hall"})") +
                                   ", " +
                                   Child("Plate", R"({"type": "PCLocaleText", "m_text": "Plate/Text:Label", "m_textId": "door_open"})",
                                         Child("Text", R"({"type": "Label", "text": "-"})"))));
  Open();
  EXPECT_EQ(LabelText("Hall/Sign"), "Great Hall");
  EXPECT_EQ(LabelText("Hall/Plate/Text"), "The door is open");
}

// The hall with two sounds, hum and drip, that belong to the entity. The flag decides whether they
// end when the hall is destroyed.
std::string HallWithSounds(bool stopOnDestroy) {
  return Entity("Hall", Gate("Gate", "gate") + ", " + Gate("Clock", "clock") + ", " +
                            Child("Ambience", R"({"type": "PuzzleEntitySounds", "m_stopOnDestroy": )" +
                                                  std::string(stopOnDestroy ? "true" : "false") +
                                                  R"(, "m_sounds": [{"m_sfxName": "hum", "m_loopCount": -1}, {"m_sfxName": "drip"}]})"));
}

TEST_F(ObserverScene, EntitySoundsPlayWhenItsEntityIsBuilt) {
  Place("Hall", HallWithSounds(false));
  Open();
  EXPECT_EQ(Plays("hum"), 1);
  EXPECT_EQ(Plays("drip"), 1);
  // Only its own entity's start plays them again, its id compared ignoring letter case.
  PuzzleEntity* hall = Built("hall");
  hall->BroadcastPuzzleEntityEvent(P::StartPuzzleEntityEv("study"));
  // Neither another entity's id nor an empty one starts the sounds, so the count stays at 1.
  hall->BroadcastPuzzleEntityEvent(P::StartPuzzleEntityEv(""));
  Frame();
  EXPECT_EQ(Plays("hum"), 1);
  hall->BroadcastPuzzleEntityEvent(P::StartPuzzleEntityEv("HALL"));
  Frame();
  // The second start adds a play next to the first, which goes on, so the count is 2.
  EXPECT_EQ(Plays("hum"), 2);
}

// The parameter is the value of m_stopOnDestroy, so both settings run through the same change of
// place.
struct EntitySoundsOnDestroy : ObserverScene, ::testing::WithParamInterface<bool> {};

TEST_P(EntitySoundsOnDestroy, FadeOutWithTheirEntityOnlyWhenAsked) {
  const bool stopOnDestroy = GetParam();
  {
    Place("Hall", HallWithSounds(stopOnDestroy));
    Open();
    ASSERT_EQ(Plays("hum"), 1);
    // The sounds are followed across a real change of place, since that is what destroys the hall.
    ASSERT_TRUE(flow->SetNextScene("e2"));
    ASSERT_GT(FramesUntilIdle(), 0);  // the hall is destroyed with the old place
    EXPECT_EQ(Plays("hum"), 1) << "a fade of one second has not ended yet";
    Frame(30);
    // After the fade the count falls to 0, so Plays tells how many are still sounding, not how
    // many were started. Without the flag both sounds outlive their entity and stay at 1.
    EXPECT_EQ(Plays("hum"), stopOnDestroy ? 0 : 1);
    EXPECT_EQ(Plays("drip"), stopOnDestroy ? 0 : 1);
  }
}
// Names the two runs Stop and Keep, so a failure tells which setting broke.
INSTANTIATE_TEST_SUITE_P(Observers, EntitySoundsOnDestroy, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Stop" : "Keep"; });

}  // namespace
