// The dragged piece through the engine's real pointer routing: it follows the finger keeping the
// grab offset at every screen shape and board scale, obeys its constraint, glides to the answered
// place or back when refused, and takes no grab while it glides.
#include "orvane/puzzle/DragPiece.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/input/InputFixture.h"

using namespace InputTesting;
using Orvane::Puzzle::DragPiece;

namespace {

struct Drags : InputWorld {
  // A board at the canvas centre with the piece (200x200 at (200, 0)) and a sibling drawn after it.
  void SetUp() override {
    InputWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    piece = Box(board, "piece", {200, 0}, {200, 200});
    Box(board, "neighbour", {-500, 0}, {200, 200});
    drag.emplace(piece);
    drag->SetOnBegin([this](Vec2 p) { Note("begin", p); });
    drag->SetOnReleased([this](Vec2 p, bool ok) { Note(ok ? "released" : "refused", p); });
    drag->SetOnSettled([this](Vec2 p, bool ok) { Note(ok ? "settled" : "returned", p); });
    LayoutAt(kScreen);
  }
  void Note(const std::string& what, Vec2 p) {
    log.push_back(what + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
  }
  void LayoutAt(Vec2 size) {
    screen = size;
    LayoutWorld(world, size);
  }
  // Pointer calls in canvas units from the canvas centre, whatever the screen's size and scale.
  Vec2 ToScreen(Vec2 canvasPoint) const {
    return screen * 0.5f + canvasPoint * canvas->GetComponent<Canvas>()->GetScaleFactor();
  }
  void Press(Vec2 p) { events.Feed({PointerInput::Phase::Down, 0, ToScreen(p)}); }
  void Move(Vec2 p) { events.Feed({PointerInput::Phase::Move, 0, ToScreen(p)}); }
  void Release(Vec2 p) { events.Feed({PointerInput::Phase::Up, 0, ToScreen(p)}); }
  void DragFromTo(Vec2 from, Vec2 to) {
    Press(from);
    Move(to);
    Release(to);
  }
  void Frames(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) drag->Update(1.0f / 60);
    LayoutAt(screen);
  }
  Vec2 At() const { return piece->GetRect()->GetAnchoredPosition(); }

  SceneObject* board = nullptr;
  SceneObject* piece = nullptr;
  std::optional<DragPiece> drag;
  Vec2 screen = kScreen;
};

#define EXPECT_AT(expected)                    \
  do {                                         \
    const Vec2 at_ = At();                     \
    EXPECT_NEAR(at_.x, (expected).x, 0.01f);   \
    EXPECT_NEAR(at_.y, (expected).y, 0.01f);   \
  } while (0)

struct FollowCase {
  const char* name;
  Vec2 screen;
  float boardScale;
};

class DragFollows : public Drags, public ::testing::WithParamInterface<FollowCase> {};

}  // namespace

