// The peg solitaire puzzle built from its authored template under a puzzleable, played with taps
// through the engine's pointer routing: selecting and jumping, second taps that only deselect, the
// reset button (and that it is ignored once the board is solved, while solving and once solved),
// the saved board, the skip and a solved record, and authoring that leaves the puzzle inert.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UiLayout.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/puzzle/types/peg/PegComponents.h"
#include "orvane/puzzle/types/peg/PegUnit.h"
#include "orvane/puzzle/types/peg/PuzzlePeg.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace Orvane::Puzzle;
using Engine::LogLevel;
using Engine::SceneObject;

namespace {

// Plays the peg puzzle as a finger would and compares three views of it: the colours drawn, the
// puzzle's own board and the tags in the entity's record. Start builds the template, hands over a
// record and runs one frame; it must come before any tap or lookup, because the object pointers
// are null until then. A tap takes effect at once, while sounds and the solving sequence need Step
// to run a frame. Layout and taps share one screen size, so the tapped point matches what was laid
// out.
constexpr Engine::Vec2 kScreen{1920.0f, 1080.0f};
// The authored start as the save record writes it: the top hole empty.
constexpr const char* kAuthored = "011111111111111";

// The record lives in the entity, so the tests read there what the puzzle has saved. The event
// system can take the world in its initializer because the base class is constructed first.
struct PegPuzzle : PuzzleTest::PuzzleWorld {
  Engine::EventSystem events{world};
  PuzzleTest::FakeEntity entity{"gamestable"};
  SceneObject* canvas = nullptr;
  SceneObject* root = nullptr;
  Puzzleable* puzzleable = nullptr;
  PuzzlePeg* puzzle = nullptr;

  PegPuzzle() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    // The default registry outlives a single fixture, so the components are registered only if an
    // earlier test has not done so.
    if (!registry.Find("PuzzlePeg")) RegisterPegComponents(registry, Engine::MethodRegistry::Default());
    namespace fs = std::filesystem;
    const fs::path assets = BRACKMERE_ASSETS_DIR;
    fs::create_directories(content.root / "templates" / "puzzles");
    // Without overwrite_existing the copy would throw if the file were already there. The
    // template, pictures and clips are all in place before BuildHost runs.
    fs::copy_file(assets / "templates" / "puzzles" / "Peg.json", content.root / "templates" / "puzzles" / "Peg.json",
                  fs::copy_options::overwrite_existing);
    fs::create_directories(content.root / "pictures" / "puzzles" / "peg");
    fs::copy(assets / "pictures" / "puzzles" / "peg", content.root / "pictures" / "puzzles" / "peg",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* clip : {"peg", "peg_reset", "success"}) content.Clip(std::string("audio/sfx/") + clip + ".wav", 0.5);
    BuildHost();
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
  }

  // Builds the template on the canvas and starts its puzzleable with a record holding `tags`, as
  // the entity would.
  void Start(std::vector<std::string> tags = {}, bool solvedRecord = false) {
    // An earlier puzzle is destroyed and a frame is run before the new one is built, so the two
    // never stand on the canvas together.
    if (root) {
      root->Destroy();
      Step();
    }
    root = Build("templates/puzzles/Peg", canvas);
    // A failed assertion here leaves only Start, and the calling test goes on with whatever the
    // pointers then hold.
    ASSERT_NE(root, nullptr);
    puzzleable = Obj("Puzzle")->GetComponent<Puzzleable>();
    puzzle = Obj("Puzzle")->GetComponent<PuzzlePeg>();
    ASSERT_NE(puzzleable, nullptr);
    ASSERT_NE(puzzle, nullptr);
    Obj("Puzzle")->AddComponent<PuzzleTest::TestEventLog>();
    // The journal is reached through a global function, so it is emptied here to let counts cover
    // this start alone.
    PuzzleTest::Journal().clear();
    // The old record is replaced here. Start takes its tags by value, so a caller may pass Tags()
    // itself: the copy is made before this line discards the original.
    entity.m_data.m_puzzleables = {PuzzleableData("peg", solvedRecord)};
    entity.m_data.m_puzzleables[0].tags = std::move(tags);
    // The tags are already in the record at this point, so a saved board can be read during the
    // start.
    puzzleable->SetPuzzleData(entity.m_data.m_puzzleables[0]);
    puzzleable->Init(starter, entity);
    Step();
  }

