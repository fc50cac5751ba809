// Copying a subtree: the tree and its components are made first, then every described field is
// written from the original and read into the copy, with references mapped onto the copy.
#include "engine/content/Clone.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Names a component that the registry does not know, for the error message. Falls back on the raw
// typeid name when demangling fails.
std::string TypeNameOf(const Component& component) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(component).name();
  // The demangler allocates its result with malloc, and name already has its own copy. After a
  // failure the pointer is null, which free ignores.
  std::free(demangled);
  return name;
}

// Writes each reference as a token ("#3") into a table, so that the reader gets the very object,
// component or asset back and can map it onto the copy.
class CopyWriter final : public WriteContext {
 public:
  // A null reference becomes a JSON null and takes no place in the table.
  Json WriteObject(const SceneObject* object) override { return object ? Token(objects, object) : Json(nullptr); }
  Json WriteComponent(const Component* component) override {
    return component ? Token(components, component) : Json(nullptr);
  }
  Json WriteAsset(std::type_index, const std::shared_ptr<const void>& asset) override {
    return asset ? Token(assets, asset) : Json(nullptr);
  }

  // One writer serves a whole clone, so the tables only grow and a token keeps its meaning until
  // the end. The asset table also shares ownership, which keeps the assets alive meanwhile.
  std::vector<const SceneObject*> objects;
  std::vector<const Component*> components;
  std::vector<std::shared_ptr<const void>> assets;

 private:
  // The token is the index of the entry just added: the first gives "#0", the fourth "#3". A
  // target written twice gets two tokens that both lead back to it.
  template <class T>
  static Json Token(std::vector<T>& table, T entry) {
    table.push_back(std::move(entry));
    return "#" + std::to_string(table.size() - 1);
  }
};

// Resolves each token at once instead of later, which works because CloneImpl has made every copy
// before the first field is read. It keeps references to the writer and the maps, so they must
// outlive it.
class CopyReader final : public ReadContext {
 public:
  CopyReader(const CopyWriter& written, const SceneObject& original,
             const std::map<const SceneObject*, SceneObject*>& objects,
             const std::map<const Component*, Component*>& components)
      : m_written(written), m_original(original), m_objects(objects), m_components(components) {}

  void SetWhere(std::string where) { m_where = std::move(where); }

  void Problem(const std::string& message) override {
    Log::Error("Clone: " + m_where + (FieldPath().empty() ? "" : ": field '" + FieldPath() + "'") + ": " + message);
  }

  void ResolveObject(const std::string& token, std::function<void(SceneObject*)> assign) override {
    const SceneObject* object = Entry(m_written.objects, token);
    assign(object ? Mapped(m_objects, object, object) : nullptr);
  }

  // The search function goes unused, since a token already stands for one exact component. If the
  // field refuses the mapped component, it is given null instead.
  void ResolveComponent(const std::string& token, std::function<Component*(SceneObject*)>,
                        std::function<bool(Component*)> assign) override {
    const Component* component = Entry(m_written.components, token);
    if (!assign(component ? Mapped(m_components, component, component->GetSceneObject()) : nullptr)) assign(nullptr);
  }

  // Hands back the same asset that the original uses, so both share it and nothing is loaded
  // again. The cast undoes the const that the table added.
  std::shared_ptr<void> LoadAsset(std::type_index, const std::string& token) override {
    const std::shared_ptr<const void>* asset = EntryPointer(m_written.assets, token);
    return asset ? std::const_pointer_cast<void>(*asset) : nullptr;
  }

 private:
  // With three entries "#2" is the last valid token, while "#3", "#" and "x2" are reported and
  // give null. The result points into the table, so use it before the table grows.
  template <class T>
  const T* EntryPointer(const std::vector<T>& table, const std::string& token) {
    size_t index = 0;
    if (token.size() < 2 || token[0] != '#' ||
        std::from_chars(token.data() + 1, token.data() + token.size(), index).ec != std::errc() ||
        index >= table.size()) {
      Problem("unexpected reference '" + token + "'");
      return nullptr;
    }
    return &table[index];
  }
  template <class T>
  T Entry(const std::vector<T>& table, const std::string& token) {
    const T* entry = EntryPointer(table, token);
    return entry ? *entry : nullptr;
  }
  // Inside the original subtree: its copy (null when it was not copied). Outside: itself.
  template <class T>
  T* Mapped(const std::map<const T*, T*>& copies, const T* target, const SceneObject* owner) const {
    // A component without an object counts as outside. The tables hold const pointers because the
    // original is only read, but the field needs a plain one.
    if (!owner || !owner->IsChildOf(&m_original)) return const_cast<T*>(target);
    auto it = copies.find(target);
    // A destroyed child or an unregistered component has no copy; null keeps the new tree from
    // pointing back into the original.
    return it == copies.end() ? nullptr : it->second;
  }

