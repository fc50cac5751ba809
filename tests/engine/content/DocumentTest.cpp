// Building documents: objects, components and fields, references (forward ones and ones inside
// lists of records), construction defaults, templates inside templates, template assets, and a
// table of bad documents that log one line each and still build the rest.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

// An asset whose whole content is the text of its file, so a test can tell by comparing one string
// that a path in a document led to the right file.
struct FakePicture {
  static constexpr bool kIsAsset = true;
  std::string text;
};

// A plain record, not a component. It describes its own fields, so a list of steps is authored as
// JSON objects and an error inside one can name its place, such as 'm_steps[1].m_pos'.
struct Step {
  Vec2 m_pos;
  SceneObject* m_target = nullptr;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_pos", &Step::m_pos);
    f.Field("m_target", &Step::m_target);
  }
};

// Carries one field for each kind of value the tests author. The scalar fields start at values a
// zeroed object would not have (7, 0.08, white), so a field left at its construction default can
// be told from one that was cleared.
struct Probe : Component {
  int m_count = 7;
  std::string m_label = "onsolve";
  float m_speed = 0.08f;
  Color m_tint = Color::White();
  SceneObject* m_other = nullptr;
  // Has the holder's own type. On an object with both a Canvas and a Probe, this field can only be
  // filled by the second, which shows that the search goes by the field's type.
  Probe* m_peer = nullptr;
  // An object gets its rectangle when it is made, so this can point at an object that authors no
  // components at all.
  RectTransform* m_rect = nullptr;
  std::vector<Step> m_steps;
  std::vector<SceneObject*> m_objects;
  std::shared_ptr<FakePicture> m_picture;
  std::shared_ptr<TemplateAsset> m_template;

  // The strings are the JSON keys and the member pointers say where each value goes. The two
  // members below the list are left out of it, so a document cannot set them and only the hook
  // writes them.
  template <class F>
  static void Describe(F& f) {
    f.Field("m_count", &Probe::m_count);
    f.Field("m_label", &Probe::m_label);
    f.Field("m_speed", &Probe::m_speed);
    f.Field("m_tint", &Probe::m_tint);
    f.Field("m_other", &Probe::m_other);
    f.Field("m_peer", &Probe::m_peer);
    f.Field("m_rect", &Probe::m_rect);
    f.Field("m_steps", &Probe::m_steps);
    f.Field("m_objects", &Probe::m_objects);
    f.Field("m_picture", &Probe::m_picture);
    f.Field("m_template", &Probe::m_template);
  }

  // What the created hook saw: references must already be set by then.
  int createdCalls = 0;
  // A copy taken inside the hook. Looking at m_other after the load would not show whether the
  // reference was set before the hook or after it.
  SceneObject* otherWhenCreated = nullptr;
  // Counts its calls instead of setting a flag, so a hook that runs twice on an object from a
  // nested template fails a test too.
  void OnCreated() override {
    ++createdCalls;
    otherWhenCreated = m_other;
  }
};

// Passes null through, so the result of a failed Find can be handed in directly. Callers that
// dereference the result must know that the object has a Probe.
Probe* ProbeOf(const SceneObject* o) { return o ? o->GetComponent<Probe>() : nullptr; }

// The constructor body runs after all the member initialisers below. The types and file loaders
// are therefore registered when loader already exists, but before a test builds anything.
struct Documents : ::testing::Test {
  Documents() {
    // Only Probe and Canvas are registered here. The first test also authors a RectTransform
    // entry, which needs no registration by the fixture.
    registry.Register<Probe>("Probe");
    registry.Register<Canvas>("Canvas");
    // Takes the file as it is, line ends included, which is why the Holder test expects "a sun\n".
    // A file that cannot be opened gives null.
    resources.RegisterLoader<FakePicture>({".txt"}, [](const std::string& fullPath) -> std::shared_ptr<FakePicture> {
      std::ifstream in(fullPath);
      if (!in) return nullptr;
      std::ostringstream text;
      text << in.rdbuf();
      return std::make_shared<FakePicture>(FakePicture{text.str()});
    });
    RegisterTemplateLoader(resources);
  }
  // Worlds are held by pointer so that the returned reference stays good when the list grows. Held
  // by value, the next push_back could move them and leave world and loader pointing at freed
  // memory.
  World& NewWorld() {
    worlds.push_back(std::make_unique<World>());
    worlds.back()->GetServices().resources = &resources;
    return *worlds.back();
  }

