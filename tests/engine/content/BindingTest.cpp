// Bindable methods and authored bindings: every argument kind, calls refused for a wrong kind, an
// unknown method or a missing target, methods of base types, and bindings read from documents.
#include <gtest/gtest.h>

#include "engine/content/Binding.h"
#include "engine/content/Document.h"
#include "engine/content/MethodRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// Calls component methods by name through Binding and MethodRegistry and compares the text each
// call leaves in a Remote's list with the text expected. The methods are entered once in the
// default registry, while the fixture gives each test a new World with a "Menu" object that holds
// a Remote. Some tests build their bindings in code; others have DocumentLoader read them from
// JSON into a Clicker, or write them back to JSON with FieldCodec. After a refused call the list
// must still be empty, which shows that no method ran.
struct Remote : Component {
  std::vector<std::string> calls;
  void OnPlay() { calls.push_back("play"); }
  void OnMove(int step) { calls.push_back("move " + std::to_string(step)); }
  // std::to_string prints a float with six decimals, so 0.5f is recorded as "set 0.500000".
  void Set(float value) { calls.push_back("set " + std::to_string(value)); }
  void Say(const std::string& text) { calls.push_back("say " + text); }
  void Toggle(bool on) { calls.push_back(on ? "toggle on" : "toggle off"); }
  void Pick(SceneObject* o) { calls.push_back("pick " + (o ? o->GetName() : std::string("null"))); }
  // Const and with a return value, so the registry has to accept that form of method too. Casting
  // const away is allowed because the Remote objects here are not const themselves. Bindings drop
  // the 1 it returns.
  int Count() const {
    const_cast<Remote*>(this)->calls.push_back("count");
    return 1;
  }
  // Has the same signature as OnPlay but leaves another text, so the list tells which of the two
  // ran when both claim one name.
  void Other() { calls.push_back("other"); }
};
// Has no methods registered under its own name, so whatever it answers to must come from Remote.
struct FancyRemote : Remote {};
// Offers no bindable method. It serves as a target that must be refused, and as a component that a
// look-up by path has to pass over.
struct Dummy : Component {};

// A button-like holder of authored calls.
struct Clicker : Component {
  std::vector<Binding> m_onClick;
  Binding m_onHold;
  template <class F>
  static void Describe(F& f) {
    // The names given here are the keys in a document and also the field names that load errors
    // quote.
    f.Field("m_onClick", &Clicker::m_onClick);
    f.Field("m_onHold", &Clicker::m_onHold);
  }
};

// The default registry is process-wide: register the test's methods once.
void RegisterRemote() {
  // A local static is initialised once per process, so the lambda runs for the first test that
  // gets here and later calls do nothing.
  static const bool done = [] {
    MethodRegistry& m = MethodRegistry::Default();
    m.Register<Remote>("Remote", "OnPlay", &Remote::OnPlay);
    m.Register<Remote>("Remote", "OnMove", &Remote::OnMove);
    m.Register<Remote>("Remote", "Set", &Remote::Set);
    m.Register<Remote>("Remote", "Say", &Remote::Say);
    m.Register<Remote>("Remote", "Toggle", &Remote::Toggle);
    m.Register<Remote>("Remote", "Pick", &Remote::Pick);
    m.Register<Remote>("Remote", "Count", &Remote::Count);
    return true;
  }();
  (void)done;
}

struct Bindings : ::testing::Test {
  void SetUp() override { RegisterRemote(); }
  // Members are initialised in the order they are declared: the world has to exist before the
  // object, and the object before its component.
  World world;
  SceneObject* object = world.CreateObject("Menu");
  Remote* remote = object->AddComponent<Remote>();
};

}  // namespace

