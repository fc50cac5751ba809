// Touch polling (phases, order, the frame a touch ends in) and the keyboard focus.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "tests/engine/input/InputFixture.h"

using namespace Engine;
using namespace InputTesting;
using Strings = std::vector<std::string>;

namespace {

using TouchPolling = InputWorld;
using Phase = TouchState::Phase;

}  // namespace

// A touch gets its phase from two sources: input events set Began, Moved and Ended, and Tick turns
// a touch that is still down back to Stationary with a zero delta. The test alternates the two, so
// each expectation depends on whether a Tick has run since the last event.
TEST_F(TouchPolling, PhasesFollowTheFramesAndAnEndedTouchLastsUntilTheNextTick) {
  Layout();
  EXPECT_EQ(events.TouchCount(), 0);

  Down({0, 0});  // the mouse, pointer 0
  ASSERT_EQ(events.TouchCount(), 1);
  EXPECT_EQ(events.GetTouch(0).phase, Phase::Began);
  EXPECT_EQ(events.GetTouch(0).pointerId, 0);
  EXPECT_EQ(events.GetTouch(0).position, kCentre);

  events.Tick(0.016f);
  EXPECT_EQ(events.GetTouch(0).phase, Phase::Stationary);

  // Two moves fall within one frame. The delta is measured from where the touch was at the last
  // Tick, so (0, 0) to (5, 4) gives (5, 4); measuring from the previous move would give only (2,
  // 4).
  MoveTo({3, 0});
  MoveTo({5, 4});
  EXPECT_EQ(events.GetTouch(0).phase, Phase::Moved);
  EXPECT_EQ(events.GetTouch(0).deltaPosition, Vec2(5, 4));  // everything since the last tick

  events.Tick(0.016f);
  EXPECT_EQ(events.GetTouch(0).phase, Phase::Stationary);
  EXPECT_EQ(events.GetTouch(0).deltaPosition, Vec2());

  Up({5, 4});
  // The released touch stays listed, with its final position, so that code polling once per frame
  // can see it end. The next Tick removes it.
  ASSERT_EQ(events.TouchCount(), 1);
  EXPECT_EQ(events.GetTouch(0).phase, Phase::Ended);
  EXPECT_EQ(events.GetTouch(0).position, kCentre + Vec2(5, 4));

  events.Tick(0.016f);
  EXPECT_EQ(events.TouchCount(), 0);
}

// Press and release arrive with no Tick between them, so a poller never gets to see Began. The
// touch must still be listed once, as Ended, or a quick tap would be lost to polling code.
TEST_F(TouchPolling, ATapWithinOneFrameIsStillSeenEnding) {
  Layout();
  Tap({0, 0});
  ASSERT_EQ(events.TouchCount(), 1);
  EXPECT_EQ(events.GetTouch(0).phase, Phase::Ended);
}

TEST_F(TouchPolling, TouchesAreListedInTheOrderTheyWentDown) {
  Layout();
  Down({0, 0}, 7);
  Down({10, 0}, 2);
  Down({20, 0}, 4);
  Up({0, 0}, 7);
  // This Tick drops pointer 7, which has ended, and the later touches move down: pointer 2 goes
  // from index 1 to 0 and pointer 4 from 2 to 1. An index is therefore good only until the next
  // Tick; the pointerId is what identifies a touch across frames.
  events.Tick(0.016f);
  ASSERT_EQ(events.TouchCount(), 2);
  EXPECT_EQ(events.GetTouch(0).pointerId, 2);
  EXPECT_EQ(events.GetTouch(1).pointerId, 4);
}

TEST_F(TouchPolling, AnIndexOutOfRangeIsLoggedAndGivesAnEmptyTouch) {
  Layout();
  // The live touch uses pointer 3 rather than 0, so a pointerId of 0 in the results shows that an
  // empty touch came back and not this one. With one touch down only index 0 is valid, which makes
  // 1 the first index past the end.
  Down({0, 0}, 3);
  LogCapture capture;
  for (int index : {-1, 1, 100}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(events.GetTouch(index).pointerId, 0);
    EXPECT_EQ(events.GetTouch(index).position, Vec2());
  }
  // Each bad call logs one error: three indexes with two GetTouch calls each make 6.
  EXPECT_EQ(capture.Count(LogLevel::Error), 6);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "index 100"));
}