TEST_P(DragFollows, TheFingerFromTheFirstStepKeepingTheGrabOffset) {
  const FollowCase& c = GetParam();
  board->GetRect()->SetLocalScale({c.boardScale, c.boardScale});
  LayoutAt(c.screen);
  // Grabbed 40 right of and 30 above the piece's centre (in canvas units on screen).
  const Vec2 grab = Vec2{200, 0} * c.boardScale + Vec2{40, 30};
  Press(grab);
  // The step that passes the drag threshold already moves it, and by the whole way from the press.
  Move(grab + Vec2{24, 0});  // past the threshold even at half scale
  EXPECT_AT((Vec2{200 + 24 / c.boardScale, 0}));
  Move(grab + Vec2{-300, 120});
  EXPECT_AT((Vec2{200 - 300 / c.boardScale, 120 / c.boardScale}));
  // Raised above its siblings while dragged.
  EXPECT_EQ(piece->GetSiblingIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DragFollows,
                         ::testing::Values(FollowCase{"wide", {1920, 1080}, 1.0f},
                                           FollowCase{"halfSize", {960, 540}, 1.0f},
                                           FollowCase{"tablet", {1440, 1080}, 1.0f},
                                           FollowCase{"ultraWide", {2560, 1080}, 1.0f},
                                           FollowCase{"shrunkBoard", {1440, 1080}, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drags, AConstraintDecidesWhereTheFingerMayTakeIt) {
  // A rail along x, no further than 400 either way.
  drag->SetConstraint([](Vec2 wanted) { return Vec2{std::clamp(wanted.x, -400.0f, 400.0f), 0}; });
  Press({200, 0});
  Move({300, 80});
  EXPECT_AT((Vec2{300, 0}));
  Move({900, -200});
  EXPECT_AT((Vec2{400, 0}));
  Move({-100, 10});
  EXPECT_AT((Vec2{-100, 0}));
}

TEST_F(Drags, AnAcceptedDropGlidesShortlyToTheAnsweredPlace) {
  std::vector<Vec2> dropped;
  drag->SetOnRelease([&](Vec2 p) -> std::optional<Vec2> {
    dropped.push_back(p);
    return Vec2{500, 0};
  });
  DragFromTo({200, 0}, {460, 40});
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_NEAR(dropped[0].x, 460, 0.01f);
  EXPECT_NEAR(dropped[0].y, 40, 0.01f);
  EXPECT_AT((Vec2{460, 40}));  // not there at once
  Frames(0.05f);
  EXPECT_TRUE(drag->IsSnapping());
  // Ease-out: most of the way after a third of the time.
  EXPECT_GT(At().x, 480);
  EXPECT_LT(At().y, 20);
  Frames(0.12f);
  EXPECT_FALSE(drag->IsSnapping());
  EXPECT_AT((Vec2{500, 0}));
  Frames(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin 200,0", "released 500,0", "settled 500,0"}));
}

TEST_F(Drags, ARefusedDropGoesBackToWhereTheDragBegan) {
  drag->SetOnRelease([](Vec2) -> std::optional<Vec2> { return std::nullopt; });
  DragFromTo({250, 50}, {-300, 300});
  EXPECT_AT((Vec2{-350, 250}));
  Frames(0.2f);
  EXPECT_AT((Vec2{200, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"begin 200,0", "refused 200,0", "returned 200,0"}));
}

TEST_F(Drags, WithoutAReleaseAnswerThePieceStaysWhereItWasLetGo) {
  DragFromTo({200, 0}, {260, -90});
  Frames(0.2f);
  EXPECT_AT((Vec2{260, -90}));
}

TEST_F(Drags, NoGrabWhileItGlidesNorWhileDisabled) {
  drag->SetOnRelease([](Vec2) -> std::optional<Vec2> { return Vec2{600, 0}; });
  DragFromTo({200, 0}, {580, 0});
  Frames(0.05f);
  ASSERT_TRUE(drag->IsSnapping());
  const float gliding = At().x;
  // Picked up again mid-glide: the finger does not take it, the glide goes on to its end.
  Press({gliding, 0});
  Move({gliding - 300, 100});
  EXPECT_FALSE(drag->IsDragging());
  Frames(0.2f);
  EXPECT_AT((Vec2{600, 0}));
  Release({gliding - 300, 100});
  Frames(0.2f);
  EXPECT_AT((Vec2{600, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"begin 200,0", "released 600,0", "settled 600,0"}));

  // Once it rests it can be taken again, unless it is disabled.
  drag->SetEnabled(false);
  DragFromTo({600, 0}, {300, 0});
  EXPECT_AT((Vec2{600, 0}));
  drag->SetEnabled(true);
  Press({600, 0});
  Move({300, 0});
  EXPECT_AT((Vec2{300, 0}));
  // Disabled mid-drag, it is put straight back.
  drag->SetEnabled(false);
  EXPECT_AT((Vec2{600, 0}));
  Move({100, 0});
  Release({100, 0});
  EXPECT_AT((Vec2{600, 0}));
}

TEST_F(Drags, FinishEndsAGlideAtOnceAtItsEnd) {
  drag->SetOnRelease([](Vec2) -> std::optional<Vec2> { return Vec2{-200, 100}; });
  DragFromTo({200, 0}, {0, 0});
  drag->Finish();
  EXPECT_FALSE(drag->IsBusy());
  EXPECT_AT((Vec2{-200, 100}));
  EXPECT_EQ(log.back(), "settled -200,100");
}
