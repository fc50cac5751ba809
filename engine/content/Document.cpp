// Building documents: objects, their components and fields, templates inside templates, and the
// references that are resolved once a document's whole tree exists.
#include "engine/content/Document.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

constexpr const char* kDefaultName = "Object";
// Far deeper than any authored tree; each level costs the builder a few stack frames, so an
// unbounded depth would let a hostile document overflow the stack.
constexpr int kMaxDepth = 256;

// The length check comes first because the subtraction below would wrap for a shorter `s` ("a"
// against ".json"), and substr would then throw.
bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && std::string_view(s).substr(s.size() - tail.size()) == tail;
}

// Templates are the same file with or without the extension.
std::string TemplateKey(const std::string& path) {
  // Only these two extensions are cut: "ui/menu.json" and "ui/menu" both give "ui/menu", while
  // "ui/menu.v2" stays as it is. The keys serve only for comparing templates in the chain, not for
  // opening files.
  for (std::string_view ext : {".json", ".txt"})
    if (EndsWith(path, ext)) return path.substr(0, path.size() - ext.size());
  return path;
}

bool HasExtension(const std::string& path) {
  // Only a dot inside the last path segment counts, and not one that begins it: "ui/menu.json" has
  // its dot at 7 and its start at 3, so it has an extension; "ui.v2/menu" has its dot at 2 and its
  // start at 6, so it has none.
  const size_t start = path.find_last_of('/') + 1;  // npos + 1 is 0
  const size_t dot = path.find_last_of('.');
  return dot != std::string::npos && dot > start;
}

// The keys that BuildObject and Apply read. A key handled there but absent from this list would
// still be reported as unknown.
bool IsObjectKey(const std::string& key) {
  for (const char* k : {"name", "active", "rect", "components", "children", "template"})
    if (key == k) return true;
  return false;
}

// Declared ahead because the context and the build refer to each other; the context's methods that
// call into Build are defined after it.
class Build;

// Reads one document: names it in every message, and resolves its references against its own root
// (or, for a scene, its roots) once the document is complete.
class DocumentContext final : public ReadContext {
 public:
  // `labelBase` is where object labels stop, the parent the document is placed under; null runs
  // them up to the topmost object. `sceneForm` decides how Lookup reads a path.
  DocumentContext(Build& build, std::string source, const SceneObject* labelBase, bool sceneForm)
      : m_build(build), m_source(std::move(source)), m_labelBase(labelBase), m_sceneForm(sceneForm) {}

  const std::string& Source() const { return m_source; }
  // Object and part are a cursor that the builder moves as it goes. They must be set before
  // anything is read or reported, or messages name the previous place.
  void SetObject(SceneObject* object) { m_object = object; }
  void SetPart(std::string part) { m_part = std::move(part); }
  void AddRoot(SceneObject* root) { m_roots.push_back(root); }

  // "file: Root/Child: component Type: field 'f': " for the current place.
  std::string Where() const {
    std::string where = m_source + ": " + ObjectLabel();
    if (!m_part.empty()) where += ": " + m_part;
    if (!FieldPath().empty()) where += ": field '" + FieldPath() + "'";
    return where + ": ";
  }
  void Error(const std::string& message) const { Log::Error(Where() + message); }

  void Problem(const std::string& message) override { Error(message); }
  void ResolveObject(const std::string& path, std::function<void(SceneObject*)> assign) override;
  void ResolveComponent(const std::string& ref, std::function<Component*(SceneObject*)> pick,
                        std::function<bool(Component*)> assign) override;
  std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) override;

  // Runs the waiting reference resolutions, in the order they were read.
  void ResolveAll() {
    // Every root must have been passed to AddRoot before this runs, since Lookup searches only
    // those.
    for (size_t i = 0; i < m_pending.size(); ++i) m_pending[i]();
    m_pending.clear();
  }

 private:
  std::string ObjectLabel() const {
    std::string label;
    // Walks from the object upwards, putting each name in front. With a template placed under
    // "Canvas", its root "Menu" and a child "Start" give "Menu/Start"; "Canvas" is the label base
    // and is left out.
    for (const SceneObject* o = m_object; o && o != m_labelBase; o = o->GetParent())
      label = label.empty() ? o->GetName() : o->GetName() + "/" + label;
    return label;
  }
  SceneObject* Lookup(const std::string& path) const;

  Build& m_build;
  std::string m_source;
  const SceneObject* m_labelBase;
  bool m_sceneForm;
  // The starting points of Lookup: a single entry for a template, one for each built root of a
  // scene, in document order.
  std::vector<SceneObject*> m_roots;
  SceneObject* m_object = nullptr;
  std::string m_part;
  // Each entry holds `this`, so the queue must be run while the context is alive; Document and
  // Scene both do so before their local context goes away.
  std::vector<std::function<void()>> m_pending;
};

