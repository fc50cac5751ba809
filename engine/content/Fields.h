// One description of a type's fields serves authored documents (templates, engine scenes) and save
// records alike. A type describes itself once:
//
//   template <class F> static void Describe(F& f) {
//     f.Field("m_id", &MyType::m_id);
//     f.Field("m_steps", &MyType::m_steps);
//   }
//
// A derived type calls its base's Describe first. Reading fills only the keys present, so values set
// at construction stay for every key a document leaves out; unknown keys are ignored by records and
// reported by documents. Writing gives keys in declaration order.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

using Json = nlohmann::ordered_json;

class SceneObject;

// What a reading needs besides the JSON: where to report problems, and how to resolve references.
// Save records use the base (references are refused); documents use a context that resolves object
// and component paths once the whole document is built, and loads assets by path.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // Reports a problem with the value at the current field path.
  virtual void Problem(const std::string& message);
  // Resolves the object at `path` after the document is built, then calls assign (with null when
  // nothing is there, after reporting it).
  virtual void ResolveObject(const std::string& path, std::function<void(SceneObject*)> assign);
  // Resolves "path:Type" (or "path" for the component that `pick` chooses on the object) the same
  // way. assign returns false when the component found is not of the field's type.
  virtual void ResolveComponent(const std::string& ref, std::function<Component*(SceneObject*)> pick,
                                std::function<bool(Component*)> assign);
  // Loads an asset of the given type by path; null (after reporting) when it cannot be had.
  virtual std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path);

  // The dotted path of the field being read, for messages ("m_steps[2].m_pos").
  const std::string& FieldPath() const { return m_fieldPath; }
  void PushField(const std::string& name);
  void PushIndex(size_t index);
  void PopField();

  std::vector<std::string>& Problems() { return m_problems; }

 private:
  std::string m_fieldPath;
  std::vector<size_t> m_pathLengths;
  std::vector<std::string> m_problems;
};

// How objects and components are named when written (save records refuse them).
class WriteContext {
 public:
  virtual ~WriteContext() = default;
  virtual Json WriteObject(const SceneObject* object);
  virtual Json WriteComponent(const Component* component);
  // The shared pointer itself, so that a copy (see Clone) can hold the very same asset.
  virtual Json WriteAsset(std::type_index type, const std::shared_ptr<const void>& asset);
};

// An asset type that documents can refer to by path declares `static constexpr bool kIsAsset = true`
// and its path is kept by the loader.
template <class T>
concept AssetType = requires { T::kIsAsset; };

template <class T, class = void>
struct FieldCodec;  // Read(const Json&, T&, ReadContext&) -> bool; Write(const T&, WriteContext&) -> Json

// One described field, type-erased.
struct FieldInfo {
  std::string name;
  std::function<bool(void* owner, const Json& value, ReadContext& ctx)> read;
  std::function<Json(const void* owner, WriteContext& ctx)> write;
};

template <class T>
class FieldList {
 public:
  template <class M, class C>
  FieldList& Field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the described type or a base");
    FieldInfo info;
    info.name = name;
    info.read = [member](void* owner, const Json& value, ReadContext& ctx) {
      return FieldCodec<M>::Read(value, static_cast<T*>(owner)->*member, ctx);
    };
    info.write = [member](const void* owner, WriteContext& ctx) {
      return FieldCodec<M>::Write(static_cast<const T*>(owner)->*member, ctx);
    };
    m_fields.push_back(std::move(info));
    return *this;
  }
  // A field read and written through functions, for a value that needs more than its codec:
  // read(T&, const Json&, ReadContext&) -> bool and write(const T&, WriteContext&) -> Json.
  template <class Read, class Write>
  FieldList& Custom(const char* name, Read read, Write write) {
    FieldInfo info;
    info.name = name;
    info.read = [read](void* owner, const Json& value, ReadContext& ctx) {
      return read(*static_cast<T*>(owner), value, ctx);
    };
    info.write = [write](const void* owner, WriteContext& ctx) { return write(*static_cast<const T*>(owner), ctx); };
    m_fields.push_back(std::move(info));
    return *this;
  }
  const std::vector<FieldInfo>& Items() const { return m_fields; }

 private:
  std::vector<FieldInfo> m_fields;
};