  // The order of these members matters. NewWorld, called to initialise world, uses resources and
  // worlds, and loader needs world and registry, so each must be declared after what it uses.
  ComponentRegistry registry;
  Resources resources{BRACKMERE_TEST_FIXTURES "/documents"};
  // Declared after resources, so the worlds are destroyed first, while the resources their
  // services point to still exist.
  std::vector<std::unique_ptr<World>> worlds;
  World& world = NewWorld();
  DocumentLoader loader{world, registry};
};

}  // namespace

// Sets the rectangle in two ways, by the "rect" key and by a RectTransform entry, and expects both
// to reach the same rectangle.
TEST_F(Documents, BuildsTheTreeWithComponentsFieldsAndConstructionDefaults) {
  SceneObject* root = loader.InstantiateText(R"({
    "name": "Panel",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [200, 80]},
    "components": [
      {"type": "Canvas", "sortOrder": 2},
      {"type": "Probe", "m_count": 3, "m_tint": "#ff000080"},
      {"type": "RectTransform", "rotation": 45}
    ],
    "children": [
      {"name": "Off", "active": false, "components": [{"type": "Probe"}]},
      {"name": "On"}
    ]
  })", "panel.json");

  // An ASSERT, not an EXPECT: it ends the test here, where the lines below would dereference null.
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetName(), "Panel");
  EXPECT_EQ(root->GetParent(), nullptr);
  EXPECT_EQ(root->GetRect()->m_anchorMax, Vec2(1, 1));
  EXPECT_EQ(root->GetRect()->m_sizeDelta, Vec2(200, 80));
  // The 45 comes from the entry in the component list, while the anchors and size above come from
  // "rect". Neither wipes what the other set.
  EXPECT_EQ(root->GetRect()->m_localRotation, 45.0f);
  EXPECT_EQ(root->GetRect()->m_pivot, Vec2(0.5f, 0.5f));  // not authored: as constructed

  // With one rectangle already there, three added entries would give four components. The count
  // stays at three because the RectTransform entry changes the existing rectangle.
  ASSERT_EQ(root->Components().size(), 3u);  // the rectangle, then the entries in order
  auto* canvas = dynamic_cast<Canvas*>(root->Components()[1].get());
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->m_sortOrder, 2);
  EXPECT_EQ(canvas->GetTypeName(), "Canvas");
  Probe* probe = ProbeOf(root);
  EXPECT_EQ(probe->m_count, 3);
  // The last two hex digits are alpha: 0x80 is 128, so 128 / 255, about 0.502. The comparison is
  // with that quotient and not with a rounded half.
  EXPECT_EQ(probe->m_tint, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(probe->m_label, "onsolve");
  EXPECT_EQ(probe->m_speed, 0.08f);

  ASSERT_EQ(root->GetChildCount(), 2u);
  EXPECT_EQ(root->GetChild(0)->GetName(), "Off");
  EXPECT_FALSE(root->GetChild(0)->IsActiveSelf());
  // An entry with nothing but a type keeps the 7 set at construction. The inactive object still
  // gets its components.
  EXPECT_EQ(ProbeOf(root->GetChild(0))->m_count, 7);
  EXPECT_TRUE(root->GetChild(1)->IsActiveInHierarchy());
}

