// Copying objects at run time: fields, flags and order copied; references inside the copied subtree
// lead to the copy, references outside stay; unregistered components are left out with an error.
#include <gtest/gtest.h>

#include "engine/content/Binding.h"
#include "engine/content/Clone.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

// Copies object subtrees with Clone and CloneWith and checks where each kind of reference leads
// afterwards. The fixture builds a small tree in which the copied part, the "Bead" object, holds
// references to its own descendants and to the "Frame" object outside it. Copying goes through the
// ComponentRegistry passed in, so a component type must be registered there and describe its
// fields to be carried over. The tests then compare the copy's pointers with both the original's
// and the copy's own objects.
struct Sprite {
  static constexpr bool kIsAsset = true;
  std::string name;
};

// A plain struct inside a list, so references have to be followed below the component's own fields
// as well.
struct Link {
  SceneObject* m_object = nullptr;
  int m_weight = 0;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_object", &Link::m_object);
    f.Field("m_weight", &Link::m_weight);
  }
};

// Has a field for each sort of value a copy must handle: plain values, pointers to objects and
// components, a list of structs, a shared asset and bindings.
struct Bead : Component {
  int m_value = 0;
  std::string m_label;
  SceneObject* m_inside = nullptr;
  SceneObject* m_outside = nullptr;
  Bead* m_peer = nullptr;
  Bead* m_self = nullptr;
  RectTransform* m_rect = nullptr;
  std::vector<Link> m_links;
  // The copy gets the same pointer, so both components share one Sprite.
  std::shared_ptr<Sprite> m_sprite;
  std::vector<Binding> m_onClick;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_value", &Bead::m_value);
    f.Field("m_label", &Bead::m_label);
    f.Field("m_inside", &Bead::m_inside);
    f.Field("m_outside", &Bead::m_outside);
    f.Field("m_peer", &Bead::m_peer);
    f.Field("m_self", &Bead::m_self);
    f.Field("m_rect", &Bead::m_rect);
    f.Field("m_links", &Bead::m_links);
    f.Field("m_sprite", &Bead::m_sprite);
    f.Field("m_onClick", &Bead::m_onClick);
  }

  // Left out of Describe, so the count is not copied. A copy starts from zero and reaches 1
  // through its own created hook.
  int createdCalls = 0;
  SceneObject* insideWhenCreated = nullptr;
  // Keeps what m_inside was when the hook ran. Had the hook come before the references were set,
  // this would be null in the copy.
  void OnCreated() override {
    ++createdCalls;
    insideWhenCreated = m_inside;
  }
};

struct Unlisted : Component {};

// Row -> Frame (a Bead outside the copied part), Abacus -> Bead (copied) -> Hole (inactive), Shine
struct Cloning : ::testing::Test {
  // Runs after the members below have built the tree. That is early enough, because the registry
  // is first consulted when a test clones.
  Cloning() { registry.Register<Bead>("Bead"); }

  ComponentRegistry registry;
  World world;
  // The declaration order matters: each object is made from one declared above it, and Hole before
  // Shine fixes their child indices as 0 and 1.
  SceneObject* row = world.CreateObject("Row");
  SceneObject* frame = row->CreateChild("Frame");
  Bead* frameBead = frame->AddComponent<Bead>();
  SceneObject* abacus = row->CreateChild("Abacus");
  SceneObject* bead = abacus->CreateChild("Bead");
  SceneObject* hole = bead->CreateChild("Hole");
  SceneObject* shine = bead->CreateChild("Shine");
  Bead* main = bead->AddComponent<Bead>();
  Bead* inner = hole->AddComponent<Bead>();

  void SetUp() override {
    bead->GetRect()->SetAnchoredPosition({12, 34});
    bead->GetRect()->SetLocalRotation(30);
    // Inactive here and disabled on the next line, so a copy that fell back to active and enabled
    // would be noticed.
    hole->SetActive(false);
    inner->SetEnabled(false);
    inner->m_value = 9;
    main->m_value = 5;
    main->m_label = "five";
    main->m_inside = hole;
    main->m_outside = frame;
    main->m_peer = inner;
    main->m_self = main;
    main->m_rect = shine->GetRect();
    // One reference inside the copied part, one outside and one null. The weights 1, 2 and 3 show
    // that each element kept its place.
    main->m_links = {{hole, 1}, {frame, 2}, {nullptr, 3}};
    main->m_sprite = std::make_shared<Sprite>(Sprite{"round"});
    // The first binding has both target and argument inside the copied part, the second has both
    // outside. They are never invoked, so "OnPick" needs no registered method.
    main->m_onClick = {{inner, "OnPick", shine}, {frameBead, "OnPick", frame}};
    inner->m_peer = frameBead;
  }
};

}  // namespace