template <class T>
concept Described = requires(FieldList<T>& f) { T::Describe(f); };

template <Described T>
const std::vector<FieldInfo>& FieldsOf() {
  static const std::vector<FieldInfo> fields = [] {
    FieldList<T> list;
    T::Describe(list);
    return list.Items();
  }();
  return fields;
}

// Reads the keys of `object` present in `fields` into `owner`. Unknown keys are reported when
// `reportUnknown` is set. Returns false if any value had to be refused.
bool ReadFields(const std::vector<FieldInfo>& fields, void* owner, const Json& object, ReadContext& ctx,
                bool reportUnknown);
Json WriteFields(const std::vector<FieldInfo>& fields, const void* owner, WriteContext& ctx);

template <Described T>
bool ReadRecord(const Json& object, T& record, ReadContext& ctx, bool reportUnknown = false) {
  return ReadFields(FieldsOf<T>(), &record, object, ctx, reportUnknown);
}
template <Described T>
Json WriteRecord(const T& record) {
  WriteContext ctx;
  return WriteFields(FieldsOf<T>(), &record, ctx);
}

// The JSON kind names used in messages ("a number", "a string", ...).
const char* JsonKindName(const Json& value);
// A float as the JSON number whose shortest decimal form reads back as the same float (0.1f is
// written 0.1, not 0.10000000149011612; 1.0f is written 1.0).
Json FloatToJson(float value);

// ---------------------------------------------------------------------------------------------
// Codecs

template <>
struct FieldCodec<bool> {
  static bool Read(const Json& j, bool& v, ReadContext& ctx);
  static Json Write(const bool& v, WriteContext&) { return v; }
};
template <>
struct FieldCodec<int> {
  static bool Read(const Json& j, int& v, ReadContext& ctx);
  static Json Write(const int& v, WriteContext&) { return v; }
};
template <>
struct FieldCodec<int64_t> {
  static bool Read(const Json& j, int64_t& v, ReadContext& ctx);
  static Json Write(const int64_t& v, WriteContext&) { return v; }
};
template <>
struct FieldCodec<float> {
  static bool Read(const Json& j, float& v, ReadContext& ctx);
  static Json Write(const float& v, WriteContext&) { return FloatToJson(v); }
};
template <>
struct FieldCodec<double> {
  static bool Read(const Json& j, double& v, ReadContext& ctx);
  static Json Write(const double& v, WriteContext&) { return v; }
};
template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& j, std::string& v, ReadContext& ctx);
  static Json Write(const std::string& v, WriteContext&) { return v; }
};
// [x, y] or {"x": .., "y": ..}
template <>
struct FieldCodec<Vec2> {
  static bool Read(const Json& j, Vec2& v, ReadContext& ctx);
  static Json Write(const Vec2& v, WriteContext&);
};
// [r, g, b] or [r, g, b, a] (0..1), or "#rrggbb" / "#rrggbbaa"
template <>
struct FieldCodec<Color> {
  static bool Read(const Json& j, Color& v, ReadContext& ctx);
  static Json Write(const Color& v, WriteContext&);
};

// Enums are stored as integers.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const Json& j, E& v, ReadContext& ctx) {
    int raw = static_cast<int>(v);
    if (!FieldCodec<int>::Read(j, raw, ctx)) return false;
    v = static_cast<E>(raw);
    return true;
  }
  static Json Write(const E& v, WriteContext&) { return static_cast<int>(v); }
};

