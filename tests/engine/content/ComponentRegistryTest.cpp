// The component registry: factories that name what they make, look-ups by name and by type, the
// rectangle every registry knows, and refusing a second registration.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInputField.h"
#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

// Registers small component types in a ComponentRegistry and checks that look-ups by name, by C++
// type and from a live component lead to the same entry. Each test has a registry of its own, so a
// name taken in one cannot clash with another. Create makes a component from its name and sets
// that name on it, while the entry's field functions read and write it as JSON. The types below
// cover described fields, a derived class, no fields at all, and a Component base that is not the
// first.
struct Lamp : Component {
  int m_power = 3;
  std::string m_name = "lamp";
  template <class F>
  static void Describe(F& f) {
    f.Field("m_power", &Lamp::m_power);
    f.Field("m_name", &Lamp::m_name);
  }
};
// Inherits Lamp's Describe but is not registered itself, so by its base alone it could be mistaken
// for a Lamp.
struct BrightLamp : Lamp {};
struct Marker : Component {};  // no authored fields

// The component part sits after another base, so its address differs from the whole object's.
struct Payload {
  virtual ~Payload() = default;
  // Values other than zero, so a write to the wrong address would show.
  double m_padding[4] = {1, 2, 3, 4};
};
// Getting from a Component& back to the Mixed takes a cast that adjusts the address.
// Reinterpreting the pointer would put m_value in the wrong place.
struct Mixed : Payload, Component {
  int m_value = 0;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_value", &Mixed::m_value);
  }
};

}  // namespace

TEST(ComponentRegistry, CreatesByNameWithTheTypeNameSetAndFindsTheEntryBack) {
  ComponentRegistry registry;
  ASSERT_TRUE(registry.Register<Lamp>("Lamp"));
  ASSERT_TRUE(registry.Register<Marker>("Marker"));

  std::unique_ptr<Component> made = registry.Create("Lamp");
  ASSERT_NE(dynamic_cast<Lamp*>(made.get()), nullptr);
  EXPECT_EQ(made->GetTypeName(), "Lamp");
  // Compares pointers: the registry hands out the one entry it holds, not an equal copy.
  EXPECT_EQ(registry.TypeOf(*made), registry.Find("Lamp"));
  EXPECT_EQ(registry.Find<Lamp>(), registry.Find("Lamp"));

  const TypeInfo* lamp = registry.Find("Lamp");
  ASSERT_EQ(lamp->fields->size(), 2u);
  // Fields are listed in the order in which Describe names them.
  EXPECT_EQ((*lamp->fields)[0].name, "m_power");
  // A type without Describe has an empty list, not a null one, so callers can read it without a
  // check.
  EXPECT_TRUE(registry.Find("Marker")->fields->empty());

  EXPECT_EQ(registry.Create("Nothing"), nullptr);
  EXPECT_EQ(registry.Find("Nothing"), nullptr);
}

TEST(ComponentRegistry, TypeOfIsTheExactTypeWhileIsInstanceAcceptsDerivedTypes) {
  ComponentRegistry registry;
  registry.Register<Lamp>("Lamp");
  BrightLamp bright;
  EXPECT_EQ(registry.TypeOf(bright), nullptr);  // copying it as a Lamp would lose what it adds
  EXPECT_TRUE(registry.Find("Lamp")->isInstance(bright));
  Marker marker;
  EXPECT_FALSE(registry.Find("Lamp")->isInstance(marker));
}

