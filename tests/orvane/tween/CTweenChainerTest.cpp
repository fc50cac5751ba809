// The chainer: collecting tweens from objects, playing groups by id with one callback each, the two
// modes of advancing groups, ending groups without callbacks, stopping single tweens, and callbacks
// that replay, replace or drop the chainer while it walks its groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/tween/CTweenMove.h"
#include "orvane/tween/TweenMove.h"

using namespace Orvane::Tween;
using Engine::SceneObject;
using Engine::Vec2;
using Orvane::Core::TimeData;

namespace {

// A tween that runs for a set number of updates and counts what it is asked to do.
struct ProbeTween : ITween {
  explicit ProbeTween(std::string id, int length = 3) : id(std::move(id)), length(length) {}
  const std::string& TweenId() const override { return id; }
  bool IsPlaying() const override { return left > 0; }
  void Setup() override { ++setups; }
  void Play() override {
    ++plays;
    left = length;
  }
  void Stop() override {
    ++stops;
    left = 0;
  }
  void FastForward() override {
    ++fastForwards;
    left = 0;
  }
  bool UpdateTween(float) override {
    ++updates;
    if (left > 0) --left;
    return left > 0;
  }

  std::string id;
  int length;
  int left = 0;
  int setups = 0, plays = 0, stops = 0, fastForwards = 0, updates = 0;
};

constexpr float kFrame = 0.1f;

struct Chainer : ::testing::Test {
  Engine::World world;
  SceneObject* root = world.CreateObject("root");

  // A move component on a new child of `parent`: by +100 on x over `duration` seconds.
  TweenMove* AddMove(SceneObject* parent, const std::string& id, float duration, const std::string& name = "obj") {
    SceneObject* obj = parent->CreateChild(name);
    auto* move = obj->AddComponent<TweenMove>();
    move->m_tweenData.m_id = id;
    move->m_type = TargetType::Rect;
    move->m_moveData = {MoveData({100, 0}, TweenData(TweenType::By, Easing::Linear, TimeData(duration)))};
    return move;
  }
  static float X(const TweenMove* move) { return move->GetSceneObject()->GetRect()->GetAnchoredPosition().x; }

  // Updates the chainer until `done` turns true (at most `limit` updates); gives the number of updates.
  static int UpdateUntil(CTweenChainer& chainer, const bool& done, int limit = 1000) {
    int n = 0;
    while (!done && n < limit) {
      chainer.Update(kFrame);
      ++n;
    }
    return n;
  }
};

}  // namespace

TEST_F(Chainer, PlaysEveryTweenWhoseIdMatchesIgnoringCaseAsOneGroup) {
  TweenMove* longer = AddMove(root, "TW_APPEAR", 1.0f);
  TweenMove* shorter = AddMove(root, "TW_APPEAR", 0.5f);
  TweenMove* other = AddMove(root, "tw_appear_more", 0.5f);
  CTweenChainer chainer;
  chainer.Add(root, true);

  int calls = 0;
  float longerAtCallback = 0, shorterAtCallback = 0;
  int updates = 0;
  ASSERT_TRUE(chainer.PlayExistingTween({"tw_appear"}, [&] {
    ++calls;
    longerAtCallback = X(longer);
    shorterAtCallback = X(shorter);
  }));
  EXPECT_TRUE(chainer.IsPlaying());
  while (chainer.Update(kFrame)) {
    ++updates;
    if (X(shorter) == 100.0f) {
      EXPECT_EQ(calls, 0) << "the group ends with its longest tween";
    }
  }
  EXPECT_EQ(calls, 1);
  EXPECT_GE(updates, 9);
  EXPECT_LE(updates, 11);
  // The final values were written before the callback ran.
  EXPECT_EQ(longerAtCallback, 100.0f);
  EXPECT_EQ(shorterAtCallback, 100.0f);
  EXPECT_EQ(X(other), 0.0f) << "a longer id does not match";
  EXPECT_FALSE(chainer.IsPlaying());
}

