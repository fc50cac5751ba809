// The view manager on its own, with plain views and counted tweens: the start-up views, the order
// and timing of announcements in both transition types, refused switches, stacking, views without
// transition tweens, a repeated view id and the empty stack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/tween/ITween.h"
#include "orvane/ui/CViewManager.h"
#include "orvane/ui/IView.h"
#include "orvane/ui/IViewComponent.h"
#include "orvane/ui/IViewListener.h"

using namespace Orvane::UI;
using Engine::LogLevel;
using Orvane::Tween::ITween;
using Orvane::Tween::TweenerType;

namespace {

// A tween that runs for a set number of updates.
struct CountedTween : ITween {
  // `length` counts updates, not seconds. With length 2, Play sets `left` to 2, the first update
  // leaves 1 and returns true, and the second leaves 0 and returns false. With length 0 the tween
  // is not playing even right after Play.
  CountedTween(std::string id, int length) : id(std::move(id)), length(length) {}
  const std::string& TweenId() const override { return id; }
  bool IsPlaying() const override { return left > 0; }
  void Setup() override { ++setups; }
  // Always restarts at the full length, even when the tween is still running.
  void Play() override {
    ++plays;
    left = length;
  }
  // Stop and FastForward do the same here because there is no animated value to leave behind or to
  // bring to its end.
  void Stop() override { left = 0; }
  void FastForward() override { left = 0; }
  // The time step is ignored, so a test can count updates exactly without rounding. `moves` grows
  // only while something is left to play, and so shows whether a tween was really advanced or
  // merely updated.
  bool UpdateTween(float) override {
    if (left > 0) {
      --left;
      ++moves;
    }
    return left > 0;
  }

  std::string id;
  int length;
  int left = 0;
  int setups = 0, plays = 0, moves = 0;
};

// A view that is not a scene component: its visibility is a flag.
struct PlainView : IView, IViewComponent {
  // `visible` is true unless a test says otherwise, so a view that is not a default one gives the
  // manager something to hide at the start.
  PlainView(std::string id, bool isDefault, bool visible = true) : data(std::move(id), isDefault), visible(visible) {}
  const ViewData& GetViewData() const override { return data; }
  // Hands out plain pointers while the view keeps ownership. The tweens are held by unique_ptr, so
  // these pointers stay valid when the vector grows.
  std::vector<ITween*> Tweens() const override {
    std::vector<ITween*> out;
    for (const auto& tween : tweens) out.push_back(tween.get());
    return out;
  }
  bool Visible() const override { return visible; }
  void SetVisible(bool v) override { visible = v; }
  // The view registers itself, and its default flag travels with it to the manager.
  void Setup(Orvane::Core::ISceneStarter&, IViewManager& manager) override { manager.AddView(*this, data.m_isDefault); }

  // Show and hide tweens of `length` updates each.
  PlainView& WithTweens(int length, const std::string& show = "onshow", const std::string& hide = "onhide") {
    // Show goes in first and hide second, because Show() and Hide() read indexes 0 and 1. Call
    // this before adding any other tween, and do not use those accessors on a view that skipped
    // it.
    tweens.push_back(std::make_unique<CountedTween>(show, length));
    tweens.push_back(std::make_unique<CountedTween>(hide, length));
    return *this;
  }
  CountedTween& Show() const { return *tweens[0]; }
  CountedTween& Hide() const { return *tweens[1]; }

  ViewData data;
  bool visible;
  std::vector<std::unique_ptr<CountedTween>> tweens;
};

// Records every announcement as "<state> <id>".
struct Recorder : IViewListener, IViewComponent {
  void OnChangeVisibility(const std::string& viewId, ViewState state) override {
    // Indexed by the numeric value of ViewState, so the order must follow the enumerators.
    static const char* names[] = {"WillAppear", "DidAppear", "WillDisappear", "DidDisappear"};
    events.push_back(std::string(names[static_cast<int>(state)]) + " " + viewId);
  }
  void Setup(Orvane::Core::ISceneStarter&, IViewManager& manager) override { manager.AddViewListener(*this); }
  // Empties the list as it returns it, so each check sees only what was announced since the
  // previous one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

// The views and the recorder ignore the starter they are given, so an empty one is enough.
struct NoStarter : Orvane::Core::ISceneStarter {
  Orvane::Core::OrvaneEngine* Engine() const override { return nullptr; }