TEST_F(Bindings, EachArgumentKindReachesItsMethod) {
  SceneObject* item = world.CreateObject("Item");
  struct Case {
    const char* method;
    BindingArgument argument;
    const char* call;
  };
  // An empty {} means no argument at all, which differs from an object argument that is null. The
  // cast on nullptr picks the object kind, so Pick is called and records "pick null".
  const Case cases[] = {
      {"OnPlay", {}, "play"},
      {"OnMove", -1, "move -1"},
      {"Set", 0.5f, "set 0.500000"},
      {"Say", std::string("hello"), "say hello"},
      {"Toggle", true, "toggle on"},
      {"Pick", item, "pick Item"},
      {"Pick", static_cast<SceneObject*>(nullptr), "pick null"},
      {"Count", {}, "count"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // Emptied for each case, so the comparison below sees this call alone and would also notice a
    // method that ran twice.
    remote->calls.clear();
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_TRUE((Binding{remote, c.method, c.argument}.Invoke()));
    EXPECT_EQ(remote->calls, std::vector<std::string>{c.call});
  }
}

TEST_F(Bindings, RefusedCallsLogAnErrorAndCallNothing) {
  Dummy* dummy = object->AddComponent<Dummy>();
  struct Case {
    const char* what;
    Binding binding;
    const char* error;
  };
  // Kinds must match exactly: an int is not widened for a float method, nor a float cut down for
  // an int one. The Dummy sits on the same object as the Remote, yet a call aimed at it is not
  // passed on to its neighbour. Each error text is only a part of the logged line.
  const Case cases[] = {
      {"int method given a float", {remote, "OnMove", 1.0f}, "Remote.OnMove takes an int, but the binding gives a float"},
      {"float method given an int", {remote, "Set", 1}, "Remote.Set takes a float, but the binding gives an int"},
      {"string method given nothing", {remote, "Say", {}}, "takes a string, but the binding gives no argument"},
      {"object method given a string", {remote, "Pick", std::string("Item")}, "takes an object, but the binding gives a string"},
      {"method without argument given a bool", {remote, "OnPlay", true}, "takes no argument, but the binding gives a bool"},
      {"unknown method", {remote, "Explode", {}}, "has no bindable method 'Explode'"},
      {"method of another type", {dummy, "OnPlay", {}}, "has no bindable method 'OnPlay'"},
      {"no target", {nullptr, "OnPlay", {}}, "no target for method 'OnPlay'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so the count of one error below belongs to this call only.
    LogCapture log;
    EXPECT_FALSE(c.binding.Invoke());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_TRUE(remote->calls.empty());
  }
}

TEST_F(Bindings, ADestroyedTargetIsNotCalled) {
  // The test still reads remote after this line, so it relies on a destroyed component staying in
  // memory for now. Do not put an EndFrame in between.
  object->Destroy();
  LogCapture log;
  EXPECT_FALSE((Binding{remote, "OnPlay", {}}.Invoke()));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is destroyed"));
  EXPECT_TRUE(remote->calls.empty());
}

TEST_F(Bindings, MethodsOfABaseTypeServeDerivedTypes) {
  FancyRemote* fancy = object->AddComponent<FancyRemote>();
  // Gives the component a type name that the method registry has no entry for. OnMove can then be
  // found only because a FancyRemote is a Remote in C++ as well.
  fancy->SetTypeName("FancyRemote");
  EXPECT_TRUE((Binding{fancy, "OnMove", 2}.Invoke()));
  EXPECT_EQ(fancy->calls, std::vector<std::string>{"move 2"});
}

TEST(MethodRegistry, ASecondRegistrationOfAMethodKeepsTheFirst) {
  // A registry of its own, so that "Go" does not stay behind in the process-wide one.
  MethodRegistry methods;
  World world;
  Remote* remote = world.CreateObject("o")->AddComponent<Remote>();
  remote->SetTypeName("Remote");
  // The bindable name is free to differ from the C++ name: "Go" leads to OnPlay.
  EXPECT_TRUE(methods.Register<Remote>("Remote", "Go", &Remote::OnPlay));
  LogCapture log;
  EXPECT_FALSE(methods.Register<Remote>("Remote", "Go", &Remote::Other));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Remote.Go is already registered"));

  // The record "play" rather than "other" proves that the refused registration did not replace the
  // first.
  EXPECT_TRUE(methods.Invoke(remote, "Go", {}));
  EXPECT_EQ(remote->calls, std::vector<std::string>{"play"});
  ASSERT_NE(methods.Find("Remote", "Go"), nullptr);
  EXPECT_EQ(methods.Find("Remote", "Go")->kind, ArgumentKind::None);
  EXPECT_EQ(methods.Find("Remote", "OnPlay"), nullptr);  // registered on the default registry only
}

TEST_F(Bindings, DocumentBindingsResolveTargetsAndObjectArgumentsAndCallInOrder) {
  ComponentRegistry registry;
  registry.Register<Clicker>("Clicker");
  registry.Register<Remote>("Remote");
  registry.Register<Dummy>("Dummy");
  // "Menu:Remote" names the component type, while a plain "Menu" leaves it to the loader to find
  // the component that has the method. The key beside the method name sets the argument's kind, so
  // the whole number in "float": 1 still arrives as a float and is recorded as "set 1.000000".
  SceneObject* root = DocumentLoader(world, registry).InstantiateText(R"({
    "name": "Root",
    "components": [{"type": "Clicker",
      "m_onClick": [
        {"target": "Menu:Remote", "method": "OnMove", "int": -1},
        {"target": "Menu", "method": "Pick", "object": "Menu/Item"},
        {"target": "Menu", "method": "Say", "string": "hi"},
        {"target": "Menu", "method": "Set", "float": 1},
        {"target": "Menu", "method": "Toggle", "bool": false},
        {"target": "Menu", "method": "OnPlay"}
      ],
      "m_onHold": {"target": "Menu", "method": "Pick", "object": null}}],
    "children": [{"name": "Menu", "components": [{"type": "Dummy"}, {"type": "Remote"}], "children": [{"name": "Item"}]}]
  })", "buttons.json");
  ASSERT_NE(root, nullptr);
  auto* clicker = root->GetComponent<Clicker>();
  auto* menuRemote = root->Find("Menu")->GetComponent<Remote>();
  ASSERT_EQ(clicker->m_onClick.size(), 6u);
  // The fixture's world already has a "Menu" with a Remote of its own, so this also shows that
  // targets are looked up inside the loaded document.
  for (const Binding& b : clicker->m_onClick) EXPECT_EQ(b.m_target, menuRemote);  // a plain path skips Dummy

  // Calls the six bindings in document order. The hold binding follows separately and adds "pick
  // null" at the end.
  InvokeAll(clicker->m_onClick);
  clicker->m_onHold.Invoke();
  EXPECT_EQ(menuRemote->calls, (std::vector<std::string>{"move -1", "pick Item", "say hi", "set 1.000000",
                                                        "toggle off", "play", "pick null"}));
}

TEST_F(Bindings, BadBindingsInDocumentsAreReportedWithTheirFieldPath) {
  ComponentRegistry registry;
  registry.Register<Clicker>("Clicker");
  registry.Register<Remote>("Remote");
  struct Case {
    const char* binding;
    const char* error;
  };
  // Each mistake is reported while loading, before anything is invoked. This includes an unknown
  // method: with "Nope", no component at Menu fits the binding. The last case is a plain JSON
  // string where an object belongs.
  const Case cases[] = {
      {R"({"method": "OnPlay"})", "field 'm_onHold': binding 'OnPlay' has no \"target\""},
      {R"({"target": "Menu"})", "field 'm_onHold': a binding needs a \"method\" name"},
      {R"({"target": "Menu", "method": "OnMove", "int": 1, "float": 2})", "field 'm_onHold': a binding takes one argument, found 'int' and 'float'"},
      {R"({"target": "Menu", "method": "OnMove", "amount": 1})", "field 'm_onHold': unknown key 'amount' in a binding"},
      {R"({"target": "Menu", "method": "OnMove", "int": "one"})", "field 'm_onHold.int': expected an integer"},
      {R"({"target": "Menu", "method": "Nope"})", "field 'm_onHold': no component of the wanted type at 'Menu'"},
      {R"("Menu.OnPlay")", "field 'm_onHold': expected a binding"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binding);
    LogCapture log;
    // Puts the case in as the value of m_onHold, so the error path starts with that field. A bad
    // argument value adds its key to the path, as in 'm_onHold.int'.
    const std::string document = std::string(R"({"name": "Root", "components": [{"type": "Clicker", "m_onHold": )") +
                                 c.binding + R"(}], "children": [{"name": "Menu", "components": [{"type": "Remote"}]}]})";
    SceneObject* root = DocumentLoader(world, registry).InstantiateText(document, "buttons.json");
    // A bad binding costs only that field; the document's objects are still made.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("buttons.json: Root: component Clicker: ") + c.error))
        << (log.Lines().empty() ? "" : log.Lines()[0].text);
    // Clears away this case's objects before the next one builds a Root and a Menu again.
    root->Destroy();
    world.EndFrame();
  }
}

TEST_F(Bindings, WritesTheDocumentForm) {
  WriteContext ctx;
  SceneObject* item = object->CreateChild("Item");
  // Set before writing, since the expected targets end in this type name.
  remote->SetTypeName("Remote");
  EXPECT_EQ(FieldCodec<Binding>::Write(Binding{remote, "OnMove", -1}, ctx),
            Json::parse(R"({"target": "Menu:Remote", "method": "OnMove", "int": -1})"));
  // 0.1f widened to a double is 0.10000000149011612, so the writer must give the short form 0.1
  // for this comparison to hold.
  EXPECT_EQ(FieldCodec<Binding>::Write(Binding{remote, "Set", 0.1f}, ctx),
            Json::parse(R"({"target": "Menu:Remote", "method": "Set", "float": 0.1})"));
  EXPECT_EQ(FieldCodec<Binding>::Write(Binding{remote, "Pick", item}, ctx),
            Json::parse(R"({"target": "Menu:Remote", "method": "Pick", "object": "Menu/Item"})"));
  // A missing target is written as null instead of being left out, while a missing argument gets
  // no key at all.
  EXPECT_EQ(FieldCodec<Binding>::Write(Binding{nullptr, "OnPlay", {}}, ctx),
            Json::parse(R"({"target": null, "method": "OnPlay"})"));
}