// Paths start at the document's root, not at the object that holds the field: Early reaches its
// sibling with "Later:Probe", without any step upwards. Root's fields point at objects listed
// after it, so they cannot be resolved while Root itself is being read.
TEST_F(Documents, ReferencesResolveOnceTheWholeDocumentExistsBeforeCreatedHooks) {
  LogCapture log;
  SceneObject* root = loader.InstantiateText(R"({
    "name": "Root",
    "components": [{
      "type": "Probe",
      "m_other": "Later/Deep",
      "m_peer": "Later",
      "m_rect": "Later/Deep",
      "m_steps": [{"m_pos": [1, 2], "m_target": "Later"}, {"m_target": "."}, {"m_target": null}],
      "m_objects": ["", "Later/Deep", "Early"]
    }],
    "children": [
      {"name": "Early", "components": [{"type": "Probe", "m_peer": "Later:Probe"}]},
      {"name": "Later", "components": [{"type": "Canvas"}, {"type": "Probe", "m_label": "later"}],
       "children": [{"name": "Deep"}]}
    ]
  })", "refs.json");

  ASSERT_NE(root, nullptr);
  SceneObject* later = root->Find("Later");
  SceneObject* deep = root->Find("Later/Deep");
  Probe* probe = ProbeOf(root);
  EXPECT_EQ(probe->m_other, deep);
  EXPECT_EQ(probe->m_peer, ProbeOf(later));  // a plain path takes the first of the field's type
  // Deep authors no components, so this is the rectangle it was made with.
  EXPECT_EQ(probe->m_rect, deep->GetRect());
  ASSERT_EQ(probe->m_steps.size(), 3u);
  EXPECT_EQ(probe->m_steps[0].m_pos, Vec2(1, 2));
  EXPECT_EQ(probe->m_steps[0].m_target, later);
  // Both "." here and the empty string in m_objects below mean the root of the document.
  EXPECT_EQ(probe->m_steps[1].m_target, root);
  EXPECT_EQ(probe->m_steps[2].m_target, nullptr);
  // The list keeps the authored order, not the order in which the objects were built.
  EXPECT_EQ(probe->m_objects, (std::vector<SceneObject*>{root, deep, root->Find("Early")}));
  EXPECT_EQ(ProbeOf(root->Find("Early"))->m_peer, ProbeOf(later));

  EXPECT_EQ(probe->createdCalls, 1);
  // Deep is two levels below Root and is built later, yet Root's hook already saw it. The hooks
  // therefore wait for the whole tree and its references.
  EXPECT_EQ(probe->otherWhenCreated, deep);
  // This covers the authored null in the third step as well: it is a valid way to say "no object"
  // and logs nothing, unlike a path that leads nowhere.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The parent sits away from the origin so that keeping the local placement differs from keeping
// the place on screen, which would have to take the parent's 300 and 200 off the slot's own
// position.
TEST_F(Documents, ATemplateGoesUnderItsParentKeepingItsLocalPlacement) {
  SceneObject* parent = world.CreateObject("Shelf");
  parent->GetRect()->SetAnchoredPosition({300, 200});
  // With a child already there, index 1 below shows that the new instance goes last.
  parent->CreateChild("Existing");

  SceneObject* slot = loader.Instantiate("templates/Slot", parent);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->GetParent(), parent);
  EXPECT_EQ(slot->GetSiblingIndex(), 1);
  EXPECT_EQ(slot->GetRect()->GetAnchoredPosition(), Vec2(10, 0));
  EXPECT_EQ(slot->GetRect()->m_sizeDelta, Vec2(64, 64));
  // References inside a template are relative to the template's own root.
  EXPECT_EQ(ProbeOf(slot)->m_other, slot->Find("Icon"));
  // The hook of a template under a parent also sees its references set, as in a document built on
  // its own.
  EXPECT_EQ(ProbeOf(slot)->otherWhenCreated, slot->Find("Icon"));

  SceneObject* again = loader.Instantiate("templates/Slot.json", parent);  // the same file, named in full
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(ProbeOf(again)->m_peer, ProbeOf(again->Find("Icon")));
  // Each instance refers to its own Icon. A reference resolved once and shared by the copies would
  // pass the first checks and fail here.
  EXPECT_NE(ProbeOf(again)->m_peer, ProbeOf(slot)->m_peer);
}