 protected:
  size_t ControllerCount() const override { return 0; }
  Orvane::Core::ISceneController* ControllerAt(size_t) const override { return nullptr; }
};

using Events = std::vector<std::string>;

struct Views : ::testing::Test {
  // The recorder is set up first, so that it hears the start-up announcements too.
  CViewManager& Start(TweenerType type, bool stackable, std::vector<PlainView*> views) {
    // Replaces any earlier manager, which lets a test call Start once per case in a loop. The two
    // ids are the ones WithTweens uses by default.
    manager = std::make_unique<CViewManager>(type, stackable, "onshow", "onhide");
    std::vector<IViewComponent*> vcs{&recorder};
    for (PlainView* view : views) vcs.push_back(view);
    // The manager gets pointers to views that live in the test body, so Run must only be called
    // while those views exist.
    manager->SetupViewComponents(starter, vcs);
    return *manager;
  }
  void Run(int updates) {
    for (int i = 0; i < updates; ++i) manager->UpdateViewManager(0.1f);
  }
  // Turns a braced list of views into the type GetShowings is compared with. The bottom of the
  // stack comes first and the top last.
  std::vector<IView*> Stack(std::initializer_list<IView*> views) { return views; }

  Engine::LogCapture log;
  NoStarter starter;
  Recorder recorder;
  // Declared last and so destroyed first, before the recorder and the starter it was given.
  std::unique_ptr<CViewManager> manager;
};

}  // namespace

TEST_F(Views, StartShowsTheDefaultViewsWithTheirTweensAndHidesTheOthersSilently) {
  // A starts invisible and B and C visible, the reverse of what the start should leave, so each
  // flag has to be changed by the manager.
  PlainView a("A", true, false), b("B", false), c("C", false);
  a.WithTweens(2);
  b.WithTweens(2);
  CViewManager& views = Start(TweenerType::Simultaneous, false, {&a, &b, &c});

  EXPECT_TRUE(a.visible);
  EXPECT_FALSE(b.visible);
  EXPECT_FALSE(c.visible);
  EXPECT_EQ(b.Hide().plays, 0);  // hidden at start without its hide tween
  EXPECT_EQ(recorder.Take(), (Events{"WillAppear A"}));
  EXPECT_EQ(views.GetShowings(), Stack({&a}));
  // Every registered view's tweens were set up once.
  EXPECT_EQ(a.Show().setups, 1);
  EXPECT_EQ(b.Hide().setups, 1);

  // A's show tween lasts two updates, so the start itself counts as a transition until both have
  // run.
  EXPECT_TRUE(views.IsTransitioning());
  Run(2);
  EXPECT_FALSE(views.IsTransitioning());
  EXPECT_EQ(recorder.Take(), (Events{"DidAppear A"}));
}

TEST_F(Views, SimultaneousSwitchRunsHideAndShowTogetherAndRefusesAnotherSwitchMeanwhile) {
  PlainView a("A", true), b("B", false), c("C", false);
  a.WithTweens(3);
  b.WithTweens(3);
  c.WithTweens(3);
  CViewManager& views = Start(TweenerType::Simultaneous, false, {&a, &b, &c});
  // Three updates finish A's opening tween. Without them the switch below would be refused as a
  // second one during a transition.
  Run(3);
  recorder.Take();

  ASSERT_TRUE(views.SwitchView("B", true));
  EXPECT_EQ(recorder.Take(), (Events{"WillDisappear A", "WillAppear B"}));
  // Both views are visible while they cross over, yet the showings already name only B: the list
  // changes at the request, not when the tweens end.
  EXPECT_TRUE(a.visible);
  EXPECT_TRUE(b.visible);
  EXPECT_EQ(views.GetShowings(), Stack({&b}));

  Run(1);
  EXPECT_EQ(a.Hide().moves, 1);
  EXPECT_EQ(b.Show().moves, 1);
  // Dropped, not queued: C never shows, even once the transition is over.
  EXPECT_FALSE(views.SwitchView("C", true));
  EXPECT_FALSE(views.SwitchView("A", false));
  Run(1);
  EXPECT_TRUE(recorder.Take().empty());
  EXPECT_TRUE(a.visible);  // invisible only at the end of its hide

  // The third update ends both tweens at once, and the hide is still announced before the show.
  Run(1);
  EXPECT_EQ(recorder.Take(), (Events{"DidDisappear A", "DidAppear B"}));
  EXPECT_FALSE(a.visible);
  EXPECT_TRUE(b.visible);
  EXPECT_FALSE(c.visible);
  EXPECT_EQ(c.Show().plays, 0);
  // Extra updates give a queued switch the chance to surface; silence shows there was none.
  Run(5);
  EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(Views, StepByStepFinishesTheHideBeforeTheShowMoves) {
  PlainView a("A", true), b("B", false);
  a.WithTweens(2);
  b.WithTweens(2);
  CViewManager& views = Start(TweenerType::StepByStep, false, {&a, &b});
  Run(2);
  recorder.Take();

  ASSERT_TRUE(views.SwitchView("B", true));
  // Both announcements come at the request, although B's tween stays still until A's has ended.
  EXPECT_EQ(recorder.Take(), (Events{"WillDisappear A", "WillAppear B"}));
  Run(1);
  EXPECT_EQ(a.Hide().moves, 1);
  EXPECT_EQ(b.Show().moves, 0);
  // The two tweens of length 2 overlap in this update, so the switch takes three updates and not
  // four: A moves in the first and second, B in the second and third.
  Run(1);
  // The hide group ended in this update and the show group took its first step in it.
  EXPECT_EQ(a.Hide().moves, 2);
  EXPECT_EQ(b.Show().moves, 1);
  EXPECT_EQ(recorder.Take(), (Events{"DidDisappear A"}));
  EXPECT_FALSE(a.visible);
  EXPECT_TRUE(views.IsTransitioning());
  // The gap between the two halves is not an opening: the transition counts as one until the show
  // has ended too.
  EXPECT_FALSE(views.SwitchView("A", true));

  Run(1);
  EXPECT_EQ(recorder.Take(), (Events{"DidAppear B"}));
  EXPECT_FALSE(views.IsTransitioning());
  // Once the transition is over switches are accepted again.
  EXPECT_TRUE(views.SwitchView("A", true));
}

TEST_F(Views, RefusedSwitchesReturnFalseAndChangeNothing) {
  struct Case {
    const char* name;
    std::string id;
    bool flag;
  };
  const Case cases[] = {
      {"unknown id", "Z", true},
      {"ids are compared exactly", "b", true},
      {"already shown", "A", true},
      {"already hidden", "B", false},
  };
  // Each case gets fresh views and a fresh manager, so one case cannot affect the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlainView a("A", true), b("B", false);
    a.WithTweens(1);
    b.WithTweens(1);
    CViewManager& views = Start(TweenerType::Simultaneous, false, {&a, &b});
    // Ends the opening transition, so a refusal below comes from the request itself and not from a
    // transition still running.
    Run(1);
    recorder.Take();

    EXPECT_FALSE(views.SwitchView(c.id, c.flag));
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_FALSE(views.IsTransitioning());
    EXPECT_TRUE(a.visible);
    EXPECT_FALSE(b.visible);
    EXPECT_EQ(views.GetShowings(), Stack({&a}));
  }
}

TEST_F(Views, TransitionTweenIdsMatchIgnoringCaseAndOtherTweensStayStill) {
  PlainView a("A", true), b("B", false);
  // The manager was given "onshow" and "onhide"; these spellings must still match. View ids, by
  // contrast, are compared exactly.
  a.WithTweens(1, "OnShow", "ONHIDE");
  b.WithTweens(1);
  // Lands at index 2, behind the show and hide tweens. It matches neither id and must not be
  // played by a switch.
  b.tweens.push_back(std::make_unique<CountedTween>("idle", 1));
  CViewManager& views = Start(TweenerType::Simultaneous, false, {&a, &b});
  Run(1);
  ASSERT_TRUE(views.SwitchView("B", true));
  Run(1);
  // A's show tween was played by the start and its hide tween by the switch, so each has one play.
  EXPECT_EQ(a.Show().plays, 1);
  EXPECT_EQ(a.Hide().plays, 1);
  EXPECT_EQ(b.Show().plays, 1);
  EXPECT_EQ(b.Hide().plays, 0);
  EXPECT_EQ(b.tweens[2]->plays, 0);
  EXPECT_FALSE(a.visible);
}

TEST_F(Views, StackableShowsOverTheCurrentViewAndHidingTakesTheTopAway) {
  PlainView a("A", true), b("B", false), c("C", false);
  a.WithTweens(2);
  b.WithTweens(2);
  c.WithTweens(2);
  CViewManager& views = Start(TweenerType::Simultaneous, true, {&a, &b, &c});
  Run(2);
  recorder.Take();

  ASSERT_TRUE(views.SwitchView("B", true));
  EXPECT_EQ(recorder.Take(), (Events{"WillAppear B"}));  // nothing is hidden first
  // Accepted during a transition.
  ASSERT_TRUE(views.SwitchView("C", true));
  EXPECT_EQ(views.GetShowings(), Stack({&a, &b, &c}));
  Run(2);
  EXPECT_EQ(recorder.Take(), (Events{"WillAppear C", "DidAppear B", "DidAppear C"}));
  EXPECT_TRUE(a.visible && b.visible && c.visible);

  ASSERT_TRUE(views.SwitchView("C", false));
  // C leaves the showings at once, while it stays visible until its hide tween has run for two
  // updates.
  EXPECT_EQ(views.GetShowings(), Stack({&a, &b}));
  Run(2);
  EXPECT_FALSE(c.visible);
  EXPECT_TRUE(a.visible && b.visible);
  EXPECT_EQ(recorder.Take(), (Events{"WillDisappear C", "DidDisappear C"}));
}

// Hiding pops the top of the stack whichever view is hidden; the game hides only the top view.
TEST_F(Views, StackableHideOfALowerViewPopsTheTopOne) {
  PlainView a("A", true), b("B", false);
  CViewManager& views = Start(TweenerType::Simultaneous, true, {&a, &b});
  // Neither view has tweens, so both switches take effect at once and no update is needed. The
  // showings go from A, B to A, although A is the view that was hidden.
  ASSERT_TRUE(views.SwitchView("B", true));
  ASSERT_TRUE(views.SwitchView("A", false));
  EXPECT_FALSE(a.visible);
  EXPECT_TRUE(b.visible);
  EXPECT_EQ(views.GetShowings(), Stack({&a}));
}

TEST_F(Views, AViewWithoutTransitionTweensSwitchesAtOnceWithoutAnnouncements) {
  PlainView a("A", true), b("B", false);
  b.tweens.push_back(std::make_unique<CountedTween>("other", 2));  // not a show or hide tween
  CViewManager& views = Start(TweenerType::Simultaneous, false, {&a, &b});
  EXPECT_TRUE(recorder.Take().empty());  // the default view had no show tween either

  ASSERT_TRUE(views.SwitchView("B", true));
  // Checked without a single update: with no matching tween there is no transition to wait for.
  EXPECT_FALSE(a.visible);
  EXPECT_TRUE(b.visible);
  EXPECT_FALSE(views.IsTransitioning());
  EXPECT_EQ(views.GetShowings(), Stack({&b}));
  ASSERT_TRUE(views.SwitchView("B", false));
  EXPECT_FALSE(b.visible);
  EXPECT_TRUE(recorder.Take().empty());
  EXPECT_EQ(b.tweens[0]->plays, 0);
}

TEST_F(Views, ATransitionTweenThatPlaysNothingEndsOnTheNextUpdate) {
  PlainView a("A", true), b("B", false);
  // With length 0 the tween is not playing right after Play. It is still found by its id, so the
  // switch goes through a transition and is announced, unlike one for a view with no such tween.
  a.WithTweens(0);  // matched, but with nothing to play
  b.WithTweens(0);
  CViewManager& views = Start(TweenerType::StepByStep, false, {&a, &b});
  Run(1);
  recorder.Take();
  ASSERT_TRUE(views.SwitchView("B", true));
  // A single update closes the hide step, opens the show step and closes that too. The
  // announcements still come in step-by-step order.
  Run(1);
  EXPECT_EQ(recorder.Take(), (Events{"WillDisappear A", "WillAppear B", "DidDisappear A", "DidAppear B"}));
  EXPECT_FALSE(views.IsTransitioning());
  EXPECT_FALSE(a.visible);
}

TEST_F(Views, ARepeatedViewIdIsLoggedAndTheFirstViewKeepsIt) {
  PlainView first("A", false), second("A", true), b("B", true);
  first.WithTweens(1);
  second.WithTweens(1);
  // The duplicate is placed before B, so B being shown proves that setup went on past the error.
  CViewManager& views = Start(TweenerType::Simultaneous, true, {&first, &second, &b});

  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "view id 'A' is used twice"));
  EXPECT_EQ(views.GetView("A"), &first);
  EXPECT_EQ(views.GetViews(), (std::vector<IView*>{&first, &b}));
  // The skipped view is not registered, so its tweens are not set up and its visibility is left
  // alone.
  EXPECT_EQ(second.Show().setups, 0);
  // Start-up went on: the first A was hidden and the later default view shown.
  EXPECT_FALSE(first.visible);
  EXPECT_TRUE(second.visible);  // left as it was
  EXPECT_TRUE(b.visible);
  EXPECT_EQ(views.GetShowings(), Stack({&b}));
  // The id leads to the first view, which was hidden at the start and can therefore be shown now.
  ASSERT_TRUE(views.SwitchView("A", true));
  EXPECT_TRUE(first.visible);
  EXPECT_EQ(second.Show().plays, 0);
}