  const CopyWriter& m_written;
  const SceneObject& m_original;
  const std::map<const SceneObject*, SceneObject*>& m_objects;
  const std::map<const Component*, Component*>& m_components;
  std::string m_where;
};

// A pair whose fields are still to be copied, with its type kept so that the second pass needs no
// lookup.
struct ComponentCopy {
  const Component* original;
  Component* copy;
  const TypeInfo* type;
};

// Works in three passes: list the source tree, make all objects and components, then copy the
// fields. The components map is filled for the caller, which is how CloneWith finds its result.
// The original must belong to a world.
SceneObject* CloneImpl(const SceneObject& original, SceneObject* parent, const ComponentRegistry& registry,
                       std::map<const Component*, Component*>& components) {
  World& world = *original.GetWorld();
  // The source tree is listed before anything is made, so a copy placed inside it is not copied again.
  std::vector<std::pair<const SceneObject*, size_t>> order;  // object, index of its parent in order
  // Parents are listed before their children, so made[parent index] exists when a child is
  // created. A root with children A (which has a child A1) and B gives the parent indices 0, 0, 1,
  // 0; the root's own 0 is not used.
  std::function<void(const SceneObject&, size_t)> list = [&](const SceneObject& o, size_t parentIndex) {
    order.emplace_back(&o, parentIndex);
    const size_t self = order.size() - 1;
    for (const auto& child : o.Children())
      if (!child->IsDestroyed()) list(*child, self);
  };
  list(original, 0);

  const TypeInfo* rectType = registry.Find<RectTransform>();
  // Construction stays open until the fields are filled in; no return lies between this and
  // EndConstruction.
  world.BeginConstruction();
  std::map<const SceneObject*, SceneObject*> objects;
  std::vector<SceneObject*> made;
  std::vector<ComponentCopy> copies;
  for (size_t i = 0; i < order.size(); ++i) {
    const SceneObject& from = *order[i].first;
    SceneObject* to = world.CreateObject(from.GetName(), i == 0 ? parent : made[order[i].second]);
    to->SetActive(from.IsActiveSelf());
    made.push_back(to);
    objects[&from] = to;
    // A new object already has its rectangle, so the two are paired here and the loop below skips
    // it.
    components[from.GetRect()] = to->GetRect();
    copies.push_back({from.GetRect(), to->GetRect(), rectType});
    for (const auto& c : from.Components()) {
      if (c.get() == from.GetRect() || c->IsDestroyed()) continue;
      const TypeInfo* info = registry.TypeOf(*c);
      if (!info || !info->create) {
        Log::Error("Clone: " + from.GetPath() + ": the component " + TypeNameOf(*c) +
                   " is not registered and is not copied");
        continue;
      }
      std::unique_ptr<Component> copy = info->create();
      // Set before the component is added, so it joins the object in the same state as the
      // original.
      copy->SetEnabled(c->IsEnabled());
      Component* added = to->AddComponent(std::move(copy));
      components[c.get()] = added;
      copies.push_back({c.get(), added, info});
    }
  }

  // A field may refer to something further down the tree, so no field is copied until the maps are
  // complete.
  CopyWriter writer;
  CopyReader reader(writer, original, objects, components);
  for (const ComponentCopy& c : copies) {
    reader.SetWhere(c.original->GetSceneObject()->GetPath() + ": component " + c.original->GetTypeName());
    // WriteFields is an argument and so finishes first: its tokens are in the tables when
    // ReadFields looks them up.
    c.type->ReadFields(*c.copy, c.type->WriteFields(*c.original, writer), reader, false);
  }
  world.EndConstruction();
  // The first entry is the copy of the root, which is always listed.
  return made.front();
}

}  // namespace

SceneObject* Clone(const SceneObject& object, SceneObject* parent, const ComponentRegistry& registry) {
  std::map<const Component*, Component*> components;
  return CloneImpl(object, parent, registry, components);
}

// Copies the component's whole object with its subtree and returns the matching component. Null
// means that it has no object, in which case nothing is made, or that the component itself was not
// copied, in which case the new tree still exists under parent.
Component* CloneWith(const Component& component, SceneObject* parent, const ComponentRegistry& registry) {
  if (!component.GetSceneObject()) return nullptr;
  std::map<const Component*, Component*> components;
  CloneImpl(*component.GetSceneObject(), parent, registry, components);
  auto it = components.find(&component);
  return it == components.end() ? nullptr : it->second;
}

}  // namespace Engine