  SceneObject* Obj(const std::string& path) const { return root->Find(path); }
  // Row and column are joined without a separator, as in Puzzle/Hole20 for row 2, column 0. This
  // is unambiguous only while both are single digits.
  SceneObject* Hole(int r, int c) const { return Obj("Puzzle/Hole" + std::to_string(r) + std::to_string(c)); }
  PegUnit* Unit(int r, int c) const { return Hole(r, c)->GetComponent<PegUnit>(); }
  Engine::Color ColorOf(int r, int c) const { return Hole(r, c)->GetComponent<Engine::Picture>()->GetColor(); }
  const std::vector<std::string>& Tags() const { return entity.m_data.m_puzzleables[0].tags; }
  // The pegs as the units show them, row by row: '1' for an opaque peg, '0' for a clear one.
  std::string Shown() const {
    // Built from the pictures alone and in the same order as OnBoard, so comparing the two strings
    // shows whether the drawing and the rules board agree.
    std::string shown;
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c <= r; ++c) shown += ColorOf(r, c).a > 0.0f ? '1' : '0';
    return shown;
  }
  std::string OnBoard() const {
    std::string flags;
    for (bool peg : puzzle->Board().Pegs()) flags += peg ? '1' : '0';
    return flags;
  }

  // A finger's tap at the middle of the object, hit-tested and routed like any other.
  void TapAt(SceneObject* object) {
    ASSERT_NE(object, nullptr);
    // The centre is read from cached bounds, so the layout is refreshed first; otherwise a moved
    // or newly built object could be tapped at an old place.
    Engine::LayoutWorld(world, kScreen);
    const Engine::Vec2 at = Engine::CachedScreenBounds(*object).Center();
    // Down and up use the same pointer and the same point, with no frame between them.
    events.Feed({Engine::PointerInput::Phase::Down, 0, at});
    events.Feed({Engine::PointerInput::Phase::Up, 0, at});
  }
  void TapHole(int r, int c) { TapAt(Hole(r, c)); }

  // Effect slots playing the named sound now (a request starts with the audio system's next tick).
  int Sounds(const std::string& name) const {
    int n = 0;
    for (Orvane::Audio::CSound* source : Sfx()->GetSources()) {
      const std::string clip = source->GetAudioName();
      // A slot may name its clip by the short name or by the path it maps to, and both count.
      // Slots that are not active are left out even if they still carry the name.
      n += source->GetSceneObject()->IsActiveSelf() && (clip == name || clip == Sfx()->GetAudioClips().at(name));
    }
    return n;
  }
  // Steps until no sound plays, so that the next one counts alone.
  void WaitForQuiet() {
    // The limit of 100 frames keeps a sound that never ends from hanging the test. Only the two
    // peg sounds are waited for, not the success sound.
    for (int i = 0; i < 100 && (Sounds("peg") || Sounds("peg_reset")); ++i) Step();
  }

  // One frame as the entity runs it.
  void Step() {
    world.Update(kFrame);
    // The puzzleable is driven by hand here, as its entity would do it. The check for a destroyed
    // one matters in Start, which runs a frame right after destroying the old root.
    if (puzzleable && !puzzleable->IsDestroyed()) puzzleable->UpdatePuzzleable(kFrame);
    device.Advance(kFrame);
    world.EndFrame();
    Engine::LayoutWorld(world, kScreen);
  }
};

}  // namespace

TEST_F(PegPuzzle, StartsFromTheAuthoredBoardWithEveryHoleAddressedRowByRow) {
  Start();
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "the template builds cleanly";
  ASSERT_TRUE(puzzle->IsReady());
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c <= r; ++c) {
      EXPECT_EQ(Unit(r, c)->Row, r);
      EXPECT_EQ(Unit(r, c)->Col, c);
      EXPECT_EQ(Unit(r, c)->IsEmpty(), r == 0) << r << ", " << c;
    }
  EXPECT_EQ(Shown(), kAuthored);
  EXPECT_EQ(OnBoard(), kAuthored);
  EXPECT_FALSE(puzzle->HasSolved());
  // Starting alone writes nothing to the record; the board's tag appears only after play.
  EXPECT_TRUE(Tags().empty());
  // The puzzle must be among the puzzleable's solve conditions, or solving the board would not
  // solve the puzzleable.
  EXPECT_NE(std::find(puzzleable->SolveConditions().begin(), puzzleable->SolveConditions().end(), puzzle),
            puzzleable->SolveConditions().end());
}