TEST_F(Views, WithoutAShownViewAShowHidesNothingAndRepeatedHidesAreSafe) {
  PlainView a("A", false), b("B", false);
  a.WithTweens(1);
  b.WithTweens(1);
  CViewManager& views = Start(TweenerType::Simultaneous, false, {&a, &b});
  EXPECT_TRUE(views.GetShowings().empty());

  // With empty showings there is no view to hide first, so only B is announced.
  ASSERT_TRUE(views.SwitchView("B", true));
  EXPECT_EQ(recorder.Take(), (Events{"WillAppear B"}));
  Run(1);
  ASSERT_TRUE(views.SwitchView("B", false));
  Run(1);
  EXPECT_FALSE(b.visible);
  EXPECT_TRUE(views.GetShowings().empty());
  // Hidden again behind the manager's back, then hidden through it: nothing to pop.
  b.visible = true;
  // The request is accepted because the view itself reports being visible; the showings are not
  // what decides it. They are already empty, so the hide must cope with having nothing to remove.
  ASSERT_TRUE(views.SwitchView("B", false));
  Run(1);
  EXPECT_FALSE(b.visible);
  EXPECT_TRUE(views.GetShowings().empty());

  // The extra hide must not upset the showings: a later show still adds exactly one view.
  ASSERT_TRUE(views.SwitchView("A", true));
  Run(1);
  EXPECT_TRUE(a.visible);
  EXPECT_EQ(views.GetShowings(), Stack({&a}));
}

TEST_F(Views, ListenersAreAddedOnceAndToldInTheOrderAdded) {
  struct Named : IViewListener {
    Named(std::string name, Events& out) : name(std::move(name)), out(out) {}
    void OnChangeVisibility(const std::string& viewId, ViewState) override { out.push_back(name + " " + viewId); }
    std::string name;
    // Both listeners write to the same list, which is what makes their order visible.
    Events& out;
  };
  PlainView a("A", true), b("B", false);
  CViewManager& views = Start(TweenerType::Simultaneous, false, {&a, &b});
  Events heard;
  Named first("first", heard), second("second", heard);
  // `second` is added first, so the result must follow the order of adding. The repeated add at
  // the end must neither double its calls nor move it behind `first`.
  views.AddViewListener(second);
  views.AddViewListener(first);
  views.AddViewListener(second);
  // Called directly, so the announcement reaches the listeners without any switch or tween.
  views.OnSwitchedView("B", ViewState::DidAppear);
  EXPECT_EQ(heard, (Events{"second B", "first B"}));
}