// One top-level build, with the chain of templates being instantiated (to refuse a template that
// includes itself).
class Build {
 public:
  Build(World& world, const ComponentRegistry& registry)
      : m_world(world), m_registry(registry), m_resources(world.GetServices().resources) {}

  const ComponentRegistry& Registry() const { return m_registry; }
  Resources* GetResources() const { return m_resources; }

  // A template-form document as the last child of `parent`; its references are resolved before
  // this returns, so that anything applied on top of it later cannot leave them dangling.
  SceneObject* Document(const Json& document, const std::string& source, SceneObject* parent) {
    if (!document.is_object()) {
      Log::Error(source + ": expected an object at the top, found " + JsonKindName(document));
      return nullptr;
    }
    // Pushed before building, so that the templates met inside the tree are checked against this
    // one too, and popped once it is finished: the chain holds only documents still under
    // construction.
    m_chain.push_back(TemplateKey(source));
    DocumentContext ctx(*this, source, parent, false);
    SceneObject* root = BuildObject(ctx, document, parent);
    // Lookup has nothing to search until the root is added, so this must come before ResolveAll.
    ctx.AddRoot(root);
    ctx.ResolveAll();
    m_chain.pop_back();
    return root;
  }

  std::vector<SceneObject*> Scene(const Json& document, const std::string& source) {
    std::vector<SceneObject*> built;
    // A document without "roots" is itself the one root. Wrapping it in an array lets the loop
    // below handle both forms, with the same check that a root is an object.
    Json roots = Json::array({document});
    if (document.is_object() && document.contains("roots")) {
      for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "roots") Log::Error(source + ": unknown key '" + it.key() + "' beside \"roots\"");
      roots = document["roots"];
      if (!roots.is_array()) {
        Log::Error(source + ": \"roots\" must be an array, found " + JsonKindName(roots));
        return built;
      }
    }
    // One context serves all the roots, so a reference in the first root may lead into the last:
    // nothing is looked up until the loop has ended.
    DocumentContext ctx(*this, source, nullptr, true);
    for (size_t i = 0; i < roots.size(); ++i) {
      if (!roots[i].is_object()) {
        Log::Error(source + ": root " + std::to_string(i) + ": expected an object, found " + JsonKindName(roots[i]));
        // A bad root is skipped and leaves no null behind, so positions in the result can differ
        // from those in the document: with roots 0 and 2 good and 1 bad, the result has two
        // entries.
        continue;
      }
      SceneObject* root = BuildObject(ctx, roots[i], nullptr);
      ctx.AddRoot(root);
      built.push_back(root);
    }
    ctx.ResolveAll();
    return built;
  }

  // The template at a content path; null with `error` set when it cannot be had (an empty error
  // when the template itself already reported why).
  SceneObject* TemplateByPath(const std::string& path, SceneObject* parent, std::string& error) {
    // Only templates that are still being built count. If A includes B and B asks for A, the chain
    // is [A, B] and A is refused; A using B twice side by side is fine, because B has left the
    // chain by the second use.
    if (std::find(m_chain.begin(), m_chain.end(), TemplateKey(path)) != m_chain.end()) {
      error = "template '" + path + "' includes itself";
      return nullptr;
    }
    if (!m_resources) {
      error = "cannot load template '" + path + "': no resources";
      return nullptr;
    }
    // Looking first keeps a missing template to one error line, the one that says where it was wanted.
    const std::optional<std::string> file = FindTextFile(*m_resources, path);
    std::optional<std::string> text = file ? m_resources->LoadText(*file) : std::nullopt;
    if (!text) {
      error = "template '" + path + "' not found";
      return nullptr;
    }
    // ParseDocument logs its own failure, so `error` stays empty here and callers add no second
    // line.
    std::optional<Json> document = ParseDocument(*text, *file);
    return document ? Document(*document, *file, parent) : nullptr;
  }

 private:
  // Makes one object from its entry, either from its template or as a plain one, then applies the
  // entry's own keys over it. A template that cannot be had does not drop the entry: a plain
  // object takes its place and still receives the other keys.
  SceneObject* BuildObject(DocumentContext& ctx, const Json& entry, SceneObject* parent) {
    SceneObject* object = nullptr;
    // Kept until the object exists, because the message is labelled with the object's path.
    std::string templateError;
    auto templatePath = entry.find("template");
    const bool hasTemplate = templatePath != entry.end() && templatePath->is_string();
    if (hasTemplate) object = TemplateByPath(templatePath->get<std::string>(), parent, templateError);
    // Taken before the fallback below fills `object`, so it tells Apply whether there are template
    // parts to merge with.
    const bool onTemplate = object != nullptr;
    if (!object) {
      auto name = entry.find("name");
      object = m_world.CreateObject(name != entry.end() && name->is_string() ? name->get<std::string>() : kDefaultName,
                                    parent);
    }
    ctx.SetObject(object);
    ctx.SetPart("");
    if (templatePath != entry.end() && !hasTemplate)
      ctx.Error(std::string("\"template\" must be a path, found ") + JsonKindName(*templatePath));
    if (!templateError.empty()) ctx.Error(templateError);
    Apply(ctx, entry, object, onTemplate);
    return object;
  }

  // Sets an object's authored parts. On a template's object, components of a type it already has
  // and children of a name it already has are changed in place instead of added.
  void Apply(DocumentContext& ctx, const Json& entry, SceneObject* object, bool onTemplate) {
    // The keys are applied in a fixed order, whatever their order in the document. Children come
    // last because building them moves the context on to other objects.
    ctx.SetObject(object);
    ctx.SetPart("");
    for (auto it = entry.begin(); it != entry.end(); ++it)
      if (!IsObjectKey(it.key())) ctx.Error("unknown key '" + it.key() + "'");
    if (auto name = entry.find("name"); name != entry.end()) {
      if (name->is_string()) object->SetName(name->get<std::string>());
      else ctx.Error(std::string("\"name\" must be a string, found ") + JsonKindName(*name));
    }
    if (auto active = entry.find("active"); active != entry.end()) {
      if (active->is_boolean()) object->SetActive(active->get<bool>());
      else ctx.Error(std::string("\"active\" must be a boolean, found ") + JsonKindName(*active));
    }
    if (auto rect = entry.find("rect"); rect != entry.end()) {
      ctx.SetPart("rect");
      ReadFields(FieldsOf<RectTransform>(), object->GetRect(), *rect, ctx, true);
      ctx.SetPart("");
    }
    if (auto components = entry.find("components"); components != entry.end()) {
      if (components->is_array()) ApplyComponents(ctx, *components, object, onTemplate);
      else ctx.Error(std::string("\"components\" must be an array, found ") + JsonKindName(*components));
    }
    if (auto children = entry.find("children"); children != entry.end()) {
      if (children->is_array()) ApplyChildren(ctx, *children, object, onTemplate);
      else ctx.Error(std::string("\"children\" must be an array, found ") + JsonKindName(*children));
    }
  }

  void ApplyComponents(DocumentContext& ctx, const Json& entries, SceneObject* object, bool onTemplate) {
    // A snapshot from before the loop, so an entry can match what the template brought but never a
    // component added by an earlier entry. It stays empty for a plain object, where every entry
    // with a factory adds a component.
    std::vector<Component*> existing;
    if (onTemplate)
      for (const auto& c : object->Components())
        if (c.get() != object->GetRect() && !c->IsDestroyed()) existing.push_back(c.get());

    for (size_t i = 0; i < entries.size(); ++i) {
      const Json& entry = entries[i];
      const std::string label = "component entry " + std::to_string(i);
      if (!entry.is_object()) {
        ctx.Error(label + ": expected an object, found " + JsonKindName(entry));
        continue;
      }
      auto type = entry.find("type");
      if (type == entry.end() || !type->is_string()) {
        ctx.Error(label + " has no \"type\"");
        continue;
      }
      const std::string typeName = type->get<std::string>();
      const TypeInfo* info = m_registry.Find(typeName);
      if (!info) {
        ctx.Error("unknown component type '" + typeName + "'");
        continue;
      }
      // The field reader is asked to report unknown keys, and "type" is read here and not by it,
      // so a copy without that key is passed on.
      Json fields = entry;
      fields.erase("type");
      ctx.SetPart("component " + typeName);
      // A type without a factory is the rectangle, which the object already has, so the entry
      // changes that one.
      if (!info->create) {
        info->ReadFields(*object->GetRect(), fields, ctx, true);
      } else if (Component* same = TakeSameType(existing, *info)) {
        info->ReadFields(*same, fields, ctx, true);
      } else {
        std::unique_ptr<Component> component = info->create();
        // Fields are read before the object takes the component, so it arrives with its plain
        // values set. References stay queued until ResolveAll; handing over the unique_ptr does
        // not move the component in memory.
        info->ReadFields(*component, fields, ctx, true);
        object->AddComponent(std::move(component));
      }
      ctx.SetPart("");
    }
  }

  // The first of `candidates` of exactly that type, removed from them.
  Component* TakeSameType(std::vector<Component*>& candidates, const TypeInfo& info) const {
    // Entries are compared by address, and TypeOf looks up the most derived type, so a component
    // of a derived type is not taken for its base.
    for (auto it = candidates.begin(); it != candidates.end(); ++it)
      if (m_registry.TypeOf(**it) == &info) {
        Component* found = *it;
        candidates.erase(it);
        return found;
      }
    return nullptr;
  }

  void ApplyChildren(DocumentContext& ctx, const Json& entries, SceneObject* object, bool onTemplate) {
    // A root enters with depth 0 and its children are built at depth 1, so objects 256 levels
    // below the root are still made and their children are left out.
    if (m_depth >= kMaxDepth) {
      if (!m_depthReported)
        Log::Error(ctx.Source() + ": objects nested more than " + std::to_string(kMaxDepth) +
                   " deep; the deeper ones are left out");
      // Set once for the whole build, so a wide tree that is too deep in many places logs a single
      // line.
      m_depthReported = true;
      return;
    }
    ++m_depth;
    ApplyChildrenBelow(ctx, entries, object, onTemplate);
    --m_depth;
  }

  void ApplyChildrenBelow(DocumentContext& ctx, const Json& entries, SceneObject* object, bool onTemplate) {
    // As with components, matching uses a snapshot of the template's own children; children added
    // by these entries are never matched by later ones.
    std::vector<SceneObject*> existing;
    if (onTemplate)
      for (const auto& child : object->Children())
        if (!child->IsDestroyed()) existing.push_back(child.get());

    for (size_t i = 0; i < entries.size(); ++i) {
      const Json& entry = entries[i];
      if (!entry.is_object()) {
        // The previous entry left the context on itself or on something below it, so the parent is
        // set again before the message is labelled.
        ctx.SetObject(object);
        ctx.Error("child " + std::to_string(i) + ": expected an object, found " + JsonKindName(entry));
        continue;
      }
      SceneObject* match = nullptr;
      auto name = entry.find("name");
      // An entry with its own template always adds a child, even if the name is taken. Otherwise,
      // with template children "Title" and "Icon", entries named "Title" and "Hint" change the
      // first, leave "Icon" alone and append "Hint".
      if (!entry.contains("template") && name != entry.end() && name->is_string()) {
        auto it = std::find_if(existing.begin(), existing.end(),
                               [&](SceneObject* c) { return c->GetName() == name->get<std::string>(); });
        if (it != existing.end()) {
          match = *it;
          // Removed once used, so two entries of the same name change two children of that name in
          // order, or change one and add one.
          existing.erase(it);
        }
      }
      // Passing true keeps the merge going downwards, so a grandchild from the template can be
      // changed by repeating the names that lead to it.
      if (match) Apply(ctx, entry, match, true);
      else BuildObject(ctx, entry, object);
    }
    ctx.SetObject(object);
  }

  World& m_world;
  const ComponentRegistry& m_registry;
  Resources* m_resources;
  // Shared by all nested documents of the build, as is the depth below; both start fresh with each
  // top-level call because each makes its own Build.
  std::vector<std::string> m_chain;
  int m_depth = 0;  // of the children being built, templates' trees included
  bool m_depthReported = false;
};