TEST_F(PegPuzzle, ATapSelectsAPegAndASecondTapJumpsItOverItsNeighbour) {
  Start();
  // An empty hole first does nothing, and makes no sound.
  TapHole(0, 0);
  Step();
  EXPECT_EQ(puzzle->Selected(), nullptr);
  EXPECT_EQ(Sounds("peg"), 0);

  TapHole(2, 0);
  Step();
  EXPECT_EQ(puzzle->Selected(), Unit(2, 0));
  EXPECT_EQ(ColorOf(2, 0), puzzle->m_colorSelected);
  EXPECT_NE(puzzle->m_colorSelected, Engine::Color::White()) << "the tint shows";
  EXPECT_EQ(Sounds("peg"), 0) << "only the second tap sounds";

  TapHole(0, 0);
  Step();
  EXPECT_EQ(puzzle->Selected(), nullptr);
  // The jump from (2, 0) over (1, 0) to (0, 0) touches indexes 3, 1 and 0, so 01111... becomes
  // 10101....
  EXPECT_EQ(Shown(), "101011111111111");
  EXPECT_EQ(OnBoard(), Shown());
  EXPECT_EQ(ColorOf(0, 0), Engine::Color::White()) << "the peg lands deselected";
  EXPECT_EQ(Sounds("peg"), 1);
  EXPECT_EQ(Tags(), std::vector<std::string>{"holes:101011111111111"});
}

