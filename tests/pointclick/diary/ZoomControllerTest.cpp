// The note and diary close-ups: asked to show, they close at once and hand back to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Picture.h"
#include "pointclick/diary/ZoomDiaryController.h"
#include "pointclick/diary/ZoomNoteController.h"

using Orvane::PointClick::DiaryUnitData;

namespace {

// Counts the hand-backs instead of switching screens.
template <class Zoom>
class CountedZoom : public Zoom {
 public:
  // Both hooks write to one list, so the tests can check their order as well as their number.
  std::vector<std::string> calls;

 protected:
  void ShowPlayingView() override { calls.push_back("playing view"); }
  void AnnounceNewEntry() override { calls.push_back("new entry"); }
};

TEST(ZoomNote, ShowingClosesAtOnceResettingEverySolutionPicture) {
  Engine::World world;
  auto* zoom = world.CreateObject("ZoomNote")->AddComponent<CountedZoom<Orvane::PointClick::ZoomNoteController>>();
  for (const char* name : {"First", "Second"}) {
    auto* picture = world.CreateObject(name)->AddComponent<Engine::Picture>();
    // A faint start value, so the 1.0 checked below has to come from the reset.
    picture->SetAlpha(0.2f);
    zoom->m_solutionImgs.push_back(picture);
  }
  zoom->m_solutionImgs.push_back(nullptr);  // an authored slot left empty

  zoom->Show("s_code", {DiaryUnitData("s_code")});

  // Stops at 2 to leave out the null slot, which the controller itself had to pass over.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(zoom->m_solutionImgs[i]->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(zoom->m_solutionImgs[i]->GetAlpha(), 1.0f);
  }
  // Show runs straight through to closing: the playing view comes back first and the entry is
  // announced after it, once each.
  EXPECT_EQ(zoom->calls, (std::vector<std::string>{"playing view", "new entry"}));
  EXPECT_FALSE(zoom->HasChainer());
}

TEST(ZoomDiary, ShowingClosesAtOnceAndAnnouncesTheEntry) {
  Engine::World world;
  auto* zoom = world.CreateObject("ZoomDiary")->AddComponent<CountedZoom<Orvane::PointClick::ZoomDiaryController>>();
  // No update is run, so both calls must happen within Show itself.
  zoom->Show("d_letter");
  EXPECT_EQ(zoom->calls, (std::vector<std::string>{"playing view", "new entry"}));
}

TEST(ZoomNote, WithoutScreensOrInventoryClosingDoesNothingElse) {
  Engine::World world;
  // The plain controllers are used here, without the counting overrides, so the real hand-back
  // code runs with nothing to hand back to.
  auto* note = world.CreateObject("ZoomNote")->AddComponent<Orvane::PointClick::ZoomNoteController>();
  auto* diary = world.CreateObject("ZoomDiary")->AddComponent<Orvane::PointClick::ZoomDiaryController>();
  note->Setup(nullptr, nullptr);
  diary->Setup(nullptr, nullptr);
  note->Hide();
  diary->Hide();
  // An update after hiding must be harmless as well and must not start a chainer.
  note->UpdateSubGameController(0.1f);
  EXPECT_FALSE(note->HasChainer());
}

}  // namespace
