// The scene-object tree: look-ups in hierarchy order with their filters, activity, re-parenting and
// sibling order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

// Not derived from Component, so finding it on an object means casting across from the component
// to an interface it also implements.
struct ITagged {
  virtual ~ITagged() = default;
  virtual std::string Tag() const = 0;
};

// Has no members beyond the destructor, so only the type argument tells two of these apart. The
// virtual destructor makes the type polymorphic, which the dynamic_cast from it in a test below
// requires.
template <class T>
struct IObserverOf {
  virtual ~IObserverOf() = default;
};

struct Tagged : Component, ITagged {
  explicit Tagged(std::string t) : tag(std::move(t)) {}
  std::string Tag() const override { return tag; }
  std::string tag;
};

struct IntObserver : Tagged, IObserverOf<int> {
  using Tagged::Tagged;
};
struct FloatObserver : Tagged, IObserverOf<float> {
  using Tagged::Tagged;
};

// Keeps the order of the search result, so comparing tags also checks the order of the visit.
std::vector<std::string> Tags(const std::vector<ITagged*>& found) {
  std::vector<std::string> out;
  for (auto* f : found) out.push_back(f->Tag());
  return out;
}

// root(r1, r2) -> a(a1) -> a/x(x1); root -> b(b1, inactive) -> b/y(y1)
struct TreeFixture : ::testing::Test {
  // Each initialiser uses an object made by an earlier one, so the declaration order builds the
  // tree and must stay as it is.
  World world;
  SceneObject* root = world.CreateObject("root");
  SceneObject* a = root->CreateChild("a");
  SceneObject* x = a->CreateChild("x");
  SceneObject* b = root->CreateChild("b");
  SceneObject* y = b->CreateChild("y");

  void SetUp() override {
    root->AddComponent<Tagged>("r1");
    root->AddComponent<IntObserver>("r2");
    a->AddComponent<FloatObserver>("a1");
    x->AddComponent<IntObserver>("x1");
    b->AddComponent<Tagged>("b1");
    y->AddComponent<IntObserver>("y1");
    // Only b is switched off. y stays active itself and is inactive just through its parent, the
    // case that separates the two kinds of activity.
    b->SetActive(false);
  }
};

}  // namespace