namespace {

using KeyboardFocus = InputWorld;

// A receiver that logs what it receives under its name.
struct Receiver : ITextReceiver {
  // The log is borrowed, not owned, and must outlive the receiver. Tests hand the same list to
  // several receivers, so the order of calls between them can be compared as well as the calls
  // themselves.
  Receiver(Strings* log_, std::string name_) : log(log_), name(std::move(name_)) {}
  void OnTextInput(const std::string& utf8) override { log->push_back(name + ".text " + utf8); }
  // Keys are logged by their numeric value, so the expected "key 0" entries below stand for
  // Backspace.
  void OnKey(Key key) override { log->push_back(name + ".key " + std::to_string(static_cast<int>(key))); }
  void OnFocusChanged(bool focused) override { log->push_back(name + (focused ? ".focused" : ".unfocused")); }
  Strings* log;
  std::string name;
};

// Being a component as well as a text receiver ties the focus to a scene object, which is what the
// tests on presses, hiding and destruction depend on. A bare Receiver has no such object.
struct Field : Component, Receiver {
  explicit Field(Strings* log_) : Receiver(log_, "field") {}
};

// A field that takes the focus itself when pressed, as text fields do.
struct FocusOnPress : Component, Receiver, IPointerDownHandler {
  FocusOnPress(Strings* log_, EventSystem* system_) : Receiver(log_, "presser"), system(system_) {}
  // This runs while the press is being dispatched, so the focus it sets has to survive the rule
  // that a press elsewhere drops the old focus.
  void OnPointerDown(const PointerEventData&) override { system->SetKeyboardFocus(this); }
  EventSystem* system;
};

}  // namespace

TEST_F(KeyboardFocus, FocusMovesBetweenReceiversAndTakesTextAndKeys) {
  Receiver a(&log, "a");
  Receiver b(&log, "b");
  // Text fed without a focus is discarded, not kept for the next receiver: the expected log starts
  // with "a.focused" and never contains "lost".
  events.FeedText("lost");  // nobody has the focus

  events.SetKeyboardFocus(&a);
  events.SetKeyboardFocus(&b);
  events.SetKeyboardFocus(&b);  // no change, no calls
  events.FeedText("h\xc3\xa9");
  events.FeedKey(Key::Backspace);
  EXPECT_EQ(events.GetKeyboardFocus(), &b);
  events.SetKeyboardFocus(nullptr);
  EXPECT_EQ(events.GetKeyboardFocus(), nullptr);

  EXPECT_EQ(log, (Strings{"a.focused", "a.unfocused", "b.focused", "b.text h\xc3\xa9", "b.key 0", "b.unfocused"}));
}

// Escape is the back key even while a field is edited: the field loses the focus and the screen's
// listener hears the key; other keys stay with the field.
TEST_F(KeyboardFocus, EscapeEndsEditingAndReachesTheKeyListeners) {
  Receiver field(&log, "field");
  Strings keys;
  events.AddKeyListener([&keys](Key key) {
    // Only "escape" is expected in the list, so an "other" entry would mean that Backspace had
    // leaked past the focused field.
    keys.push_back(key == Key::Escape ? "escape" : "other");
    return true;
  });
  events.SetKeyboardFocus(&field);
  events.FeedKey(Key::Backspace);
  events.FeedKey(Key::Escape);
  EXPECT_EQ(events.GetKeyboardFocus(), nullptr);
  // The field is told that it lost the focus but is not given Escape as a key, hence the single
  // key entry.
  EXPECT_EQ(log, (Strings{"field.focused", "field.key 0", "field.unfocused"}));
  EXPECT_EQ(keys, (Strings{"escape"}));
}

TEST_F(KeyboardFocus, APressOutsideTheFocusedObjectDropsTheFocus) {
  SceneObject* fieldObject = Box(canvas, "field", {0, 0}, {300, 100});
  // The caret is a child of the field and sits at (100, 0), where the second case presses. The
  // focused component is then on the parent of the pressed object, and the focus must still be
  // kept.
  Box(fieldObject, "caret", {100, 0}, {10, 60});
  Box(canvas, "other", {0, 300});
  Field* field = fieldObject->AddComponent<Field>(&log);
  Layout();

  struct Case {
    const char* name;
    Vec2 press;
    bool keeps;
  };
  for (const Case& c : {Case{"on the field", {-100, 0}, true}, Case{"on its child", {100, 0}, true},
                        Case{"on another object", {0, 300}, false}, Case{"on nothing", {700, 0}, false}}) {
    SCOPED_TRACE(c.name);
    // Set again for each case, because the cases that drop the focus leave none behind.
    events.SetKeyboardFocus(field);
    Tap(c.press);
    EXPECT_EQ(events.GetKeyboardFocus(), c.keeps ? field : nullptr);
    // Clears the ended touch, so every case starts without one left over from the tap before.
    events.Tick(0.016f);
  }
}

