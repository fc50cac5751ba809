// Authored calls: reading and writing their document form, and calling them through the default
// method registry.
#include "engine/content/Binding.h"

#include <array>

#include "engine/content/MethodRegistry.h"
#include "engine/core/SceneObject.h"

namespace Engine {

// Uses the default registry, the same one that Read searches for a plain path target, so a method
// must be registered there to be found by either.
bool Binding::Invoke() const { return MethodRegistry::Default().Invoke(m_target, m_method, m_argument); }

void InvokeAll(const std::vector<Binding>& bindings) {
  // A call may change the list's owner; copy so that every authored call still runs once.
  const std::vector<Binding> calls = bindings;
  // The result is dropped, so a binding that could not be called does not stop the ones after it.
  for (const Binding& b : calls) b.Invoke();
}

namespace {

// The keys that may carry the argument. ReadArgument has a branch for each, with "object" as its
// final else, so a new key needs a branch there and another in Write.
constexpr std::array<const char*, 5> kArgumentKeys = {"int", "float", "string", "bool", "object"};

// The key, not the JSON value, picks the type held by the variant: "int": -1 stores the int -1.
// When the codec fails the argument stays as it was, except that a failed "object" leaves a null
// object pointer.
bool ReadArgument(const std::string& key, const Json& value, BindingArgument& argument, ReadContext& ctx) {
  // The key is part of the field path while the codec runs. No branch returns early, so the
  // PopField below always matches.
  ctx.PushField(key);
  bool ok = true;
  if (key == "int") {
    int v = 0;
    ok = FieldCodec<int>::Read(value, v, ctx);
    if (ok) argument = v;
  } else if (key == "float") {
    float v = 0;
    ok = FieldCodec<float>::Read(value, v, ctx);
    if (ok) argument = v;
  } else if (key == "string") {
    std::string v;
    ok = FieldCodec<std::string>::Read(value, v, ctx);
    if (ok) argument = std::move(v);
  } else if (key == "bool") {
    bool v = false;
    ok = FieldCodec<bool>::Read(value, v, ctx);
    if (ok) argument = v;
  } else {
    // The object is resolved later, into the argument itself: it must be in place first.
    argument = static_cast<SceneObject*>(nullptr);
    ok = FieldCodec<SceneObject*>::Read(value, std::get<SceneObject*>(argument), ctx);
  }
  ctx.PopField();
  return ok;
}

}  // namespace

// A wrong shape or a missing method name returns at once with v untouched. Problems with the other
// keys are only noted in ok, so that one read can report several of them; by then v has been
// partly filled, even if the result is false.
bool FieldCodec<Binding>::Read(const Json& j, Binding& v, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Problem(std::string("expected a binding {\"target\": ..., \"method\": ...}, found ") + JsonKindName(j));
    return false;
  }
  auto method = j.find("method");
  if (method == j.end() || !method->is_string() || method->get<std::string>().empty()) {
    ctx.Problem("a binding needs a \"method\" name");
    return false;
  }
  bool ok = true;
  // Clears what an earlier read left behind, so a document with no argument key gives an empty
  // argument.
  v = Binding{};
  v.m_method = method->get<std::string>();

  std::string argumentKey;
  // With both "int" and "bool" present, the first one met is kept, the second is reported and the
  // read fails.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "target" || key == "method") continue;
    bool isArgument = false;
    for (const char* k : kArgumentKeys) isArgument = isArgument || key == k;
    if (!isArgument) {
      ctx.Problem("unknown key '" + key + "' in a binding");
      ok = false;
    } else if (!argumentKey.empty()) {
      ctx.Problem("a binding takes one argument, found '" + argumentKey + "' and '" + key + "'");
      ok = false;
    } else {
      argumentKey = key;
      // ReadArgument stands before the && so that it still runs after an earlier key has failed.
      ok = ReadArgument(key, it.value(), v.m_argument, ctx) && ok;
    }
  }

  auto target = j.find("target");
  if (target == j.end() || target->is_null()) {
    ctx.Problem("binding '" + v.m_method + "' has no \"target\"");
    return false;
  }
  if (!target->is_string()) {
    ctx.Problem(std::string("expected a component reference as the target, found ") + JsonKindName(*target));
    return false;
  }
  // A plain object path picks the first component there that has the method.
  Binding* slot = &v;
  const std::string name = v.m_method;
  // The lambdas may run after Read has returned. The name is therefore captured by value, and the
  // binding must stay at the same address until its target is resolved, because slot points at it.
  ctx.ResolveComponent(
      target->get<std::string>(),
      [name](SceneObject* o) -> Component* {
        if (!o) return nullptr;
        // Searches in component order, so when two components have the method the earlier one
        // becomes the target.
        for (const auto& c : o->Components())
          if (!c->IsDestroyed() && MethodRegistry::Default().FindFor(*c, name)) return c.get();
        return nullptr;
      },
      [slot](Component* c) {
        slot->m_target = c;
        return true;
      });
  return ok;
}

Json FieldCodec<Binding>::Write(const Binding& v, WriteContext& ctx) {
  Json out = Json::object();
  out["target"] = ctx.WriteComponent(v.m_target);
  out["method"] = v.m_method;
  // Mirrors ReadArgument, one key for each type. An empty argument matches no branch and adds no
  // key.
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, int>) out["int"] = a;
        else if constexpr (std::is_same_v<A, float>) out["float"] = FloatToJson(a);
        else if constexpr (std::is_same_v<A, std::string>) out["string"] = a;
        else if constexpr (std::is_same_v<A, bool>) out["bool"] = a;
        else if constexpr (std::is_same_v<A, SceneObject*>) out["object"] = ctx.WriteObject(a);
      },
      v.m_argument);
  return out;
}

}  // namespace Engine