SceneObject* DocumentContext::Lookup(const std::string& path) const {
  // In a template, paths start at its single root, whose own name is not part of them.
  if (!m_sceneForm) return m_roots.empty() || !m_roots.front() ? nullptr : m_roots.front()->Find(path);
  std::string_view rest = path;
  while (rest.starts_with('/')) rest.remove_prefix(1);
  // In a scene, the first segment names the root: "/Canvas/Menu/Start" loses its slash, picks the
  // root "Canvas" and searches it for "Menu/Start". Without a further slash the root itself is the
  // answer. Of two roots with one name, the first wins.
  const size_t slash = rest.find('/');
  const std::string_view rootName = rest.substr(0, slash);
  for (SceneObject* root : m_roots)
    if (root && root->GetName() == rootName)
      return slash == std::string_view::npos ? root : root->Find(rest.substr(slash + 1));
  return nullptr;
}

void DocumentContext::ResolveObject(const std::string& path, std::function<void(SceneObject*)> assign) {
  // The place is turned into text now, because by the time the lookup runs the context has moved
  // on to other objects and fields.
  m_pending.push_back([this, where = Where(), path, assign = std::move(assign)] {
    SceneObject* object = Lookup(path);
    if (!object) Log::Error(where + "no object at '" + path + "'");
    // Called even when nothing was found, so the field is given null rather than left as it was.
    assign(object);
  });
}