TEST_F(KeyboardFocus, APressOnAnotherFieldMovesTheFocusToIt) {
  SceneObject* fieldObject = Box(canvas, "field", {0, 0});
  Field* field = fieldObject->AddComponent<Field>(&log);
  FocusOnPress* presser = Box(canvas, "presser", {0, 300})->AddComponent<FocusOnPress>(&log, &events);
  Layout();

  events.SetKeyboardFocus(field);
  Tap({0, 300});
  EXPECT_EQ(events.GetKeyboardFocus(), presser);
  // The old field is told once and the new one keeps the focus. If the drop for pressing outside
  // ran after the press handler, a "presser.unfocused" would follow.
  EXPECT_EQ(log, (Strings{"field.focused", "field.unfocused", "presser.focused"}));
}

TEST_F(KeyboardFocus, AFocusedReceiverThatIsNotAComponentLosesTheFocusOnAnyPress) {
  Box(canvas, "box", {0, 0});
  Layout();
  // With no scene object behind it, this receiver can never count as the thing pressed, so even a
  // press that lands on a box takes its focus away.
  Receiver plain(&log, "plain");
  events.SetKeyboardFocus(&plain);
  Tap({0, 0});
  EXPECT_EQ(events.GetKeyboardFocus(), nullptr);
}

TEST_F(KeyboardFocus, ADestroyedFocusedComponentIsDroppedSafely) {
  SceneObject* fieldObject = Box(canvas, "field", {0, 0});
  Field* field = fieldObject->AddComponent<Field>(&log);
  Layout();
  events.SetKeyboardFocus(field);
  fieldObject->Destroy();
  EXPECT_EQ(events.GetKeyboardFocus(), nullptr);  // marked already counts as gone
  // Destroy only marks the object; the end of the frame carries the destruction out. From here on
  // the field pointer must not be used, and the event system must not call through it either.
  world.EndFrame();
  // Discards what the field logged while it was alive, so the final check shows only calls made
  // after it was gone.
  log.clear();

  events.FeedText("x");
  events.FeedKey(Key::Enter);
  Tap({0, 0});
  Receiver next(&log, "next");
  events.SetKeyboardFocus(&next);  // the gone field is not told it lost the focus
  EXPECT_EQ(log, (Strings{"next.focused"}));

  // A component already marked for destruction cannot take the focus.
  Field* doomed = Box(canvas, "doomed", {0, 0}, {10, 10}, false)->AddComponent<Field>(&log);
  doomed->Destroy();
  // The refused request is not simply ignored: "next" held the focus until here, and afterwards
  // nobody has it.
  events.SetKeyboardFocus(doomed);
  EXPECT_EQ(events.GetKeyboardFocus(), nullptr);
}

TEST_F(KeyboardFocus, AHiddenOrDisabledReceiverLosesTheFocusAndTakesNoTypingOrKeys) {
  struct Case {
    const char* name;
    // Each case uses one of the three targets and ignores the others; "on" false hides or disables
    // it and true reverts that.
    std::function<void(SceneObject& panel, SceneObject& fieldObject, Field& field, bool on)> set;
  };
  const Case cases[] = {
      {"its object hidden", [](SceneObject&, SceneObject& o, Field&, bool on) { o.SetActive(on); }},
      {"its panel hidden", [](SceneObject& p, SceneObject&, Field&, bool on) { p.SetActive(on); }},
      {"the component disabled", [](SceneObject&, SceneObject&, Field& f, bool on) { f.SetEnabled(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* panel = Box(canvas, "panel", {0, 0});
    SceneObject* fieldObject = Box(panel, "field", {0, 0});
    Field* field = fieldObject->AddComponent<Field>(&log);
    Strings keys;
    const int listener = events.AddKeyListener([&keys](Key) {
      keys.push_back("listener");
      return true;
    });
    events.SetKeyboardFocus(field);
    log.clear();

    c.set(*panel, *fieldObject, *field, false);
    // The focus reads as gone straight after the change, before any Tick has run.
    EXPECT_EQ(events.GetKeyboardFocus(), nullptr);
    events.FeedText("x");
    events.FeedKey(Key::Enter);  // to the key listeners, as with no focus
    // The log is checked only after this Tick, so the test does not fix whether the field hears of
    // its loss at the change or by the end of the Tick, only that it hears once.
    events.Tick(0.016f);
    EXPECT_EQ(log, (Strings{"field.unfocused"}));  // told once, and given nothing
    EXPECT_EQ(keys, (Strings{"listener"}));

    // Shown again it does not get the focus back by itself, and while hidden it cannot take it.
    c.set(*panel, *fieldObject, *field, true);
    EXPECT_EQ(events.GetKeyboardFocus(), nullptr);
    c.set(*panel, *fieldObject, *field, false);
    events.SetKeyboardFocus(field);
    EXPECT_EQ(events.GetKeyboardFocus(), nullptr);
    EXPECT_EQ(log, (Strings{"field.unfocused"}));

    // The listener captures this iteration's key list by reference, so it has to be removed before
    // the list goes out of scope.
    events.RemoveKeyListener(listener);
    panel->Destroy();
    world.EndFrame();
    log.clear();
  }
}
