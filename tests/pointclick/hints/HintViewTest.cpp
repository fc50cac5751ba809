// The hint screen's view: its text, its pictures and the button that reveals them, over objects
// built in code.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "pointclick/hints/HintImage.h"
#include "pointclick/hints/HintView.h"

namespace Orvane::PointClick {
namespace {

// A view with pictures for hint2 (shown as authored) and hint4 (authored hidden, one level deeper).
struct HintScreenView : ::testing::Test {
  Engine::World world;
  // Captures from the start of the fixture, so errors logged during SetupHintView can be checked
  // afterwards.
  Engine::LogCapture log;
  HintView* view = nullptr;
  Engine::Label* text = nullptr;
  Engine::SceneObject* button = nullptr;
  HintImage* second = nullptr;
  HintImage* fourth = nullptr;

  // Wires the view's references by hand but leaves SetupHintView to each test, so a test can add
  // further pictures before they are registered.
  HintScreenView() {
    Engine::SceneObject* root = world.CreateObject("Hint");
    view = root->AddComponent<HintView>();
    text = root->CreateChild("Text")->AddComponent<Engine::Label>();
    // Gives the label some text, so that clearing it can be observed.
    text->SetText("authored placeholder");
    button = root->CreateChild("Reveal");
    Engine::SceneObject* group = root->CreateChild("Images");
    second = Picture(group, "hint2");
    Engine::SceneObject* deeper = group->CreateChild("More");
    fourth = Picture(deeper, "hint4");
    // Setup has to find this picture although it is inactive and not a direct child of the group.
    fourth->GetSceneObject()->SetActive(false);
    view->m_hintText = text;
    view->m_imageGroup = group;
    view->m_showImgBtn = button;
  }
  // The picture belongs to its scene object, so the returned pointer is valid while the world
  // keeps that object.
  static HintImage* Picture(Engine::SceneObject* parent, const std::string& id) {
    HintImage* image = parent->CreateChild("Img_" + id)->AddComponent<HintImage>();
    image->m_id = id;
    return image;
  }
};

TEST_F(HintScreenView, SetupClearsTheTextHidesEveryPictureAndRegistersThemAll) {
  // Registers the pictures under m_imageGroup by id, at either depth and in either state, and
  // hides them.
  view->SetupHintView();
  EXPECT_EQ(text->GetText(), "");
  EXPECT_FALSE(second->Visible());
  EXPECT_FALSE(fourth->Visible());
  EXPECT_EQ(view->GetHintImage("hint2"), second);
  EXPECT_EQ(view->GetHintImage("hint4"), fourth) << "an inactive picture is registered too";
  // An id without a picture gives null, which is how the view knows not to offer the button.
  EXPECT_EQ(view->GetHintImage("hint1"), nullptr);
}

TEST_F(HintScreenView, AHintWithAPictureOffersTheButtonAndTheTapSwapsThem) {
  view->SetupHintView();
  // Remembers which picture belongs to the hint and shows the button, but leaves the picture
  // hidden. The tap then flips both, so one of the two is visible at a time.
  view->ShowView("hint4", "Count the bells.");
  EXPECT_EQ(text->GetText(), "Count the bells.");
  EXPECT_TRUE(button->IsActiveSelf());
  EXPECT_FALSE(fourth->Visible()) << "the picture waits for the tap";

  view->OnTapShowImage();
  EXPECT_TRUE(fourth->Visible());
  EXPECT_FALSE(button->IsActiveSelf());
  EXPECT_FALSE(second->Visible()) << "only the shown hint's picture appears";

  // Tapped again (the button is hidden in play, but the binding may still fire) it toggles back.
  view->OnTapShowImage();
  EXPECT_FALSE(fourth->Visible());
  EXPECT_TRUE(button->IsActiveSelf());
}

TEST_F(HintScreenView, AHintWithoutAPictureHidesTheButtonAndTheTapDoesNothing) {
  view->SetupHintView();
  // Reveals the hint2 picture first, so there is one left over that the next ShowView has to hide.
  view->ShowView("hint2", "Look behind the clock.");
  view->OnTapShowImage();
  ASSERT_TRUE(second->Visible());

  view->ShowView("hint3", "Try the cellar.");
  EXPECT_FALSE(button->IsActiveSelf());
  EXPECT_EQ(view->ToShowHintImage(), nullptr);
  EXPECT_FALSE(second->Visible()) << "a picture revealed for an earlier hint is hidden again";
  // With no picture chosen the tap must change nothing; in particular it must not bring back the
  // button or the earlier picture.
  view->OnTapShowImage();
  EXPECT_FALSE(second->Visible());
  EXPECT_FALSE(fourth->Visible());
  EXPECT_FALSE(button->IsActiveSelf());
}

TEST_F(HintScreenView, ASecondPictureForTheSameHintIsLoggedAndNeverShown) {
  // Added before setup, after the first hint2 picture. The one found first keeps the id, and the
  // twin is hidden but never registered.
  HintImage* twin = Picture(view->m_imageGroup, "hint2");
  view->SetupHintView();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "two hint pictures for 'hint2'"));
  // The text may be empty; whether a picture is offered depends on the id alone.
  view->ShowView("hint2", "");
  view->OnTapShowImage();
  EXPECT_TRUE(second->Visible());
  EXPECT_FALSE(twin->Visible());
}

TEST_F(HintScreenView, AViewWithoutItsPartsStillWorks) {
  // Label, picture group and button are left unset, so each of the calls below must cope with null
  // references.
  HintView* bare = world.CreateObject("Bare")->AddComponent<HintView>();
  bare->SetupHintView();
  bare->ShowView("hint2", "text");
  bare->OnTapShowImage();
  EXPECT_EQ(bare->ToShowHintImage(), nullptr);
}

}  // namespace
}  // namespace Orvane::PointClick