// Bag holds two copies of the Slot template. First shows what a copy looks like with only its name
// changed; Second shows that values written on top replace single fields and leave the rest of the
// template alone.
TEST_F(Documents, TemplatesInsideTemplatesWithPartsAppliedOnTop) {
  SceneObject* bag = loader.Instantiate("templates/Bag");
  ASSERT_NE(bag, nullptr);
  SceneObject* first = bag->Find("First");
  SceneObject* second = bag->Find("Second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 2u);

  // The first copy is the template as it is, renamed.
  EXPECT_EQ(ProbeOf(first)->m_label, "slot");
  // The reference is resolved from the copy's own root, so renaming that root to First does not
  // break it.
  EXPECT_EQ(ProbeOf(first)->m_other, first->Find("Icon"));
  EXPECT_EQ(first->GetRect()->GetAnchoredPosition(), Vec2(10, 0));

  // The second changes the template's own component and child in place and adds a child.
  ASSERT_EQ(second->GetComponents<Probe>(Search::OwnOnly).size(), 1u);
  EXPECT_EQ(ProbeOf(second)->m_label, "second");
  // Second authored a new label, but the reference still has the template's wiring: changing one
  // field of a component does not reset the others.
  EXPECT_EQ(ProbeOf(second)->m_other, second->Find("Icon"));
  EXPECT_EQ(second->GetRect()->GetAnchoredPosition(), Vec2(80, 0));
  // Only the position was changed from (10, 0) to (80, 0). The size is still the template's 64 by
  // 64.
  EXPECT_EQ(second->GetRect()->m_sizeDelta, Vec2(64, 64));
  ASSERT_EQ(second->GetChildCount(), 2u);
  // Icon keeps its place and is changed where it stands. Had the part been added as a new child,
  // there would be three children here and not two.
  EXPECT_EQ(second->GetChild(0)->GetName(), "Icon");
  EXPECT_EQ(ProbeOf(second->GetChild(0))->m_count, 2);
  EXPECT_EQ(second->GetChild(0)->GetRect()->m_sizeDelta, Vec2(48, 48));
  EXPECT_EQ(second->GetChild(1)->GetName(), "Badge");

  // The outer document refers into the instances by their new names.
  EXPECT_EQ(ProbeOf(bag)->m_objects, (std::vector<SceneObject*>{first, second->Find("Icon")}));
  // With no filter given, the search covers the whole tree, inactive objects too. Probes in the
  // inner templates must have had their hook once, not once for the inner template and again for
  // the outer document.
  for (Probe* p : bag->GetComponents<Probe>()) EXPECT_EQ(p->createdCalls, 1);
}

TEST_F(Documents, ComponentsHoldTemplatesAndAssetsByPathAndInstantiateFromThem) {
  SceneObject* holder = loader.Instantiate("templates/Holder");
  ASSERT_NE(holder, nullptr);
  Probe* probe = ProbeOf(holder);
  ASSERT_NE(probe->m_picture, nullptr);
  EXPECT_EQ(probe->m_picture->text, "a sun\n");
  ASSERT_NE(probe->m_template, nullptr);
  // The source is the full file name with its extension, the form in which error lines name a
  // template.
  EXPECT_EQ(probe->m_template->source, "templates/Slot.json");

  // The asset is not used up by building from it: two calls on the same one give two separate
  // objects, and the second has references into its own tree.
  SceneObject* a = loader.Instantiate(*probe->m_template, holder);
  SceneObject* b = loader.Instantiate(*probe->m_template, holder);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(holder->GetChildCount(), 2u);
  EXPECT_EQ(ProbeOf(b)->m_other, b->Find("Icon"));
}

namespace {

// One row of the table. A document must contain exactly one problem, because the test counts error
// lines and expects one, plus those in resourceLines.
struct BadDocument {
  const char* what;
  const char* document;
  const char* error;  // a fragment of the one error line expected
  // Called even when nothing was built, so root may be null. The rows for text that cannot be
  // parsed, or with no object at the top, expect exactly that; the other rows dereference it.
  std::function<void(SceneObject* root)> check;
  int resourceLines = 0;  // lines that Resources logs itself about the same problem
};

// The first three rows are refused as a whole. In the others the smallest bad piece is dropped,
// such as an entry, a field or a child list, and the check looks at a neighbour that must have
// been built all the same.
const BadDocument kBadDocuments[] = {
    {"not valid JSON", R"({"name": "A", )", "doc.json: not valid JSON",
     [](SceneObject* root) { EXPECT_EQ(root, nullptr); }},
    {"a list at the top", R"([1, 2])", "doc.json: expected an object at the top, found an array",
     [](SceneObject* root) { EXPECT_EQ(root, nullptr); }},
    {"a number too large for a double", R"({"name": "A", "rect": {"size": [1e400, 1]}})",
     "doc.json: not valid JSON: number overflow", [](SceneObject* root) { EXPECT_EQ(root, nullptr); }},
    {"unknown component type", R"({"name": "A", "components": [{"type": "Nope"}, {"type": "Probe", "m_count": 3}]})",
     "doc.json: A: unknown component type 'Nope'",
     [](SceneObject* root) {
       // The two are the rectangle and the Probe. The unknown entry leaves no empty slot, and the
       // entry after it is still read.
       EXPECT_EQ(root->Components().size(), 2u);
       EXPECT_EQ(ProbeOf(root)->m_count, 3);
     }},
    {"component entry without a type", R"({"name": "A", "components": [{"m_count": 3}]})",
     "doc.json: A: component entry 0 has no \"type\"",
     [](SceneObject* root) { EXPECT_EQ(root->Components().size(), 1u); }},
    {"unknown field", R"({"name": "A", "components": [{"type": "Probe", "m_cuont": 3, "m_label": "x"}]})",
     "doc.json: A: component Probe: unknown field 'm_cuont'",
     [](SceneObject* root) {
       EXPECT_EQ(ProbeOf(root)->m_label, "x");
       // The misspelled key is not matched to the nearest field, so the count stays at 7, while
       // m_label, written after it, is set.
       EXPECT_EQ(ProbeOf(root)->m_count, 7);
     }},
    {"field of the wrong type",
     R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "m_tint": "red", "m_count": 2}]}]})",
     "doc.json: A/B: component Probe: field 'm_tint': expected a colour",
     [](SceneObject* root) {
       EXPECT_EQ(ProbeOf(root->Find("B"))->m_count, 2);
       // A value that cannot be read leaves the field as constructed. The error names the object
       // by its path from the root, here A/B.
       EXPECT_EQ(ProbeOf(root->Find("B"))->m_tint, Color::White());
     }},
    {"wrong type inside a list of records",
     R"({"name": "A", "components": [{"type": "Probe", "m_steps": [{"m_pos": [1, 1]}, {"m_pos": "far"}]}]})",
     "doc.json: A: component Probe: field 'm_steps[1].m_pos': expected a vector",
     [](SceneObject* root) {
       // The bad record keeps its place in the list, so later indices would still match the
       // document. The ASSERT guards the indexing below.
       ASSERT_EQ(ProbeOf(root)->m_steps.size(), 2u);
       EXPECT_EQ(ProbeOf(root)->m_steps[0].m_pos, Vec2(1, 1));
     }},
    {"rect field of the wrong type", R"({"name": "A", "rect": {"size": "big", "position": [3, 4]}})",
     "doc.json: A: rect: field 'size': expected a vector",
     [](SceneObject* root) {
       EXPECT_EQ(root->GetRect()->m_anchoredPosition, Vec2(3, 4));
       // 100 by 100 is the size a rectangle is constructed with. It stays because "size" was
       // refused, while "position" next to it was applied.
       EXPECT_EQ(root->GetRect()->m_sizeDelta, Vec2(100, 100));
     }},
    {"unknown key on an object", R"({"name": "A", "colour": 1, "children": [{"name": "B"}]})",
     "doc.json: A: unknown key 'colour'", [](SceneObject* root) { EXPECT_NE(root->Find("B"), nullptr); }},
    {"name that is not a string", R"({"name": 5, "active": false})", "\"name\" must be a string, found an integer",
     [](SceneObject* root) { EXPECT_FALSE(root->IsActiveSelf()); }},
    {"children that are not a list", R"({"name": "A", "children": {"name": "B"}})",
     "doc.json: A: \"children\" must be an array, found an object",
     [](SceneObject* root) { EXPECT_EQ(root->GetChildCount(), 0u); }},
    {"object reference to nothing", R"({"name": "A", "components": [{"type": "Probe", "m_other": "Missing", "m_count": 4}]})",
     "doc.json: A: component Probe: field 'm_other': no object at 'Missing'",
     [](SceneObject* root) {
       EXPECT_EQ(ProbeOf(root)->m_other, nullptr);
       EXPECT_EQ(ProbeOf(root)->m_count, 4);
     }},
    {"reference to nothing inside a list",
     R"({"name": "A", "components": [{"type": "Probe", "m_objects": ["", "Gone"]}]})",
     "field 'm_objects[1]': no object at 'Gone'",
     [](SceneObject* root) { EXPECT_EQ(ProbeOf(root)->m_objects, (std::vector<SceneObject*>{root, nullptr})); }},
    {"component reference of another type",
     R"({"name": "A", "components": [{"type": "Probe", "m_peer": "B:Canvas"}],
         "children": [{"name": "B", "components": [{"type": "Canvas"}, {"type": "Probe"}]}]})",
     "doc.json: A: component Probe: field 'm_peer': 'B:Canvas' is not of the field's type",
     [](SceneObject* root) { EXPECT_EQ(ProbeOf(root)->m_peer, nullptr); }},
    {"component reference where there is none",
     R"({"name": "A", "components": [{"type": "Probe", "m_peer": "B"}],
         "children": [{"name": "B", "components": [{"type": "Canvas"}]}]})",
     "field 'm_peer': no component of the wanted type at 'B'",
     [](SceneObject* root) { EXPECT_EQ(ProbeOf(root)->m_peer, nullptr); }},
    {"component reference naming an unknown type", R"({"name": "A", "components": [{"type": "Probe", "m_peer": ".:Nope"}]})",
     "field 'm_peer': unknown component type 'Nope' in '.:Nope'",
     [](SceneObject* root) { EXPECT_EQ(ProbeOf(root)->m_peer, nullptr); }},
    {"missing template",
     R"({"name": "A", "children": [{"name": "S", "template": "templates/Nope", "children": [{"name": "Inner"}]}]})",
     "doc.json: A/S: template 'templates/Nope' not found",
     [](SceneObject* root) { EXPECT_NE(root->Find("S/Inner"), nullptr); }},
    {"template that includes itself", R"({"name": "A", "children": [{"template": "templates/Loop"}]})",
     "templates/Loop.json: Loop/Again: template 'templates/Loop' includes itself",
     [](SceneObject* root) {
       // The object that asks for the template again stays, but without the template's content,
       // which ends the recursion. The child in the document has no name of its own, so it is
       // found under the template's name, Loop. A failed ASSERT returns from this lambda only.
       ASSERT_NE(root->Find("Loop/Again"), nullptr);
       EXPECT_EQ(root->Find("Loop/Again")->GetChildCount(), 0u);
     }},
    {"template that is not valid JSON", R"({"name": "A", "children": [{"name": "B", "template": "templates/Broken"}]})",
     "templates/Broken.json: not valid JSON", [](SceneObject* root) { EXPECT_NE(root->Find("B"), nullptr); }},
    {"missing asset", R"({"name": "A", "components": [{"type": "Probe", "m_picture": "pictures/none", "m_count": 5}]})",
     "doc.json: A: component Probe: field 'm_picture': asset 'pictures/none' not found",
     [](SceneObject* root) {
       // Two error lines are expected for this row: one from Resources and one from the document,
       // which adds the object and field. Hence the 1 that ends the row.
       EXPECT_EQ(ProbeOf(root)->m_picture, nullptr);
       EXPECT_EQ(ProbeOf(root)->m_count, 5);
     },
     1},
};

}  // namespace