// An object's components come first, then each child with everything below it: x1, two levels
// down, comes before b1. ActiveOnly leaves out y1 as well as b1, although y itself is switched on.
TEST_F(TreeFixture, LookUpsVisitInHierarchyOrderWithEachFilter) {
  struct Case {
    Search search;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {Search::All, {"r1", "r2", "a1", "x1", "b1", "y1"}},
      {Search::ActiveOnly, {"r1", "r2", "a1", "x1"}},
      {Search::OwnOnly, {"r1", "r2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tags(root->GetComponents<ITagged>(c.search)), c.expected);
}

TEST_F(TreeFixture, GenericInterfacesMatchOnlyTheirOwnTypeArgument) {
  // The three are r2, x1 and y1. y1 sits under the inactive b, so a search without a filter
  // includes inactive objects.
  EXPECT_EQ(root->GetComponents<IObserverOf<int>>().size(), 3u);
  EXPECT_EQ(root->GetComponents<IObserverOf<float>>().size(), 1u);
  EXPECT_EQ(root->GetComponents<IObserverOf<double>>().size(), 0u);
}

TEST_F(TreeFixture, FirstLookUpsAndOwnLookUpsReturnNullWhenAbsent) {
  // b's own component is a plain Tagged and does not match, so the search goes on to y. ActiveOnly
  // finds nothing because b is inactive.
  EXPECT_EQ(dynamic_cast<Tagged*>(b->GetComponentInChildren<IObserverOf<int>>())->tag, "y1");
  EXPECT_EQ(b->GetComponentInChildren<IObserverOf<int>>(Search::ActiveOnly), nullptr);
  // a holds a FloatObserver and its child x an IntObserver. GetComponent looks at the object
  // alone, so it does not reach the child's.
  EXPECT_EQ(a->GetComponent<IObserverOf<int>>(), nullptr);
  // The test never added this rectangle: objects have one from the start.
  EXPECT_NE(a->GetComponent<RectTransform>(), nullptr);
}

TEST_F(TreeFixture, ActivityFollowsTheParent) {
  EXPECT_FALSE(y->IsActiveInHierarchy());
  // Switching off the parent leaves the child's own flag alone, which is why y comes back by
  // itself when b is switched on.
  EXPECT_TRUE(y->IsActiveSelf());
  b->SetActive(true);
  EXPECT_TRUE(y->IsActiveInHierarchy());
  root->SetActive(false);
  EXPECT_FALSE(x->IsActiveInHierarchy());
  // Moving an active object under an inactive parent makes it inactive in the hierarchy.
  root->SetActive(true);
  b->SetActive(false);
  x->SetParent(b);
  EXPECT_FALSE(x->IsActiveInHierarchy());
  EXPECT_EQ(x->GetPath(), "root/b/x");
}

TEST_F(TreeFixture, FindFollowsPathsOfNames) {
  EXPECT_EQ(root->Find("a/x"), x);
  // An empty path means the object the search starts from.
  EXPECT_EQ(root->Find(""), root);
  EXPECT_EQ(root->Find("a/nothing"), nullptr);
  // A search in the world starts with a root's name, while one from an object starts with the
  // names of its children.
  EXPECT_EQ(world.Find("root/b/y"), y);
  EXPECT_EQ(world.Find("nope"), nullptr);
}

TEST_F(TreeFixture, SiblingOrderCanBeChangedAndIsClamped) {
  SceneObject* c = root->CreateChild("c");
  // The order starts as a, b, c. The moves below give c, a, b, then a, b, c, and at last b, c, a,
  // as the index 99 is clamped to the last place, 2.
  EXPECT_EQ(c->GetSiblingIndex(), 2);
  c->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), c);
  c->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(2), c);
  a->SetSiblingIndex(99);
  EXPECT_EQ(root->GetChild(2), a);
  EXPECT_EQ(root->GetChild(0), b);
}

TEST_F(TreeFixture, ReparentingUnderOwnDescendantIsRefused) {
  // x is a child of a. Carrying this out would make a loop cut off from the root, so the call
  // leaves the tree as it was.
  a->SetParent(x);
  EXPECT_EQ(a->GetParent(), root);
}

TEST(SceneObjectPlacement, ReparentingCanKeepThePlaceOnScreen) {
  World world;
  SceneObject* left = world.CreateObject("left");
  left->GetRect()->m_anchoredPosition = {100, 50};
  left->GetRect()->m_localRotation = 90;
  left->GetRect()->m_localScale = {2, 2};
  SceneObject* right = world.CreateObject("right");
  right->GetRect()->m_anchoredPosition = {-30, 10};
  SceneObject* piece = left->CreateChild("piece");
  piece->GetRect()->m_anchoredPosition = {10, 0};
  const Vec2 before = piece->GetRect()->GetWorldPosition();
  // The parent's scale and rotation act on the local (10, 0): scaled by 2 it is (20, 0), turned by
  // 90 degrees (0, 20), and added to (100, 50) it gives (100, 70).
  EXPECT_NEAR(before.x, 100, 1e-3);
  EXPECT_NEAR(before.y, 70, 1e-3);

  piece->SetParent(right, true);
  const Vec2 after = piece->GetRect()->GetWorldPosition();
  EXPECT_NEAR(after.x, before.x, 1e-3);
  EXPECT_NEAR(after.y, before.y, 1e-3);
  // right is neither turned nor scaled, so the 90 degrees and the factor 2 that came from left
  // must now be in the piece's own values.
  EXPECT_NEAR(piece->GetRect()->GetWorldRotation(), 90, 1e-3);
  EXPECT_NEAR(piece->GetRect()->m_localScale.x, 2, 1e-4);

  // Without keeping the place, local values stay.
  piece->SetParent(left, false);
  // Under right, at (-30, 10), the place (100, 70) became the local (130, 60). Moving back without
  // keeping the place leaves that 130, so the piece now shows somewhere else on screen.
  EXPECT_NEAR(piece->GetRect()->m_anchoredPosition.x, 130, 1e-3);
}