TEST(ComponentRegistry, ASecondRegistrationIsRefusedAndTheFirstKept) {
  ComponentRegistry registry;
  // Spans the whole test, so the count adds up: one error for each of the two refusals, and still
  // 2 after the harmless repeat.
  LogCapture log;
  registry.Register<Lamp>("Light");
  EXPECT_FALSE(registry.Register<Marker>("Light"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Light' is already registered"));
  EXPECT_NE(dynamic_cast<Lamp*>(registry.Create("Light").get()), nullptr);

  // A type may have only one name, since TypeOf leads from a type back to a single entry. The
  // refused name is not entered either.
  EXPECT_FALSE(registry.Register<Lamp>("OtherLight"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "already registered as 'Light'"));
  EXPECT_EQ(registry.Find("OtherLight"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  // The same type under the same name again is no conflict.
  EXPECT_TRUE(registry.Register<Lamp>("Light"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(ComponentRegistry, EveryRegistryKnowsTheRectangleButNeverMakesOne) {
  ComponentRegistry registry;
  const TypeInfo* rect = registry.Find("RectTransform");
  ASSERT_NE(rect, nullptr);
  // The entry has no factory, which is why Create gives null although Find succeeds.
  EXPECT_FALSE(rect->create);
  EXPECT_EQ(registry.Create("RectTransform"), nullptr);

  RectTransform r;
  EXPECT_EQ(registry.TypeOf(r), rect);
  ReadContext ctx;
  // The document key is "size", while the member it fills is m_sizeDelta.
  ASSERT_TRUE(rect->ReadFields(r, Json::parse(R"({"size": [5, 6]})"), ctx, true));
  EXPECT_EQ(r.m_sizeDelta, Vec2(5, 6));
}

TEST(ComponentRegistry, FieldsAreReadAndWrittenOnTheWholeObjectNotItsComponentPart) {
  ComponentRegistry registry;
  registry.Register<Mixed>("Mixed");
  std::unique_ptr<Component> made = registry.Create("Mixed");
  // The caller holds only the Component part; the entry's functions must find the whole Mixed from
  // it.
  const TypeInfo* info = registry.TypeOf(*made);
  ReadContext ctx;
  ASSERT_TRUE(info->ReadFields(*made, Json::parse(R"({"m_value": 42})"), ctx, true));

  auto* mixed = dynamic_cast<Mixed*>(made.get());
  EXPECT_EQ(mixed->m_value, 42);
  EXPECT_EQ(mixed->m_padding[0], 1.0);  // nothing written over the other base
  WriteContext out;
  // Writing starts from the Component part too and must give back the value read above.
  EXPECT_EQ(info->WriteFields(*made, out), Json::parse(R"({"m_value": 42})"));
}

TEST(ComponentRegistry, BuiltinTypesAreRegisteredUnderTheirDocumentNames) {
  ComponentRegistry registry;
  RegisterBuiltinComponents(registry);
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. Each row needs its
    // own, as the type in a dynamic_cast is fixed when compiling.
    bool (*isRightType)(Component*);
  };
  const Case cases[] = {
      {"Canvas", [](Component* c) { return dynamic_cast<Canvas*>(c) != nullptr; }},
      {"CanvasGroup", [](Component* c) { return dynamic_cast<CanvasGroup*>(c) != nullptr; }},
      {"Picture", [](Component* c) { return dynamic_cast<Picture*>(c) != nullptr; }},
      {"Label", [](Component* c) { return dynamic_cast<Label*>(c) != nullptr; }},
      {"Button", [](Component* c) { return dynamic_cast<Button*>(c) != nullptr; }},
      {"Slider", [](Component* c) { return dynamic_cast<Slider*>(c) != nullptr; }},
      {"TextInputField", [](Component* c) { return dynamic_cast<TextInputField*>(c) != nullptr; }},
      {"GridLayout", [](Component* c) { return dynamic_cast<GridLayout*>(c) != nullptr; }},
      {"ScaleToFit", [](Component* c) { return dynamic_cast<ScaleToFit*>(c) != nullptr; }},
      {"AudioSource", [](Component* c) { return dynamic_cast<AudioSource*>(c) != nullptr; }},
      {"EventTrigger", [](Component* c) { return dynamic_cast<EventTrigger*>(c) != nullptr; }},
      {"Animator", [](Component* c) { return dynamic_cast<Animator*>(c) != nullptr; }},
  };
  for (const Case& c : cases) {
    auto made = registry.Create(c.name);
    // Fatal, because the next lines use the component and would follow a null pointer.
    ASSERT_NE(made, nullptr) << c.name;
    EXPECT_TRUE(c.isRightType(made.get())) << c.name;
    EXPECT_EQ(made->GetTypeName(), c.name);
  }
  // 12 rows and the rectangle make 13 names. A new built-in type therefore fails here until it
  // gets a row in the table.
  EXPECT_EQ(registry.Names().size(), std::size(cases) + 1);  // and the rectangle
}