TEST_F(Documents, BadDocumentsLogOneLineNamingFileObjectAndProblemAndBuildTheRest) {
  for (const BadDocument& bad : kBadDocuments) {
    SCOPED_TRACE(bad.what);
    // A world for each row, so nothing built from one bad document is there when the next is read.
    // The row's root belongs to this world and outlives the temporary loader.
    World& fresh = NewWorld();
    // Made inside the loop so that each row counts only its own lines.
    LogCapture log;
    SceneObject* root = DocumentLoader(fresh, registry).InstantiateText(bad.document, "doc.json");
    // A wrong count ends the whole test and skips the remaining rows. It also guards the next
    // line, whose message calls front() and needs at least one line.
    ASSERT_EQ(log.Count(LogLevel::Error), 1 + bad.resourceLines) << (log.Lines().empty() ? "" : log.Lines().front().text);
    EXPECT_TRUE(log.Contains(LogLevel::Error, bad.error)) << log.Lines().front().text;
    bad.check(root);
  }
}

// Differs from a template named inside a document: there the object that asked for it is still
// built, while here the template is all there is, so the result is null.
TEST_F(Documents, ATemplateThatIsMissingOrBrokenInstantiatesNothing) {
  LogCapture log;
  EXPECT_EQ(loader.Instantiate("templates/Nope"), nullptr);
  EXPECT_EQ(loader.Instantiate("templates/Broken"), nullptr);
  // FromText gives back an asset even for text that does not parse, or this dereference would
  // fail. The null comes from Instantiate.
  EXPECT_EQ(loader.Instantiate(*TemplateAsset::FromText("{", "inline.json")), nullptr);
  // 1e400 is beyond the largest double, about 1.8e308. The text is well formed, but the number
  // makes the whole document fail and does not become infinity.
  EXPECT_EQ(loader.Instantiate(*TemplateAsset::FromText(R"({"name": "A", "rect": {"size": [1e400, 1]}})", "huge.json")),
            nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "template 'templates/Nope' not found"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/Broken.json: not valid JSON"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "inline.json: not valid JSON"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "huge.json: not valid JSON: number overflow"));
  // No half-built object may be left behind in the world by the four failures.
  EXPECT_TRUE(world.Roots().empty());
}

// Each level of children costs the builder stack; a hostile document 2,000 deep must not overflow it.
TEST_F(Documents, ChildrenNestedTooDeepAreLeftOutWithOneLineNamingTheDocument) {
  std::string text;
  constexpr int kLevels = 2000;
  // Each pass opens one object and its list of children and leaves both open. With the "{}" in the
  // middle, the text describes 2,001 objects, one inside the other.
  for (int i = 0; i < kLevels; ++i) text += R"({"name": "L", "children": [)";
  text += "{}";
  for (int i = 0; i < kLevels; ++i) text += "]}";
  LogCapture log;
  SceneObject* root = loader.InstantiateText(text, "deep.json");
  ASSERT_NE(root, nullptr);
  // One line for the whole cut: the levels below the limit are dropped together and not reported
  // one by one.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "deep.json: objects nested more than 256 deep"));
  int depth = 0;
  // Follows the first child down and counts the steps, not the objects. The root is at depth 0, so
  // a depth of 256 means 257 objects were built.
  for (const SceneObject* o = root; o->GetChildCount() > 0; o = o->Children().front().get()) ++depth;
  EXPECT_EQ(depth, 256);
}