TEST_F(PegPuzzle, SecondTapsFromATableOfPositions) {
  struct Case {
    const char* what;
    const char* board;  // the saved board it starts from
    PegHole select, then;
    const char* after;  // the board after the second tap
  };
  // Digits count row by row. In "straight up" the pegs are at 7, 11 and 14, that is (3, 1), (4, 1)
  // and (4, 4); the jump to (2, 1) leaves 4 and 14. The bystander at (4, 4) keeps two pegs on the
  // board after each allowed jump, so none of them ends on the single peg that counts as solved.
  const std::vector<Case> cases = {
      {"onto an occupied hole", kAuthored, {2, 0}, {2, 2}, kAuthored},
      {"the selected peg again", kAuthored, {2, 0}, {2, 0}, kAuthored},
      {"one step away", kAuthored, {1, 0}, {0, 0}, kAuthored},
      {"over an empty hole", "000100000000001", {2, 0}, {0, 0}, "000100000000001"},
      {"along a row", "000000000000111", {4, 3}, {4, 1}, "000000000001001"},
      {"straight up", "000000010001001", {4, 1}, {2, 1}, "000010000000001"},
      {"two rows down, two columns left", "000001010000001", {2, 2}, {4, 0}, "000000000010001"},
      {"two rows up, two columns right", "000000010010001", {4, 0}, {2, 2}, "000001000000001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start({std::string("holes:") + c.board});
    ASSERT_EQ(Shown(), c.board);
    // The previous case's move sound may still be playing and would spoil the count of one below.
    WaitForQuiet();
    TapHole(c.select.m_row, c.select.m_col);
    ASSERT_EQ(puzzle->Selected(), Unit(c.select.m_row, c.select.m_col));
    TapHole(c.then.m_row, c.then.m_col);
    Step();
    EXPECT_EQ(Shown(), c.after);
    EXPECT_EQ(OnBoard(), c.after);
    EXPECT_EQ(puzzle->Selected(), nullptr);
    for (int r = 0; r < 5; ++r)
      for (int col = 0; col <= r; ++col) EXPECT_FALSE(Unit(r, col)->IsSelected()) << r << ", " << col;
    // Only the red channel is compared, because a peg that has jumped away is drawn clear and its
    // alpha differs from that of opaque white.
    EXPECT_EQ(ColorOf(c.select.m_row, c.select.m_col).r, 1.0f) << "drawn white again";
    EXPECT_EQ(Sounds("peg"), 1) << "the move sound plays for a refused jump too";
    // The tag is written after a refused second tap too, with the board unchanged.
    EXPECT_EQ(Tags(), std::vector<std::string>{std::string("holes:") + c.after});
  }
}

TEST_F(PegPuzzle, TheResetButtonSetsTheAuthoredStartAgainAndClearsTheSavedBoard) {
  Start({"hint_taken", std::string("holes:") + "101011111111111"});
  TapHole(2, 2);
  TapHole(2, 0);
  TapHole(4, 0);  // selected when the button is pressed
  Step();
  // From the saved 101011111111111, the peg at (2, 2) jumps over (2, 1) to (2, 0): indexes 5 and 4
  // empty and 3 fills.
  ASSERT_EQ(OnBoard(), "101100111111111");
  ASSERT_EQ(puzzle->Selected(), Unit(4, 0));
  // The jump's own sound has to end first, or the later check that no peg sound plays would count
  // it.
  WaitForQuiet();

  TapAt(Obj("Reset"));
  Step();
  EXPECT_EQ(Shown(), kAuthored);
  EXPECT_EQ(OnBoard(), kAuthored);
  EXPECT_EQ(puzzle->Selected(), nullptr);
  EXPECT_EQ(ColorOf(4, 0), Engine::Color::White());
  EXPECT_EQ(Sounds("peg_reset"), 1);
  EXPECT_EQ(Sounds("peg"), 0);
  EXPECT_EQ(Tags(), std::vector<std::string>{"hint_taken"}) << "only the board's tag goes";
  // Built again from the record, it starts as authored.
  Start(Tags());
  EXPECT_EQ(Shown(), kAuthored);
}

TEST_F(PegPuzzle, TheResetButtonIsIgnoredOnceTheBoardIsSolvedWhileSolvingAndOnceSolved) {
  Start({"holes:000000000011000"});
  TapHole(4, 0);
  TapHole(4, 2);
  // The pegs at (4, 0) and (4, 1) have become one at (4, 2). The puzzle reports this at once, but
  // the puzzleable learns of it only in the next frame, which opens the first of the three moments
  // when reset is pressed.
  ASSERT_TRUE(puzzle->HasSolved()) << "one peg left";
  const std::string solved = OnBoard();
  // The same frame, before the puzzleable has seen it: a reset would take the solution away.
  TapAt(Obj("Reset"));
  EXPECT_EQ(OnBoard(), solved);
  Step();
  ASSERT_EQ(puzzleable->State(), PuzzleableState::Solving);
  TapAt(Obj("Reset"));
  TapHole(4, 2);
  Step();
  EXPECT_EQ(OnBoard(), solved);
  EXPECT_EQ(puzzle->Selected(), nullptr) << "taps wait while solving";
  // Sixty frames are the most the solving sequence may take, so one that never ends fails the next
  // line and does not hang.
  for (int i = 0; i < 60 && !puzzleable->HasSolved(); ++i) Step();
  ASSERT_TRUE(puzzleable->HasSolved()) << "the solving sequence ends";
  EXPECT_EQ(PuzzleTest::JournalCount("log.SolvedPuzzleable:gamestable/peg"), 1);
  TapAt(Obj("Reset"));
  Step();
  EXPECT_EQ(OnBoard(), solved);
  EXPECT_EQ(Shown(), solved);
  // Sounds counts only what plays now, so this speaks for the last press; the board comparisons
  // cover the earlier ones.
  EXPECT_EQ(Sounds("peg_reset"), 0);
  EXPECT_EQ(Tags(), std::vector<std::string>{"holes:" + solved});
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(PegPuzzle, ASavedBoardComesBackAndOneThatDoesNotFitIsDroppedWithAnErrorLine) {
  struct Case {
    const char* tag;
    const char* shown;
    const char* error;  // null when it fits
  };
  // Each bad tag breaks one rule: 14 digits, 16 digits, and 15 characters of which one is neither
  // 0 nor 1.
  const std::vector<Case> cases = {
      {"holes:101011111111111", "101011111111111", nullptr},
      {"holes:10101111111111", kAuthored, "names 14 holes, the board has 15"},
      {"holes:1010111111111111", kAuthored, "names 16 holes"},
      {"holes:10101111111x111", kAuthored, "found 'x'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // The log keeps growing over the cases, so errors are compared with the count before each
    // start.
    const int errorsBefore = log.Count(LogLevel::Error);
    Start({"other", c.tag});
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(OnBoard(), c.shown);
    if (c.error) {
      EXPECT_EQ(log.Count(LogLevel::Error), errorsBefore + 1);
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
      // Only the board's tag is dropped; the unrelated one beside it must survive.
      EXPECT_EQ(Tags(), std::vector<std::string>{"other"});
    } else {
      EXPECT_EQ(log.Count(LogLevel::Error), errorsBefore);
      EXPECT_EQ(Tags(), (std::vector<std::string>{"other", c.tag}));
    }
  }
}

TEST_F(PegPuzzle, ASkipOrASolvedRecordEmptiesEveryHole) {
  Start();
  puzzle->ForceSolve();
  EXPECT_TRUE(puzzle->HasSolved());
  // The holes are cleared at once, before any frame runs. No peg is left although the authored
  // goal is one, and the puzzle still reports itself solved.
  EXPECT_EQ(Shown(), "000000000000000");
  for (int i = 0; i < 60 && !puzzleable->HasSolved(); ++i) Step();
  EXPECT_TRUE(puzzleable->HasSolved());

  // The solved flag wins over the saved board: the tag names pegs, yet none is shown.
  Start({"holes:101011111111111"}, true);
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(Shown(), "000000000000000");
  TapHole(2, 2);
  EXPECT_EQ(puzzle->Selected(), nullptr) << "a solved board takes no taps";
}

TEST_F(PegPuzzle, AuthoringThatDoesNotFitLeavesThePuzzleInertWithOneErrorLine) {
  struct Case {
    int32_t rows;
    int holes;
    int32_t leftToWin;
    const char* error;
  };
  // Three rows need 3 * 4 / 2 = 6 units and get 5. Zero rows with zero units satisfy the formula
  // but are refused all the same. The last case has the right three units for two rows, so only
  // its negative goal is at fault.
  const std::vector<Case> cases = {
      {3, 5, 1, "peg units doesnt match the rule which is row(row + 1)/2 = peg units (m_pegUnits holds 5, m_row 3 asks for 6)"},
      {0, 0, 1, "peg units doesnt match the rule"},
      {2, 3, -1, "m_unitLeftToWin is -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Engine::Json doc = {{"name", "Bad"}, {"components", Engine::Json::array()}, {"children", Engine::Json::array()}};
    Engine::Json units = Engine::Json::array();
    for (int i = 0; i < c.holes; ++i) {
      const std::string name = "H" + std::to_string(i);
      doc["children"].push_back({{"name", name},
                                 {"components", {{{"type", "Picture"}}, {{"type", "PegUnit"}, {"m_isEmptyAtStart", i == 0}}}}});
      // A unit is referred to by object name and component type, as in H0:PegUnit.
      units.push_back(name + ":PegUnit");
    }
    doc["components"].push_back({{"type", "Puzzleable"}});
    doc["components"].push_back(
        {{"type", "PuzzlePeg"}, {"m_pegUnits", units}, {"m_row", c.rows}, {"m_unitLeftToWin", c.leftToWin}});
    // Taken before the document is loaded, so the one error line allowed covers both loading and
    // Init.
    const int errorsBefore = log.Count(LogLevel::Error);
    SceneObject* bad = Engine::DocumentLoader(world).InstantiateJson(doc, "bad", canvas);
    ASSERT_NE(bad, nullptr);
    auto* badPuzzleable = bad->GetComponent<Puzzleable>();
    auto* badPuzzle = bad->GetComponent<PuzzlePeg>();
    PuzzleTest::FakeEntity badEntity{"bad"};
    badPuzzleable->Init(starter, badEntity);
    EXPECT_EQ(log.Count(LogLevel::Error), errorsBefore + 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    EXPECT_FALSE(badPuzzle->IsReady());
    EXPECT_FALSE(badPuzzle->HasSolved());
    // With no holes there is no H1 to look up, so the tap is tried only where that unit exists.
    if (c.holes > 1) {
      EXPECT_FALSE(badPuzzle->Process(bad->Find("H1")->GetComponent<PegUnit>()));
      EXPECT_EQ(badPuzzle->Selected(), nullptr);
    }
    // Neither call may fail on a puzzle that never became ready, and the skip must still work so
    // that bad authoring can't block the player.
    badPuzzle->ResetBoard();
    badPuzzle->ForceSolve();
    EXPECT_TRUE(badPuzzle->HasSolved()) << "a skip still solves it";
    // The object is destroyed and a frame run while badEntity, which Init was given, is still in
    // scope.
    bad->Destroy();
    Step();
  }
}
