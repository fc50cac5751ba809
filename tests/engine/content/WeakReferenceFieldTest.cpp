// Weak reference fields: authored like plain references, null once their target is gone.
#include <gtest/gtest.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace {

// Holds one weak reference to an object and one to a component, since the two are looked up
// differently: by path alone, and by path and type.
struct Watcher : Component {
  Ref<SceneObject> m_object;
  Ref<Label> m_label;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_object", &Watcher::m_object);
    f.Field("m_label", &Watcher::m_label);
  }
};

}  // namespace

TEST(WeakReferenceFields, ResolveLikePlainReferencesAndLapseWithTheirTarget) {
  ComponentRegistry registry;
  registry.Register<Watcher>("Watcher");
  registry.Register<Label>("Label");
  World world;
  DocumentLoader loader(world, registry);
  SceneObject* root = loader.InstantiateText(
      R"({"name": "R", "components": [{"type": "Watcher", "m_object": "Sign", "m_label": "Sign:Label"}],
          "children": [{"name": "Sign", "components": [{"type": "Label"}]}]})",
      "test", nullptr);
  ASSERT_NE(root, nullptr);
  auto* watcher = root->GetComponent<Watcher>();
  // Sign is listed after the watcher's own entry, so weak references can point forward in a
  // document as plain ones can.
  EXPECT_EQ(watcher->m_object.Get(), root->Find("Sign"));
  EXPECT_EQ(watcher->m_label.Get(), root->Find("Sign")->GetComponent<Label>());

  root->Find("Sign")->Destroy();
  // The target is checked only after the frame has ended. The watcher sits on the root, which is
  // not destroyed, so the pointer to it is still good.
  world.EndFrame();
  EXPECT_EQ(watcher->m_object.Get(), nullptr);
  // Only the object was destroyed. Its Label went with it, so the reference to the component
  // lapses too.
  EXPECT_EQ(watcher->m_label.Get(), nullptr);
}

TEST(WeakReferenceFields, AComponentOfTheWrongTypeIsReported) {
  ComponentRegistry registry;
  registry.Register<Watcher>("Watcher");
  World world;
  LogCapture log;
  // In ":Watcher" nothing stands before the colon, so the path means the root itself. A Watcher is
  // found there, but the field wants a Label, so it stays null and one error is logged.
  SceneObject* root = DocumentLoader(world, registry)
                          .InstantiateText(R"({"name": "R", "components": [{"type": "Watcher", "m_label": ":Watcher"}]})",
                                           "test", nullptr);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetComponent<Watcher>()->m_label.Get(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << (log.Lines().empty() ? "" : log.Lines()[0].text);
}
