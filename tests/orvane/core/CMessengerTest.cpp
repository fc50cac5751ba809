// The messenger: delivery by exact message type, in set order with the freed-place rule, nested
// broadcasts, handlers that throw, and observers that are destroyed engine components.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "orvane/core/CMessenger.h"

using Orvane::Core::CMessenger;
using Orvane::Core::IObserver;

namespace {

struct PingEv {
  int value = 0;
};
struct PongEv {
  std::string text;
};
struct UnwantedEv {};
// Derives from PingEv, but is its own message type.
struct LoudPingEv : PingEv {};

using Log = std::vector<std::string>;

struct PingObserver : IObserver<PingEv> {
  PingObserver(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
  void ReceiveMessage(PingEv ev) override { m_log.push_back(m_name + " ping " + std::to_string(ev.value)); }
  std::string m_name;
  Log& m_log;
};

struct BothObserver : IObserver<PingEv>, IObserver<PongEv> {
  BothObserver(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
  void ReceiveMessage(PingEv ev) override { m_log.push_back(m_name + " ping " + std::to_string(ev.value)); }
  void ReceiveMessage(PongEv ev) override { m_log.push_back(m_name + " pong " + ev.text); }
  std::string m_name;
  Log& m_log;
};

TEST(CMessenger, EachObserverGetsOnlyTheTypesItImplements) {
  Log log;
  CMessenger messenger;
  PingObserver pingOnly("P", log);
  BothObserver both("B", log);
  messenger.AddObserver(&pingOnly);
  messenger.AddObserver(&both);

  messenger.BroadcastMessage(PingEv{7});
  messenger.BroadcastMessage(PongEv{"hi"});
  messenger.BroadcastMessage(UnwantedEv{});
  // Interest is per exact type: a derived message is not a PingEv to the messenger.
  messenger.BroadcastMessage(LoudPingEv{});

  EXPECT_EQ(log, (Log{"P ping 7", "B ping 7", "B pong hi"}));
}

TEST(CMessenger, RegistrationIsByIdentityAndIdempotent) {
  Log log;
  CMessenger messenger;
  PingObserver x("X", log);
  PingObserver stranger("S", log);
  messenger.AddObserver(&x);
  messenger.AddObserver(&x);
  messenger.AddObserver(nullptr);
  messenger.RemoveObserver(&stranger);  // never added: nothing happens
  EXPECT_EQ(messenger.Count(), 1u);

  messenger.BroadcastMessage(PingEv{1});
  EXPECT_EQ(log, (Log{"X ping 1"}));

  messenger.RemoveObserver(&x);
  messenger.RemoveObserver(&x);
  messenger.BroadcastMessage(PingEv{2});
  EXPECT_EQ(log, (Log{"X ping 1"}));
  EXPECT_FALSE(messenger.Contains(&x));
}

// Runs "+X" (add), "-X" (remove) and "clear" steps, broadcasting after every step so that the
// remembered per-type lists must follow each change; gives the order of the last broadcast.
std::string OrderAfter(const std::string& steps) {
  Log log;
  std::map<char, std::unique_ptr<PingObserver>> observers;
  for (char name : std::string("VWXYZ")) observers[name] = std::make_unique<PingObserver>(std::string(1, name), log);
  CMessenger messenger;
  std::istringstream in(steps);
  for (std::string step; in >> step;) {
    if (step == "clear") messenger.Clear();
    else if (step[0] == '+') messenger.AddObserver(observers.at(step[1]).get());
    else messenger.RemoveObserver(observers.at(step[1]).get());
    log.clear();
    messenger.BroadcastMessage(PingEv{});
  }
  std::string order;
  for (const std::string& line : log) order += line[0];
  return order;
}

TEST(CMessenger, DeliveryFollowsRegistrationWithFreedPlacesRefilled) {
  struct Case {
    const char* steps;
    const char* order;
  };
  const Case cases[] = {
      {"+X +Y +Z", "XYZ"},
      {"+X +Y +Z -Y +W", "XWZ"},
      {"+X +Y +Z -Z +W", "XYW"},
      // The most recently freed place is filled first.
      {"+X +Y +Z -X -Z +V +W", "WYV"},
      {"+X +Y +Z -Y +Y", "XYZ"},
      // Freed places are used before the set grows.
      {"+X +Y -X +W +Z", "WYZ"},
      // Once empty, places are handed out from the start again.
      {"+X +Y +Z -Y -X -Z +W +V", "WV"},
      {"+X +Y +Z -Y clear +Z +W", "ZW"},
      {"+X +Y +Z -Y -X +V -Z +W", "VW"},
  };
  for (const Case& c : cases) EXPECT_EQ(OrderAfter(c.steps), c.order) << c.steps;
}

// Re-broadcasts from inside its handler: a PongEv for every PingEv, and one more PingEv while the
// value is positive.
struct Relay : IObserver<PingEv> {
  Relay(CMessenger& messenger, Log& log) : m_messenger(messenger), m_log(log) {}
  void ReceiveMessage(PingEv ev) override {
    m_log.push_back("R ping " + std::to_string(ev.value));
    m_messenger.BroadcastMessage(PongEv{std::to_string(ev.value)});
    if (ev.value > 0) m_messenger.BroadcastMessage(PingEv{ev.value - 1});
  }
  CMessenger& m_messenger;
  Log& m_log;
};

TEST(CMessenger, NestedBroadcastsCompleteInsideTheOuterOne) {
  Log log;
  CMessenger messenger;
  Relay relay(messenger, log);
  BothObserver after("B", log);
  messenger.AddObserver(&relay);
  messenger.AddObserver(&after);

  messenger.BroadcastMessage(PingEv{1});

  EXPECT_EQ(log, (Log{"R ping 1", "B pong 1", "R ping 0", "B pong 0", "B ping 0", "B ping 1"}));
}

// Broadcasts a message type the messenger has never seen from inside a handler, many times over,
// so the messenger's per-type bookkeeping grows while an outer broadcast walks it.
template <int N>
struct Fresh {};
struct Fanout : IObserver<PingEv> {
  explicit Fanout(CMessenger& messenger) : m_messenger(messenger) {}
  void ReceiveMessage(PingEv) override { Send(std::make_integer_sequence<int, 40>{}); }
  template <int... I>
  void Send(std::integer_sequence<int, I...>) {
    (m_messenger.BroadcastMessage(Fresh<I>{}), ...);
  }
  CMessenger& m_messenger;
};

TEST(CMessenger, NewMessageTypesInsideAHandlerLeaveTheOuterBroadcastIntact) {
  Log log;
  CMessenger messenger;
  Fanout fanout(messenger);
  PingObserver x("X", log), y("Y", log);
  messenger.AddObserver(&x);
  messenger.AddObserver(&fanout);
  messenger.AddObserver(&y);

  messenger.BroadcastMessage(PingEv{3});

  EXPECT_EQ(log, (Log{"X ping 3", "Y ping 3"}));
}

struct Thrower : IObserver<PingEv> {
  void ReceiveMessage(PingEv ev) override {
    if (ev.value == 13) throw std::runtime_error("unlucky");
  }
};

TEST(CMessenger, AHandlerThatThrowsEndsThatBroadcastOnly) {
  Log log;
  CMessenger messenger;
  PingObserver x("X", log), y("Y", log);
  Thrower thrower;
  messenger.AddObserver(&x);
  messenger.AddObserver(&thrower);
  messenger.AddObserver(&y);

  EXPECT_THROW(messenger.BroadcastMessage(PingEv{13}), std::runtime_error);
  EXPECT_EQ(log, (Log{"X ping 13"}));

  // The messenger is not left mid-broadcast: later changes and broadcasts work as usual.
  log.clear();
  messenger.RemoveObserver(&x);
  PingObserver w("W", log);
  messenger.AddObserver(&w);
  messenger.BroadcastMessage(PingEv{1});
  EXPECT_EQ(log, (Log{"W ping 1", "Y ping 1"}));
}

// Removes another observer from inside its handler, which callers are told not to do; the
// messenger must still never call the removed one.
struct Remover : IObserver<PingEv> {
  Remover(CMessenger& messenger, IObserver<>* victim, Log& log) : m_messenger(messenger), m_victim(victim), m_log(log) {}
  void ReceiveMessage(PingEv) override {
    m_log.push_back("remove");
    m_messenger.RemoveObserver(m_victim);
  }
  CMessenger& m_messenger;
  IObserver<>* m_victim;
  Log& m_log;
};

TEST(CMessenger, AnObserverRemovedMidBroadcastIsNotCalled) {
  Log log;
  CMessenger messenger;
  auto victim = std::make_unique<PingObserver>("V", log);
  Remover remover(messenger, victim.get(), log);
  PingObserver z("Z", log);
  messenger.AddObserver(&remover);
  messenger.AddObserver(victim.get());
  messenger.AddObserver(&z);

  messenger.BroadcastMessage(PingEv{});

  EXPECT_EQ(log, (Log{"remove", "Z ping 0"}));
  victim.reset();  // removed, so freeing it is fine
  log.clear();
  messenger.BroadcastMessage(PingEv{});
  EXPECT_EQ(log, (Log{"remove", "Z ping 0"}));
}

// An engine component that observes; with `m_removeOnDestroy` it follows the owner's contract.
struct ObserverComponent : Engine::Component, IObserver<PingEv> {
  void ReceiveMessage(PingEv ev) override { m_log->push_back(m_name + " ping " + std::to_string(ev.value)); }
  void OnDestroyed() override {
    if (m_removeOnDestroy) m_messenger->RemoveObserver(this);
  }
  std::string m_name;
  Log* m_log = nullptr;
  CMessenger* m_messenger = nullptr;
  bool m_removeOnDestroy = false;
};

TEST(CMessenger, DestroyedComponentsAreNeverCalled) {
  Log log;
  CMessenger messenger;
  Engine::World world;
  auto make = [&](const std::string& name, bool removeOnDestroy) {
    auto* c = world.CreateObject(name)->AddComponent<ObserverComponent>();
    c->m_name = name;
    c->m_log = &log;
    c->m_messenger = &messenger;
    c->m_removeOnDestroy = removeOnDestroy;
    messenger.AddObserver(c);
    return c;
  };
  ObserverComponent* polite = make("Polite", true);
  ObserverComponent* forgetful = make("Forgetful", false);
  ObserverComponent* survivor = make("Survivor", false);

  polite->GetSceneObject()->Destroy();
  forgetful->GetSceneObject()->Destroy();
  world.EndFrame();

  messenger.BroadcastMessage(PingEv{5});
  EXPECT_EQ(log, (Log{"Survivor ping 5"}));
  // The forgetful one keeps its place until removed; the polite one freed its own.
  EXPECT_EQ(messenger.Count(), 2u);

  // A new component may now live at a freed address; it registers afresh either way.
  ObserverComponent* newcomer = make("Newcomer", false);
  log.clear();
  messenger.BroadcastMessage(PingEv{6});
  EXPECT_EQ(log, (Log{"Newcomer ping 6", "Survivor ping 6"}));
  (void)survivor;
  (void)newcomer;
}

}  // namespace