void DocumentContext::ResolveComponent(const std::string& ref, std::function<Component*(SceneObject*)> pick,
                                       std::function<bool(Component*)> assign) {
  // The last colon separates path and type: "Panel/Title:Label" gives "Panel/Title" and "Label",
  // and "a:b:Label" gives "a:b" and "Label". Without a colon the field's own `pick` chooses the
  // component.
  const size_t colon = ref.rfind(':');
  std::string path = colon == std::string::npos ? ref : ref.substr(0, colon);
  std::string typeName = colon == std::string::npos ? "" : ref.substr(colon + 1);
  m_pending.push_back([this, where = Where(), ref, path = std::move(path), typeName = std::move(typeName),
                       pick = std::move(pick), assign = std::move(assign)] {
    SceneObject* object = Lookup(path);
    Component* found = nullptr;
    if (!object) {
      Log::Error(where + "no object at '" + path + "'");
    } else if (typeName.empty()) {
      found = pick(object);
      if (!found) Log::Error(where + "no component of the wanted type at '" + path + "'");
    } else if (const TypeInfo* info = m_build.Registry().Find(typeName); !info) {
      Log::Error(where + "unknown component type '" + typeName + "' in '" + ref + "'");
    } else {
      // The first live component that fits is taken, and here derived types fit as well, unlike
      // the exact match used when merging a template's components.
      for (const auto& c : object->Components())
        if (!c->IsDestroyed() && info->isInstance(*c)) {
          found = c.get();
          break;
        }
      if (!found) Log::Error(where + "no " + typeName + " at '" + path + "'");
    }
    // A false result means that the field refused the component, as when the named type exists on
    // the object but is not what the field holds; the field is then given null.
    if (!assign(found)) {
      Log::Error(where + "'" + ref + "' is not of the field's type");
      assign(nullptr);
    }
  });
}