// Nested records are objects.
template <Described R>
struct FieldCodec<R> {
  static bool Read(const Json& j, R& v, ReadContext& ctx) {
    if (!j.is_object()) {
      ctx.Problem(std::string("expected an object, found ") + JsonKindName(j));
      return false;
    }
    return ReadFields(FieldsOf<R>(), &v, j, ctx, false);
  }
  static Json Write(const R& v, WriteContext& ctx) { return WriteFields(FieldsOf<R>(), &v, ctx); }
};

// Lists are arrays. A bad element is reported and keeps its default value. Elements are read in
// place, so references inside them can be assigned later through pointers into the list (moving a
// vector keeps its buffer; nothing resizes it before the document is complete).
template <class V>
struct FieldCodec<std::vector<V>> {
  static bool Read(const Json& j, std::vector<V>& v, ReadContext& ctx) {
    if (!j.is_array()) {
      ctx.Problem(std::string("expected an array, found ") + JsonKindName(j));
      return false;
    }
    std::vector<V> out(j.size());
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.PushIndex(i);
      if constexpr (std::is_same_v<V, bool>) {
        bool element = false;
        ok = FieldCodec<bool>::Read(j[i], element, ctx) && ok;
        out[i] = element;
      } else {
        ok = FieldCodec<V>::Read(j[i], out[i], ctx) && ok;
      }
      ctx.PopField();
    }
    v = std::move(out);
    return ok;
  }
  static Json Write(const std::vector<V>& v, WriteContext& ctx) {
    Json out = Json::array();
    for (const auto& e : v) {
      if constexpr (std::is_same_v<V, bool>) out.push_back(static_cast<bool>(e));
      else out.push_back(FieldCodec<V>::Write(e, ctx));
    }
    return out;
  }
};

// A list that may be absent: null reads as none.
template <class V>
struct FieldCodec<std::optional<V>> {
  static bool Read(const Json& j, std::optional<V>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    V inner{};
    if (!FieldCodec<V>::Read(j, inner, ctx)) return false;
    v = std::move(inner);
    return true;
  }
  static Json Write(const std::optional<V>& v, WriteContext& ctx) {
    return v ? FieldCodec<V>::Write(*v, ctx) : Json(nullptr);
  }
};

// References to scene objects: a path from the document's root ("" is the root itself).
template <>
struct FieldCodec<SceneObject*> {
  static bool Read(const Json& j, SceneObject*& v, ReadContext& ctx);
  static Json Write(SceneObject* const& v, WriteContext& ctx) { return ctx.WriteObject(v); }
};

// References to components: "path:Type", or "path" for the first component of the field's type.
template <class C>
struct FieldCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static bool Read(const Json& j, C*& v, ReadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return true;
    }
    if (!j.is_string()) {
      ctx.Problem(std::string("expected a component reference, found ") + JsonKindName(j));
      return false;
    }
    C** slot = &v;
    ctx.ResolveComponent(
        j.get<std::string>(), [](SceneObject* o) -> Component* { return FirstOf<C>(o); },
        [slot](Component* c) {
          *slot = dynamic_cast<C*>(c);
          return c == nullptr || *slot != nullptr;
        });
    return true;
  }
  static Json Write(C* const& v, WriteContext& ctx) { return ctx.WriteComponent(v); }

 private:
  template <class T>
  static Component* FirstOf(SceneObject* o);
};

// Assets by path, shared with the resource cache.
template <AssetType A>
struct FieldCodec<std::shared_ptr<A>> {
  static bool Read(const Json& j, std::shared_ptr<A>& v, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      v.reset();
      return true;
    }
    if (!j.is_string()) {
      ctx.Problem(std::string("expected an asset path, found ") + JsonKindName(j));
      return false;
    }
    v = std::static_pointer_cast<A>(ctx.LoadAsset(std::type_index(typeid(A)), j.get<std::string>()));
    return v != nullptr;
  }
  static Json Write(const std::shared_ptr<A>& v, WriteContext& ctx) {
    return ctx.WriteAsset(std::type_index(typeid(A)), std::shared_ptr<const void>(v));
  }
};

}  // namespace Engine

#include "engine/content/FieldsImpl.h"