TEST_F(Chainer, PlayingIdsThatAreAlreadyPlayingFindsNothingAndNeverCallsBack) {
  TweenMove* a = AddMove(root, "tw_appear", 1.0f);
  AddMove(root, "Tw_Appear", 1.0f);
  CTweenChainer chainer;
  chainer.Add(root, true);
  int first = 0, second = 0;
  ASSERT_TRUE(chainer.PlayExistingTween({"tw_appear"}, [&] { ++first; }));
  for (int i = 0; i < 5; ++i) chainer.Update(kFrame);
  const float halfway = X(a);

  EXPECT_FALSE(chainer.PlayExistingTween({"tw_appear"}, [&] { ++second; }));
  EXPECT_EQ(X(a), halfway) << "not restarted";
  EXPECT_EQ(chainer.GetPlayer().Count(), 1u);
  while (chainer.Update(kFrame)) {}
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(Chainer, IdListsThatFindNothingPlayNothing) {
  AddMove(root, "tw_appear", 1.0f);
  AddMove(root, "", 1.0f);  // an empty id matches nothing, not even an empty id
  CTweenChainer chainer;
  chainer.Add(root, true);
  const std::vector<std::vector<std::string>> cases = {{}, {"tw_missing"}, {""}, {"tw_appea"}, {"tw_appear "}};
  for (const auto& ids : cases) {
    bool called = false;
    EXPECT_FALSE(chainer.PlayExistingTween(ids, [&] { called = true; })) << ::testing::PrintToString(ids);
    EXPECT_FALSE(chainer.IsPlaying());
    chainer.Update(kFrame);
    EXPECT_FALSE(called);
  }
}

TEST_F(Chainer, SeveralIdsFormOneGroupAndATweenMatchedTwiceRunsOnce) {
  ProbeTween appear("tw_appear", 2), shake("tw_shake1", 4);
  CTweenChainer chainer;
  chainer.Add({&appear, &shake});
  int calls = 0;
  ASSERT_TRUE(chainer.PlayExistingTween({"tw_appear", "TW_APPEAR", "tw_shake1"}, [&] { ++calls; }));
  EXPECT_EQ(appear.plays, 1);
  EXPECT_EQ(chainer.GetPlayer().Count(), 1u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(chainer.Update(kFrame));
  EXPECT_EQ(appear.updates, 3) << "one update per chainer update, also once it has ended";
  EXPECT_FALSE(chainer.Update(kFrame));
  EXPECT_EQ(calls, 1);
}

TEST_F(Chainer, CollectsOnTheObjectAndBelowInHierarchyOrderOrOnTheObjectOnly) {
  // root: own tween, then child "a" (inactive) with a grandchild, then child "b".
  auto* own = root->AddComponent<TweenMove>();
  own->m_tweenData.m_id = "tw";
  TweenMove* a = AddMove(root, "tw", 1.0f, "a");
  a->GetSceneObject()->SetActive(false);
  TweenMove* grandchild = AddMove(a->GetSceneObject(), "tw", 1.0f, "a1");
  TweenMove* b = AddMove(root, "tw", 1.0f, "b");

  CTweenChainer all;
  all.Add(root, true);
  EXPECT_EQ(all.GetExistingTweens("tw"), (std::vector<ITween*>{own, a, grandchild, b}));
  EXPECT_EQ(all.GetExistingTween("TW"), own);

  CTweenChainer ownOnly;
  ownOnly.Add(root, false);
  EXPECT_EQ(ownOnly.GetExistingTweens("tw"), (std::vector<ITween*>{own}));

  CTweenChainer objects;
  objects.Add(std::vector<SceneObject*>{a->GetSceneObject(), nullptr, b->GetSceneObject()});
  EXPECT_EQ(objects.GetExistingTweens("tw"), (std::vector<ITween*>{a, b}));
  EXPECT_EQ(objects.GetExistingTween("other"), nullptr);
}

TEST_F(Chainer, AddingATweenAgainSetsItUpAgainButKeepsItOnce) {
  ProbeTween tween("tw");
  CTweenChainer chainer;
  chainer.Add(&tween).Add(&tween).Add(std::vector<ITween*>{&tween, nullptr});
  EXPECT_EQ(tween.setups, 3);
  EXPECT_EQ(chainer.GetExistingTweens("tw").size(), 1u);
  chainer.PlayExistingAll();
  EXPECT_EQ(tween.plays, 1);
}

TEST_F(Chainer, TweenAndGroupStateQueries) {
  ProbeTween appear("tw_appear"), shake("tw_shake1");
  CTweenChainer chainer;
  chainer.Add(&appear).Add(&shake);
  chainer.PlayExistingTween({"tw_shake1"});
  EXPECT_TRUE(chainer.IsTweenPlaying("TW_SHAKE1"));
  EXPECT_FALSE(chainer.IsTweenPlaying("tw_appear"));
  EXPECT_TRUE(chainer.IsTweensPlaying({"tw_appear", "tw_shake1"}));
  EXPECT_FALSE(chainer.IsTweensPlaying({"tw_appear", "tw_missing"}));
  EXPECT_FALSE(chainer.IsTweensPlaying({}));
}

struct ModeCase {
  TweenerType type;
  // Update (counted from 1, 0.1 s each) on which each callback comes, within one update. A step
  // spends one update ending its (zero) wait and one noticing its end, so 1 s takes 12 updates.
  int aCallback;
  int bCallback;
};

class ChainerModes : public Chainer, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ChainerModes, GroupsRunSideBySideOrOneAfterAnother) {
  const ModeCase& c = GetParam();
  TweenMove* a = AddMove(root, "A", 1.0f, "a");
  TweenMove* b = AddMove(root, "B", 0.5f, "b");
  CTweenChainer chainer(c.type);
  chainer.Add(root, true);
  std::vector<std::string> order;
  int update = 0, aAt = 0, bAt = 0;
  ASSERT_TRUE(chainer.PlayExistingTween({"A"}, [&] {
    order.push_back("A");
    aAt = update;
  }));
  ASSERT_TRUE(chainer.PlayExistingTween({"B"}, [&] {
    order.push_back("B");
    bAt = update;
  }));
  // B took its start when it was added: moving its element now does not change where it starts.
  b->GetSceneObject()->GetRect()->SetAnchoredPosition({500, 0});

  float bAfterFirstUpdate = 0;
  while (chainer.IsPlaying() && update < 100) {
    ++update;
    chainer.Update(kFrame);
    if (update == 1) bAfterFirstUpdate = X(b);
    // B waits while A runs: it has not moved from where it was put.
    if (c.type == TweenerType::StepByStep && aAt == 0) {
      EXPECT_EQ(X(b), 500.0f) << "update " << update;
    }
  }
  EXPECT_NEAR(aAt, c.aCallback, 1);
  EXPECT_NEAR(bAt, c.bCallback, 1);
  EXPECT_EQ(order, (std::vector<std::string>{c.aCallback < c.bCallback ? "A" : "B", c.aCallback < c.bCallback ? "B" : "A"}));
  EXPECT_EQ(X(a), 100.0f);
  EXPECT_EQ(X(b), 100.0f);
  if (c.type == TweenerType::Simultaneous) {
    EXPECT_LT(bAfterFirstUpdate, 50.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(, ChainerModes,
                         ::testing::Values(ModeCase{TweenerType::Simultaneous, 12, 7},
                                           // B begins in A's last update: about 0.5 s after it.
                                           ModeCase{TweenerType::StepByStep, 12, 18}));

TEST_F(Chainer, StepByStepBeginsTheNextGroupInTheUpdateThePreviousEnded) {
  ProbeTween first("first", 2), second("second", 2);
  CTweenChainer chainer(TweenerType::StepByStep);
  chainer.PlayOnly({&first});
  chainer.PlayOnly({&second});
  EXPECT_EQ(second.plays, 1) << "played when added";
  chainer.Update(kFrame);
  EXPECT_EQ(second.updates, 0);
  chainer.Update(kFrame);  // first ends here, and second gets this update too
  EXPECT_EQ(second.updates, 1);
  EXPECT_FALSE(chainer.Update(kFrame));
  EXPECT_EQ(second.updates, 2);
}

struct EndCase {
  const char* name;
  void (CTweenChainer::*end)();
  float x;              // where the element is afterwards, ended 4 updates into a 1 s move by 100
  bool tweenStillPlays;  // Clear leaves the tween frozen rather than stopping it
};

class ChainerEnds : public Chainer, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ChainerEnds, EndingAllGroupsCallsNoCallback) {
  const EndCase& c = GetParam();
  TweenMove* a = AddMove(root, "tw", 1.0f, "a");
  TweenMove* b = AddMove(root, "tw2", 2.0f, "b");
  CTweenChainer chainer(TweenerType::StepByStep);
  chainer.Add(root, true);
  int calls = 0;
  chainer.PlayExistingTween({"tw"}, [&] { ++calls; });
  chainer.PlayExistingTween({"tw2"}, [&] { ++calls; });
  for (int i = 0; i < 4; ++i) chainer.Update(kFrame);

  (chainer.*c.end)();
  EXPECT_FALSE(chainer.IsPlaying());
  EXPECT_NEAR(X(a), c.x, 0.01f);
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(chainer.Update(kFrame));
  EXPECT_NEAR(X(a), c.x, 0.01f) << "nothing advances it any more";
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(a->IsPlaying(), c.tweenStillPlays);
  // The waiting group ends the same way: jumps to its end, or stays where it started.
  EXPECT_EQ(X(b), c.end == &CTweenChainer::FastForward ? 100.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(, ChainerEnds,
                         ::testing::Values(EndCase{"FastForward", &CTweenChainer::FastForward, 100.0f, false},
                                           EndCase{"Stop", &CTweenChainer::Stop, 30.0f, false},
                                           EndCase{"Clear", &CTweenChainer::Clear, 30.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Chainer, StoppingTheOnlyTweenOfAGroupCompletesItOnTheNextUpdate) {
  TweenMove* shake = AddMove(root, "tw_shake1", 1.0f);
  CTweenChainer chainer;
  chainer.Add(root, true);
  int calls = 0;
  chainer.PlayExistingTween({"tw_shake1"}, [&] { ++calls; });
  chainer.Update(kFrame);
  const float where = X(shake);

  chainer.StopTween("TW_SHAKE1");
  EXPECT_FALSE(shake->IsPlaying());
  EXPECT_TRUE(chainer.IsPlaying()) << "the group stays until its next update";
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(chainer.Update(kFrame));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(X(shake), where);
}

TEST_F(Chainer, StoppingOneTweenOfAGroupLetsTheOthersFinishIt) {
  ProbeTween shake("tw_shake1", 10), bell("tw_bell", 3);
  CTweenChainer chainer;
  int calls = 0;
  chainer.PlayOnly({&shake, &bell}, [&] { ++calls; });
  chainer.Update(kFrame);
  chainer.StopTween("tw_shake1");
  EXPECT_EQ(shake.stops, 1);
  chainer.Update(kFrame);
  EXPECT_EQ(calls, 0);
  chainer.Update(kFrame);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(shake.updates, 1) << "a stopped tween has left its group";
}

TEST_F(Chainer, AGroupWithNothingToPlayStillCompletes) {
  CTweenChainer chainer;
  int calls = 0;
  chainer.PlayOnly(std::vector<ITween*>{}, [&] { ++calls; });
  chainer.PlayExistingAll([&] { ++calls; });  // nothing collected
  EXPECT_TRUE(chainer.IsPlaying());
  EXPECT_FALSE(chainer.Update(kFrame));
  EXPECT_EQ(calls, 2);
}

TEST_F(Chainer, PlayOnlyTakesTweensThatWereNeverCollected) {
  TweenMove* move = AddMove(root, "tw", 0.3f);  // never set up by a chainer
  SceneObject* other = root->CreateChild("other");
  auto code = std::make_shared<CTweenMove>("code", other, Vec2{0, 50}, 0.3f, Easing::Linear, TargetType::Rect);
  CTweenChainer chainer;
  bool done = false;
  chainer.PlayOnly({move}, [&] { done = true; });
  chainer.PlayOnly(std::vector<std::shared_ptr<ITween>>{code});
  code.reset();  // the chainer keeps a shared tween alive
  UpdateUntil(chainer, done);
  while (chainer.Update(kFrame)) {}
  EXPECT_EQ(X(move), 100.0f);
  EXPECT_EQ(other->GetRect()->GetAnchoredPosition(), (Vec2{0, 50}));
  EXPECT_EQ(chainer.GetExistingTween("tw"), nullptr);
}

TEST_F(Chainer, ATweenCallbackRunsEveryUpdateUntilItsGroupCompletes) {
  SceneObject* obj = root->CreateChild("obj");
  CTweenMove quick("quick", obj, Vec2{10, 0}, 0.2f, Easing::Linear, TargetType::Rect);
  int quickCalls = 0;
  quick.SetCompleteCallback([&] { ++quickCalls; });
  ProbeTween slow("slow", 8);
  CTweenChainer chainer;
  int groupCalls = 0;
  chainer.PlayOnly({&quick, &slow}, [&] { ++groupCalls; });
  while (chainer.Update(kFrame)) {}
  EXPECT_EQ(groupCalls, 1);
  // The quick tween ends on update 3 of 8 and is called back on each of updates 3..8.
  EXPECT_GE(quickCalls, 5);
  EXPECT_LE(quickCalls, 6);
}

TEST_F(Chainer, ACallbackThatPlaysTheNextGroupHasItAdvancedInTheSameUpdate) {
  ProbeTween first("first", 1), second("second", 3);
  for (TweenerType type : {TweenerType::Simultaneous, TweenerType::StepByStep}) {
    first.updates = second.updates = 0;
    CTweenChainer chainer(type);
    chainer.Add(&first).Add(&second);
    std::vector<std::string> calls;
    chainer.PlayExistingTween({"first"}, [&] {
      calls.push_back("first");
      EXPECT_TRUE(chainer.PlayExistingTween({"second"}, [&] { calls.push_back("second"); }));
    });
    chainer.Update(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(second.updates, 1) << "mode " << static_cast<int>(type);
    chainer.Update(kFrame);
    EXPECT_FALSE(chainer.Update(kFrame));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  }
}

TEST_F(Chainer, ACallbackMayDropOrReplaceItsChainer) {
  ProbeTween a("a", 1), b("b", 1), next("next", 2);

  // Dropped: the owner lets go of the chainer inside the callback (the sanitizers watch the rest).
  auto owned = std::make_unique<CTweenChainer>();
  int calls = 0;
  owned->PlayOnly({&a}, [&] {
    ++calls;
    owned.reset();
  });
  owned->PlayOnly({&b}, [&] { ++calls; });
  owned->Update(kFrame);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(calls, 1) << "the groups of a dropped chainer call nothing back";

  // Replaced: a fresh chainer for the next sequence, assigned over the running one.
  CTweenChainer chainer;
  std::vector<std::string> log;
  chainer.PlayOnly({&a}, [&] {
    log.push_back("a");
    chainer = CTweenChainer();
    chainer.PlayOnly({&next}, [&] { log.push_back("next"); });
  });
  chainer.PlayOnly({&b}, [&] { log.push_back("b"); });
  for (int i = 0; i < 5; ++i) chainer.Update(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "next"}));

  // Moved out mid-walk: the group that just completed is not called back a second time.
  CTweenChainer source;
  CTweenChainer keeper;
  int moved = 0;
  source.PlayOnly({&a}, [&] {
    ++moved;
    keeper = std::move(source);
  });
  source.Update(kFrame);
  for (int i = 0; i < 3; ++i) keeper.Update(kFrame);
  EXPECT_EQ(moved, 1);
  EXPECT_FALSE(keeper.IsPlaying());
}

TEST_F(Chainer, ACallbackThatEndsEveryGroupAndPlaysAnotherKeepsOnlyTheNewOne) {
  ProbeTween a("a", 1), b("b", 1), next("next", 2);
  for (void (CTweenChainer::*end)() : {&CTweenChainer::Stop, &CTweenChainer::Clear, &CTweenChainer::FastForward}) {
    CTweenChainer chainer;
    std::vector<std::string> calls;
    chainer.PlayOnly({&a}, [&] {
      calls.push_back("a");
      (chainer.*end)();
      chainer.PlayOnly({&next}, [&] { calls.push_back("next"); });
    });
    chainer.PlayOnly({&b}, [&] { calls.push_back("b"); });
    chainer.Update(kFrame);
    EXPECT_EQ(chainer.GetPlayer().Count(), 1u) << "the new group is kept in place of the ended one";
    while (chainer.Update(kFrame)) {}
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "next"}));
  }
}

TEST_F(Chainer, OutlivesItsTweenComponents) {
  TweenMove* gone = AddMove(root, "tw_appear", 1.0f, "gone");
  TweenMove* kept = AddMove(root, "tw_appear", 0.3f, "kept");
  CTweenChainer chainer;
  chainer.Add(root, true);
  bool done = false;
  chainer.PlayExistingTween({"tw_appear"}, [&] { done = true; });
  chainer.Update(kFrame);

  gone->GetSceneObject()->Destroy();
  world.EndFrame();
  // The destroyed tween counts as ended; the group completes with the one that is left.
  EXPECT_LE(UpdateUntil(chainer, done), 4);
  EXPECT_TRUE(done);
  EXPECT_EQ(X(kept), 100.0f);
  EXPECT_EQ(chainer.GetExistingTweens("tw_appear"), (std::vector<ITween*>{kept}));
  EXPECT_FALSE(chainer.IsTweenPlaying("tw_appear"));
  chainer.Add(root, true);  // collecting again forgets the destroyed one
  EXPECT_EQ(chainer.GetExistingTweens("tw_appear").size(), 1u);
}