std::shared_ptr<void> DocumentContext::LoadAsset(std::type_index type, const std::string& path) {
  Resources* resources = m_build.GetResources();
  if (!resources) {
    Problem("cannot load '" + path + "': no resources");
    return nullptr;
  }
  // Assets are loaded at once and not queued like references, since they do not depend on the tree
  // being complete.
  std::shared_ptr<void> asset = resources->Load(type, path);
  if (!asset) Problem("asset '" + path + "' not found");
  return asset;
}

// Builds inside one construction bracket, so created hooks wait for the whole tree.
template <class F>
auto Constructing(World& world, F&& build) {
  // The references are resolved inside build(), so they are in place when the bracket closes. The
  // result is kept in a variable because the bracket must close before returning.
  world.BeginConstruction();
  auto result = build();
  world.EndConstruction();
  return result;
}

}  // namespace

std::optional<std::string> FindTextFile(Resources& resources, const std::string& path) {
  // A path with an extension is taken as it stands, with nothing appended. "ui/menu" tries
  // "ui/menu.txt" first and then "ui/menu.json", so the .txt file wins when both exist.
  if (HasExtension(path)) return resources.Exists(path) ? std::optional<std::string>(path) : std::nullopt;
  for (const char* extension : {".txt", ".json"})
    if (resources.Exists(path + extension)) return path + extension;
  return std::nullopt;
}