TEST_F(Cloning, CopiesTheSubtreeWithItsFieldsFlagsAndOrder) {
  SceneObject* copy = Clone(*bead, abacus, registry);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetParent(), abacus);
  // The new object goes after the existing children: Bead keeps index 0 and the copy gets 1.
  EXPECT_EQ(copy->GetSiblingIndex(), 1);
  EXPECT_EQ(copy->GetName(), "Bead");
  EXPECT_EQ(copy->GetRect()->GetAnchoredPosition(), Vec2(12, 34));
  EXPECT_EQ(copy->GetRect()->GetLocalRotation(), 30.0f);
  ASSERT_EQ(copy->GetChildCount(), 2u);
  EXPECT_EQ(copy->GetChild(0)->GetName(), "Hole");
  EXPECT_EQ(copy->GetChild(1)->GetName(), "Shine");
  EXPECT_FALSE(copy->GetChild(0)->IsActiveSelf());

  auto* copiedMain = copy->GetComponent<Bead>();
  auto* copiedInner = copy->GetChild(0)->GetComponent<Bead>();
  ASSERT_NE(copiedMain, nullptr);
  ASSERT_NE(copiedInner, nullptr);
  EXPECT_NE(copiedMain, main);
  EXPECT_EQ(copiedMain->GetTypeName(), "Bead");
  EXPECT_EQ(copiedMain->m_value, 5);
  EXPECT_EQ(copiedMain->m_label, "five");
  EXPECT_EQ(copiedInner->m_value, 9);
  EXPECT_FALSE(copiedInner->IsEnabled());
  EXPECT_EQ(copiedMain->m_sprite, main->m_sprite);  // the very same asset
  EXPECT_EQ(copiedMain->createdCalls, 1);
  // Still 1: cloning runs the hook on the copy, not again on the original.
  EXPECT_EQ(main->createdCalls, 1);
}

TEST_F(Cloning, ReferencesInsideLeadToTheCopyAndReferencesOutsideStay) {
  // Placed under Row instead of Abacus, so the new parent differs from the original's and the
  // references must come out right all the same.
  SceneObject* copy = Clone(*bead, row, registry);
  auto* copiedMain = copy->GetComponent<Bead>();
  SceneObject* copiedHole = copy->Find("Hole");
  SceneObject* copiedShine = copy->Find("Shine");
  auto* copiedInner = copiedHole->GetComponent<Bead>();

  EXPECT_EQ(copiedMain->m_inside, copiedHole);
  EXPECT_EQ(copiedMain->m_outside, frame);
  EXPECT_EQ(copiedMain->m_peer, copiedInner);
  EXPECT_EQ(copiedMain->m_self, copiedMain);
  EXPECT_EQ(copiedMain->m_rect, copiedShine->GetRect());
  ASSERT_EQ(copiedMain->m_links.size(), 3u);
  EXPECT_EQ(copiedMain->m_links[0].m_object, copiedHole);
  EXPECT_EQ(copiedMain->m_links[1].m_object, frame);
  EXPECT_EQ(copiedMain->m_links[2].m_object, nullptr);
  EXPECT_EQ(copiedMain->m_links[2].m_weight, 3);
  ASSERT_EQ(copiedMain->m_onClick.size(), 2u);
  EXPECT_EQ(copiedMain->m_onClick[0].m_target, copiedInner);
  EXPECT_EQ(copiedMain->m_onClick[0].m_argument, BindingArgument(copiedShine));
  EXPECT_EQ(copiedMain->m_onClick[1].m_target, frameBead);
  EXPECT_EQ(copiedMain->m_onClick[1].m_argument, BindingArgument(frame));
  // A reference out of the subtree also stays when it is held by a component further down.
  EXPECT_EQ(copiedInner->m_peer, frameBead);
  EXPECT_EQ(copiedMain->insideWhenCreated, copiedHole);  // created hooks wait for the references

  // The original is untouched.
  EXPECT_EQ(main->m_inside, hole);
  EXPECT_EQ(main->m_peer, inner);
}

TEST_F(Cloning, UnregisteredComponentsAreLeftOutWithAnErrorNamingThem) {
  hole->AddComponent<Unlisted>();
  LogCapture log;
  // With a null parent the copy becomes a root object.
  SceneObject* copy = Clone(*bead, nullptr, registry);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  // The path in the error starts at the topmost object, Row, so it names the original and not the
  // parentless copy.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Row/Abacus/Bead/Hole: the component"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unlisted"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetParent(), nullptr);
  EXPECT_EQ(copy->Find("Hole")->GetComponent<Unlisted>(), nullptr);
  // Only the unregistered component is missing; the other one on the same object is copied.
  EXPECT_NE(copy->Find("Hole")->GetComponent<Bead>(), nullptr);
}

TEST_F(Cloning, CloneWithGivesTheCopiedComponentAndACopyInsideItselfIsNotCopiedAgain) {
  // Copies the whole object that holds inner, here Hole, and returns the copy's matching
  // component. Bead now has three children: Hole, Shine and the new Hole.
  Bead* copied = CloneWith(*inner, bead, registry);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, inner);
  EXPECT_EQ(copied->GetSceneObject()->GetParent(), bead);
  EXPECT_EQ(copied->m_value, 9);

  // The parent is the very object being copied. Its children have to be settled before the copy is
  // attached, otherwise the copy would turn up among them.
  SceneObject* nested = Clone(*bead, bead, registry);
  EXPECT_EQ(nested->GetParent(), bead);
  // The copy holds what the original held before: Hole, Shine and the first copy of Hole.
  ASSERT_EQ(nested->GetChildCount(), 3u);
  EXPECT_EQ(nested->GetChild(2)->GetName(), "Hole");
  EXPECT_EQ(nested->GetChild(2)->GetChildCount(), 0u);
}
