/*
 * Drives objects through creation, start, update and destruction by queues that later steps drain.
 * Adding a component runs its created hook at once, or at the outermost EndConstruction, and
 * queues its start for RunPendingStarts. Update runs those starts before the updates; EndFrame has
 * to follow, as destroy requests only wait in lists until a flush. BeginScene without additive and
 * Clear flush the same lists at once.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

// An unnamed scene is opened here, so roots created before any BeginScene have one to belong to.
World::World() { m_scenes.push_back({m_nextSceneHandle++, "", -1}); m_activeScene = m_scenes.back().handle; }

World::~World() { Clear(); }

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(this, std::move(name));
  SceneObject* raw = object.get();
  if (parent) {
    raw->m_parent = parent;
    parent->m_children.push_back(std::move(object));
    raw->m_activeInHierarchy = parent->m_activeInHierarchy;
  } else {
    AdoptRoot(std::move(object), m_activeScene);
  }
  return raw;
}

SceneObject* World::Find(std::string_view path) const {
  // For "A/B/C" the root name is "A" and "B/C" goes to that root's Find. The first live root of
  // that name decides, even if the rest of the path is not found there.
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : m_roots)
    if (root->GetName() == rootName && !root->IsDestroyed())
      return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
  return nullptr;
}

void World::AdoptRoot(std::unique_ptr<SceneObject> object, int scene) {
  object->m_parent = nullptr;
  object->m_scene = scene;
  m_roots.push_back(std::move(object));
}

std::unique_ptr<SceneObject> World::ReleaseRoot(SceneObject* object) {
  auto it = std::find_if(m_roots.begin(), m_roots.end(), [object](const auto& p) { return p.get() == object; });
  if (it == m_roots.end()) return nullptr;
  // Moved out before the erase, which would otherwise free the object with its slot.
  std::unique_ptr<SceneObject> owned = std::move(*it);
  m_roots.erase(it);
  return owned;
}

void World::DontDestroyOnLoad(SceneObject* object) {
  if (object) object->GetRoot()->m_scene = kSurvivingScene;
}

bool World::IsSurviving(const SceneObject* object) const { return SceneOf(object) == kSurvivingScene; }

int World::SceneOf(const SceneObject* object) const {
  while (object && object->m_parent) object = object->m_parent;
  return object ? object->m_scene : 0;
}

int World::BeginScene(std::string name, int buildIndex, bool additive) {
  if (!additive) {
    for (const auto& root : m_roots)
      if (root->m_scene != kSurvivingScene) RequestDestroy(root.get());
    FlushDestroyed();
    m_scenes.clear();
  }
  m_scenes.push_back({m_nextSceneHandle++, std::move(name), buildIndex});
  m_activeScene = m_scenes.back().handle;
  return m_activeScene;
}

// The pointer leads into m_scenes, so it must not be kept across a BeginScene, which may move or
// clear the records.
const SceneInfo* World::ActiveScene() const {
  for (const SceneInfo& s : m_scenes)
    if (s.handle == m_activeScene) return &s;
  return nullptr;
}

void World::OnComponentAdded(Component* component) {
  if (m_constructionDepth > 0) m_pendingCreated.emplace_back(component);
  else CallCreated(component);
  m_pendingStart.emplace_back(component);
}

void World::CallCreated(Component* component) {
  if (component->m_created || component->m_destroyRequested) return;
  // Set before the hook runs, so nothing the hook does can get it called a second time.
  component->m_created = true;
  component->OnCreated();
}

void World::EndConstruction() {
  if (m_constructionDepth == 0 || --m_constructionDepth > 0) return;
  // Hooks may build further documents, which append to the list; index on purpose.
  for (size_t i = 0; i < m_pendingCreated.size(); ++i)
    if (Component* c = m_pendingCreated[i].Get()) CallCreated(c);
  m_pendingCreated.clear();
}

void World::RunPendingStarts() {
  if (m_constructionDepth > 0) return;
  // Compacted in place: hooks may add components, which append to the list and start in this pass.
  size_t kept = 0;
  // With A ready, B inactive and C ready, A starts, B moves to slot 0, C starts, and the resize to
  // 1 keeps B for a later pass.
  for (size_t i = 0; i < m_pendingStart.size(); ++i) {
    Component* c = m_pendingStart[i].Get();
    if (!c || c->m_started || c->m_destroyRequested) continue;
    if (!c->m_created || !c->IsActiveAndEnabled()) {
      if (kept != i) m_pendingStart[kept] = m_pendingStart[i];
      ++kept;
      continue;
    }
    c->m_started = true;
    c->OnStart();
  }
  m_pendingStart.resize(kept);
}

void World::Update(float dt) {
  ++m_frameCount;
  RunPendingStarts();
  // Collected after the starts, so a component started above also updates in this frame, while one
  // added during an update waits for the next.
  m_updateList.clear();
  for (const auto& root : m_roots)
    root->VisitComponents(Search::ActiveOnly, [this](Component* c) {
      if (c->m_started) m_updateList.push_back(c);
      return true;
    });
  // Objects are only freed in EndFrame, so every pointer in the list stays valid this frame.
  for (Component* c : m_updateList)
    if (c->m_started && c->IsActiveAndEnabled()) c->OnUpdate(dt);
}

void World::AtEndOfFrame(std::function<void()> action) { m_endOfFrame.push_back(std::move(action)); }

void World::EndFrame() {
  FlushDestroyed();
  while (!m_endOfFrame.empty()) {
    // Actions may queue more actions, which land in the emptied member list and run in the next
    // round of this same EndFrame. One that queues itself every time would keep the loop from
    // ending.
    auto actions = std::move(m_endOfFrame);
    m_endOfFrame.clear();
    for (auto& action : actions) action();
    FlushDestroyed();
  }
}

void World::RequestDestroy(SceneObject* object) {
  if (!object || object->m_destroyRequested) return;
  object->MarkDestroyed();
  m_pendingDestroyObjects.emplace_back(object);
}

void World::RequestDestroy(Component* component) { m_pendingDestroyComponents.emplace_back(component); }

namespace {

// Objects and components marked for destruction are skipped by look-ups, but still told.
void TellDestroyed(SceneObject* object) {
  for (size_t i = 0; i < object->Components().size(); ++i) object->Components()[i]->OnDestroyed();
  for (size_t i = 0; i < object->GetChildCount(); ++i) TellDestroyed(object->GetChild(i));
}

}  // namespace

void World::DestroyNow(SceneObject* object) {
  TellDestroyed(object);
  // A destroyed hook may have destroyed more; they are below this object or flushed later.
  std::unique_ptr<SceneObject> owned = object->DetachFromParent();
  owned.reset();
}

void World::FlushDestroyed() {
  while (!m_pendingDestroyObjects.empty() || !m_pendingDestroyComponents.empty()) {
    // The batch is moved out because OnDestroyed may request more destruction, which must not grow
    // the list being walked; the outer loop picks it up.
    auto components = std::move(m_pendingDestroyComponents);
    m_pendingDestroyComponents.clear();
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      SceneObject* owner = c->m_object;
      if (owner->m_rect == c) continue;  // the rectangle lives as long as its object
      c->OnDestroyed();
      auto& list = owner->m_components;
      // Searched only after the hook, which may have changed the owner's list.
      auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    auto objects = std::move(m_pendingDestroyObjects);
    m_pendingDestroyObjects.clear();
    // If a parent and its child are both queued and the parent goes first, the child is freed with
    // it and its Ref yields null here.
    for (auto& ref : objects)
      if (SceneObject* o = ref.Get()) DestroyNow(o);
  }
}

void World::Clear() {
  for (const auto& root : m_roots) RequestDestroy(root.get());
  FlushDestroyed();
  m_pendingCreated.clear();
  m_pendingStart.clear();
  m_endOfFrame.clear();
}

int World::AddSuspendListener(std::function<void()> listener) { return m_suspendListeners.Add(std::move(listener)); }

bool World::RemoveSuspendListener(int id) { return m_suspendListeners.Remove(id); }

void World::Suspend() {
  m_suspendListeners.ForEachNewestFirst([](const std::function<void()>& listener) {
    listener();
    // True goes on to the next older listener, so each one gets its chance to save.
    return true;
  });
}

}  // namespace Engine