namespace {

// The parser's reason without its exception tag ("[json.exception.parse_error.101] "). Every JSON
// error counts, not only parse errors: a number too large for a double is an out-of-range error.
std::string ParseErrorText(const Json::exception& e) {
  std::string what = e.what();
  const size_t tagEnd = what.find("] ");
  return what.starts_with("[json.exception.") && tagEnd != std::string::npos ? what.substr(tagEnd + 2) : what;
}

}  // namespace

std::optional<Json> ParseDocument(std::string_view text, const std::string& source) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    Log::Error(source + ": not valid JSON: " + ParseErrorText(e));
    return std::nullopt;
  }
}

// Unlike ParseDocument, this logs nothing and still returns an asset for bad text. The reason is
// kept in it, and Instantiate logs it when the asset is used.
std::shared_ptr<TemplateAsset> TemplateAsset::FromText(std::string_view text, std::string source) {
  auto asset = std::make_shared<TemplateAsset>();
  asset->source = std::move(source);
  try {
    asset->document = Json::parse(text);
  } catch (const Json::exception& e) {
    asset->parseError = ParseErrorText(e);
  }
  return asset;
}

void RegisterTemplateLoader(Resources& resources) {
  const std::string root = resources.ContentRoot();
  // The root is captured by value because the loader is called after this function has returned.
  resources.RegisterLoader<TemplateAsset>({".json"}, [root](const std::string& fullPath) -> std::shared_ptr<TemplateAsset> {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    // The source is made relative to the content root: with root "content", "content/ui/menu.json"
    // becomes "ui/menu.json". Templates name each other by content path, so a full path here would
    // keep the self-inclusion check from recognising this document.
    std::string source = fullPath;
    if (source.starts_with(root + "/")) source = source.substr(root.size() + 1);
    return TemplateAsset::FromText(text.str(), std::move(source));
  });
}

DocumentLoader::DocumentLoader(World& world, const ComponentRegistry& registry) : m_world(world), m_registry(registry) {}

SceneObject* DocumentLoader::Instantiate(const std::string& templatePath, SceneObject* parent) {
  return Constructing(m_world, [&] {
    Build build(m_world, m_registry);
    std::string error;
    SceneObject* root = build.TemplateByPath(templatePath, parent, error);
    // An empty error means that the reason has already been logged.
    if (!root && !error.empty()) Log::Error("Instantiate: " + error);
    return root;
  });
}

SceneObject* DocumentLoader::Instantiate(const TemplateAsset& asset, SceneObject* parent) {
  // Checked before the construction bracket is opened, so an asset with bad text changes nothing
  // in the world.
  if (!asset.IsValid()) {
    Log::Error(asset.source + ": not valid JSON: " + asset.parseError);
    return nullptr;
  }
  return InstantiateJson(asset.document, asset.source, parent);
}

// `source` does more than name the text in messages: it also enters the template chain, so a
// template inside the text with the same path is refused as including itself.
SceneObject* DocumentLoader::InstantiateText(std::string_view text, const std::string& source, SceneObject* parent) {
  std::optional<Json> document = ParseDocument(text, source);
  return document ? InstantiateJson(*document, source, parent) : nullptr;
}

SceneObject* DocumentLoader::InstantiateJson(const Json& document, const std::string& source, SceneObject* parent) {
  return Constructing(m_world, [&] { return Build(m_world, m_registry).Document(document, source, parent); });
}

std::vector<SceneObject*> DocumentLoader::InstantiateRoots(const Json& document, const std::string& source) {
  return Constructing(m_world, [&] { return Build(m_world, m_registry).Scene(document, source); });
}

SceneObject* Instantiate(World& world, const std::string& templatePath, SceneObject* parent) {
  return DocumentLoader(world).Instantiate(templatePath, parent);
}

SceneObject* Instantiate(World& world, const TemplateAsset& asset, SceneObject* parent) {
  return DocumentLoader(world).Instantiate(asset, parent);
}

}  // namespace Engine
