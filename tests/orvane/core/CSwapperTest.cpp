// Swapping the state of two units: the order in which they take it, and a unit with itself.
#include "orvane/core/CSwapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"

using Orvane::Core::CSwapper;
using Orvane::Core::ISwappable;

namespace {

// Records every write in a log shared by the units, so that the order shows.
struct Unit : ISwappable<Engine::Vec2> {
  Unit(std::string n, Engine::Vec2 d, std::vector<std::string>* l) : name(std::move(n)), data(d), log(l) {}
  Engine::Vec2 GetSwapData() const override { return data; }
  void SetSwapData(Engine::Vec2 d) override {
    log->push_back(name + " takes (" + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)) + ")");
    data = d;
  }
  std::string name;
  Engine::Vec2 data;
  std::vector<std::string>* log;
};

}  // namespace

TEST(CSwapper, ExchangesTheDataWithTheFirstUnitReactingFirst) {
  std::vector<std::string> log;
  Unit a("a", {1, 2}, &log), b("b", {3, 4}, &log);
  CSwapper<Engine::Vec2>::SetSwap(a, b);
  EXPECT_EQ(a.data, (Engine::Vec2{3, 4}));
  EXPECT_EQ(b.data, (Engine::Vec2{1, 2}));
  EXPECT_EQ(log, (std::vector<std::string>{"a takes (3,4)", "b takes (1,2)"}));
}

TEST(CSwapper, AUnitSwappedWithItselfIsNotTouched) {
  std::vector<std::string> log;
  Unit a("a", {1, 2}, &log);
  CSwapper<Engine::Vec2>::SetSwap(a, a);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(a.data, (Engine::Vec2{1, 2}));
}
