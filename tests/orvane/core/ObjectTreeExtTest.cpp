// Walking children: sibling order, descending only where asked, and callbacks that move objects.
#include "orvane/core/ObjectTreeExt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using Engine::SceneObject;
namespace Tree = Orvane::Core::ObjectTreeExt;

namespace {

// root: a (a1, a2 (a2x)), b (b1), c
struct ObjectTreeExtTree : ::testing::Test {
  // Members are declared before SetUp runs, and root is owned by the world, so the raw pointer
  // stays valid for the whole test without being freed here.
  Engine::World world;
  SceneObject* root = nullptr;
  void SetUp() override {
    root = world.CreateObject("root");
    SceneObject* a = root->CreateChild("a");
    a->CreateChild("a1");
    a->CreateChild("a2")->CreateChild("a2x");
    root->CreateChild("b")->CreateChild("b1");
    root->CreateChild("c");
  }
};

}  // namespace

TEST_F(ObjectTreeExtTree, VisitsChildrenInOrderAndDescendsWhereTheCallbackSaysSo) {
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> descend;
    std::vector<std::string> visited;
  };
  const Case cases[] = {
      {"everywhere", [](const std::string&) { return true; }, {"a", "a1", "a2", "a2x", "b", "b1", "c"}},
      {"nowhere", [](const std::string&) { return false; }, {"a", "b", "c"}},
      {"only into a", [](const std::string& n) { return n == "a"; }, {"a", "a1", "a2", "b", "c"}},
  };
  // In the last case the callback returns true for a, so a1 and a2 follow it. It returns false for
  // a2, so a2x is left out, yet b and c still come because refusing to descend does not end the
  // walk.
  for (const Case& c : cases) {
    std::vector<std::string> visited;
    Tree::IterateChildren(*root, [&](SceneObject& child) {
      visited.push_back(child.GetName());
      return c.descend(child.GetName());
    });
    EXPECT_EQ(visited, c.visited) << c.name;
  }
}

TEST_F(ObjectTreeExtTree, ACallbackMayMoveTheChildBeingVisited) {
  SceneObject* elsewhere = world.CreateObject("elsewhere");
  std::vector<std::string> visited;
  Tree::IterateChildren(*root, [&](SceneObject& child) {
    visited.push_back(child.GetName());
    // Taking a away moves b from index 0 to where a stood. A walk that stepped to the next live
    // index would land on c and miss b, so the expected a, b, c pins down that this does not
    // happen.
    if (child.GetName() == "a") child.SetParent(elsewhere);
    return false;
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(root->GetChildCount(), 2u);
}
