// The typed component list: duplicates refused or allowed, removal, and look-ups by class and by
// interface over raw and shared pointers.
#include "orvane/generic/CComponentable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Orvane::Generic::CComponentable;

namespace {

// Fills component lists with small part types and checks what is stored and what typed look-ups
// return. The types form a hierarchy with a second, unrelated interface, so a look-up can be tried
// on an exact class, a base class and a sideways interface. The virtual destructors make them
// polymorphic, which a run-time cast between IPart and IGlows requires.
struct IPart {
  virtual ~IPart() = default;
};
struct IGlows {
  virtual ~IGlows() = default;
};
struct Wheel : IPart {};
struct Lamp : IPart, IGlows {};
struct BigLamp : Lamp {};

}  // namespace

TEST(CComponentable, RefusesTheSameComponentTwiceUnlessDuplicatesAreAllowed) {
  Wheel wheel;
  Lamp lamp;

  CComponentable<IPart*> unique;
  EXPECT_TRUE(unique.AddComponent(&wheel));
  EXPECT_FALSE(unique.AddComponent(&wheel));
  EXPECT_TRUE(unique.AddComponent(&lamp));
  // The batch call applies the same refusal to each element, so the list keeps its two entries in
  // their first order.
  unique.AddComponents(std::vector<IPart*>{&lamp, &wheel});
  EXPECT_EQ(unique.Components, (std::vector<IPart*>{&wheel, &lamp}));

  CComponentable<IPart*> repeated(true);
  EXPECT_TRUE(repeated.AddComponent(&wheel));
  EXPECT_TRUE(repeated.AddComponent(&wheel));
  repeated.AddComponents({&lamp, &wheel});
  EXPECT_EQ(repeated.Components, (std::vector<IPart*>{&wheel, &wheel, &lamp, &wheel}));

  // Removal takes the first occurrence only.
  EXPECT_TRUE(repeated.RemoveComponent(&wheel));
  EXPECT_EQ(repeated.Components, (std::vector<IPart*>{&wheel, &lamp, &wheel}));
  Lamp stranger;
  // The list is matched by identity: stranger is a Lamp like the stored one, but another object.
  EXPECT_FALSE(repeated.RemoveComponent(&stranger));
}

TEST(CComponentable, TypedLookUpsFindClassesBasesAndInterfaces) {
  Wheel wheel;
  Lamp lamp;
  BigLamp big;
  CComponentable<IPart*> parts(true);
  // BigLamp is added twice on purpose, to separate what is stored from what a look-up reports.
  parts.AddComponents({&wheel, &big, &lamp, &big});

  EXPECT_EQ(parts.GetComponent<Lamp>(), &big);  // the first that is a Lamp, derived ones included
  EXPECT_EQ(parts.GetComponent<Wheel>(), &wheel);
  // The expected pointer is cast because the IGlows part of a BigLamp may lie at another address
  // than the object itself.
  EXPECT_EQ(parts.GetComponent<IGlows>(), static_cast<IGlows*>(&big));  // across to another interface
  EXPECT_EQ(parts.GetComponents<Lamp>(), (std::vector<Lamp*>{&big, &lamp}));  // each once, in order
  // Four entries are stored, but big is reported once, which leaves three.
  EXPECT_EQ(parts.GetComponents<IPart>().size(), 3u);

  CComponentable<IPart*> wheels;
  wheels.AddComponent(&wheel);
  EXPECT_EQ(wheels.GetComponent<Lamp>(), nullptr);
  EXPECT_TRUE(wheels.GetComponents<IGlows>().empty());
  EXPECT_EQ(CComponentable<IPart*>().GetComponent<Wheel>(), nullptr);
}

// Look-ups on a shared list still return plain pointers, which do not keep the component alive by
// themselves.
TEST(CComponentable, HoldsSharedComponentsToo) {
  auto wheel = std::make_shared<Wheel>();
  auto lamp = std::make_shared<Lamp>();
  CComponentable<std::shared_ptr<IPart>> parts;
  EXPECT_TRUE(parts.AddComponent(wheel));
  EXPECT_TRUE(parts.AddComponent(lamp));
  EXPECT_FALSE(parts.AddComponent(lamp));
  EXPECT_EQ(parts.GetComponent<Lamp>(), lamp.get());
  EXPECT_EQ(parts.GetComponents<IPart>().size(), 2u);
  EXPECT_TRUE(parts.RemoveComponent(wheel));
  EXPECT_EQ(parts.GetComponent<Wheel>(), nullptr);
}
