/*
 * Moves values between JSON and the described fields of C++ types. ReadFields walks a field list
 * and calls each entry's reader, which usually leads to a codec's Read; WriteFields goes the other
 * way through the writers. The context passed along holds the path of the current field, collects
 * the problems and decides what happens to references, which the base ReadContext refuses. Each
 * PushField or PushIndex needs a matching PopField, or later messages name the wrong place.
 */
#include "engine/content/Fields.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/SceneObject.h"

namespace Engine {

// The path is added at the time of the report, as in "field 'm_steps[2].m_pos': expected ...", so
// a problem must be raised before its field is popped.
void ReadContext::Problem(const std::string& message) {
  m_problems.push_back(m_fieldPath.empty() ? message : "field '" + m_fieldPath + "': " + message);
}

// The base calls assign at once with null, so the field loses its earlier value instead of keeping
// it.
void ReadContext::ResolveObject(const std::string& path, std::function<void(SceneObject*)> assign) {
  Problem("object references are not allowed here ('" + path + "')");
  assign(nullptr);
}

// The picker goes unused and assign's result is ignored, because there is no component whose type
// could be wrong.
void ReadContext::ResolveComponent(const std::string& ref, std::function<Component*(SceneObject*)>,
                                   std::function<bool(Component*)> assign) {
  Problem("component references are not allowed here ('" + ref + "')");
  assign(nullptr);
}

std::shared_ptr<void> ReadContext::LoadAsset(std::type_index, const std::string& path) {
  Problem("asset references are not allowed here ('" + path + "')");
  return nullptr;
}

// The old length is saved first so that PopField can cut back to it. Reading m_steps, then [2],
// then m_pos saves 0, 7 and 10 and gives "m_steps[2].m_pos"; the next pop cuts it to 10
// characters, "m_steps[2]".
void ReadContext::PushField(const std::string& name) {
  m_pathLengths.push_back(m_fieldPath.size());
  if (!m_fieldPath.empty()) m_fieldPath += '.';
  m_fieldPath += name;
}

void ReadContext::PushIndex(size_t index) {
  m_pathLengths.push_back(m_fieldPath.size());
  m_fieldPath += "[" + std::to_string(index) + "]";
}

void ReadContext::PopField() {
  // A pop without a push does nothing, since back() on an empty vector is undefined.
  if (m_pathLengths.empty()) return;
  m_fieldPath.resize(m_pathLengths.back());
  m_pathLengths.pop_back();
}

Json WriteContext::WriteObject(const SceneObject* object) { return object ? Json(object->GetPath()) : Json(nullptr); }

Json WriteContext::WriteComponent(const Component* component) {
  // A component that is attached to no object has no path to be named by, so it is written as null
  // like a missing one.
  if (!component || !component->GetSceneObject()) return nullptr;
  return component->GetSceneObject()->GetPath() + ":" + component->GetTypeName();
}

Json WriteContext::WriteAsset(std::type_index, const std::shared_ptr<const void>&) { return nullptr; }

// Fields are read in the order of the description, not of the JSON. A refused value does not stop
// the rest, so after a false result the owner may still hold newly read values.
bool ReadFields(const std::vector<FieldInfo>& fields, void* owner, const Json& object, ReadContext& ctx,
                bool reportUnknown) {
  if (!object.is_object()) {
    ctx.Problem(std::string("expected an object, found ") + JsonKindName(object));
    return false;
  }
  bool ok = true;
  for (const FieldInfo& f : fields) {
    auto it = object.find(f.name);
    if (it == object.end()) continue;
    ctx.PushField(f.name);
    // The read stands before "&& ok" so that it still runs after an earlier failure and all bad
    // fields are reported in one pass.
    ok = f.read(owner, *it, ctx) && ok;
    ctx.PopField();
  }
  if (reportUnknown) {
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool known = false;
      for (const FieldInfo& f : fields) known = known || f.name == it.key();
      if (!known) {
        // No field is pushed at this point, so the message carries the path of the enclosing
        // object.
        ctx.Problem("unknown field '" + it.key() + "'");
        ok = false;
      }
    }
  }
  return ok;
}

Json WriteFields(const std::vector<FieldInfo>& fields, const void* owner, WriteContext& ctx) {
  // Starting from an object makes an empty field list give {} rather than null. Json is an ordered
  // type, so the keys keep the order of the description.
  Json out = Json::object();
  for (const FieldInfo& f : fields) out[f.name] = f.write(owner, ctx);
  return out;
}

const char* JsonKindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "something else";
  }
}

Json FloatToJson(float value) {
  if (!std::isfinite(value)) return nullptr;  // JSON has no infinities or NaN
  char buffer[32];
  // The float overload gives the shortest digits that identify the float, "0.1" for 0.1f, and
  // strtod turns them into the double that prints the same way. to_chars writes no terminator,
  // which strtod needs, so it is added by hand.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

namespace {

// Hands the condition back so that a reader can use it as a guard, or pass false to report and
// fail in one step.
bool Expect(bool ok, const Json& j, const char* what, ReadContext& ctx) {
  if (!ok) ctx.Problem(std::string("expected ") + what + ", found " + JsonKindName(j));
  return ok;
}

}  // namespace

bool FieldCodec<bool>::Read(const Json& j, bool& v, ReadContext& ctx) {
  if (!Expect(j.is_boolean(), j, "a boolean", ctx)) return false;
  v = j.get<bool>();
  return true;
}

bool FieldCodec<int>::Read(const Json& j, int& v, ReadContext& ctx) {
  // True for signed and unsigned JSON integers alike.
  if (j.is_number_integer()) {
    const int64_t raw = j.get<int64_t>();
    if (raw < INT32_MIN || raw > INT32_MAX) {
      ctx.Problem("integer out of range");
      return false;
    }
    v = static_cast<int>(raw);
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // A whole number written as a float is accepted: 3.0 reads as 3, while 3.5 falls through to
    // the error. The range is tested before the cast because converting a double that an int
    // cannot hold is undefined.
    if (d == std::floor(d) && d >= INT32_MIN && d <= INT32_MAX) {
      v = static_cast<int>(d);
      return true;
    }
  }
  return Expect(false, j, "an integer", ctx);
}

bool FieldCodec<int64_t>::Read(const Json& j, int64_t& v, ReadContext& ctx) {
  // Stricter than the int reader: 3.0 is refused here.
  if (!Expect(j.is_number_integer(), j, "an integer", ctx)) return false;
  v = j.get<int64_t>();
  return true;
}

bool FieldCodec<float>::Read(const Json& j, float& v, ReadContext& ctx) {
  if (!Expect(j.is_number(), j, "a number", ctx)) return false;
  // Converting a double beyond the float range is undefined, and would save as null.
  const double value = j.get<double>();
  // The limit is about 3.4e38, so 1e39 is refused. NaN fails the comparison too.
  if (!Expect(std::fabs(value) <= std::numeric_limits<float>::max(), j, "a number a float can hold", ctx)) return false;
  v = static_cast<float>(value);
  return true;
}

bool FieldCodec<double>::Read(const Json& j, double& v, ReadContext& ctx) {
  if (!Expect(j.is_number(), j, "a number", ctx)) return false;
  v = j.get<double>();
  return true;
}

bool FieldCodec<std::string>::Read(const Json& j, std::string& v, ReadContext& ctx) {
  if (!Expect(j.is_string(), j, "a string", ctx)) return false;
  v = j.get<std::string>();
  return true;
}

bool FieldCodec<Vec2>::Read(const Json& j, Vec2& v, ReadContext& ctx) {
  // The length must be exactly two; the object form below tolerates further keys. The target
  // changes only when both numbers are present.
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    v = {j[0].get<float>(), j[1].get<float>()};
    return true;
  }
  if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number()) {
    v = {j["x"].get<float>(), j["y"].get<float>()};
    return true;
  }
  return Expect(false, j, "a vector [x, y]", ctx);
}

Json FieldCodec<Vec2>::Write(const Vec2& v, WriteContext&) { return Json::array({FloatToJson(v.x), FloatToJson(v.y)}); }

namespace {

// Writes the colour only once all digits have parsed, so a failure leaves the caller's value
// alone.
bool ParseHexColor(const std::string& s, Color& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  // Alpha starts at 255, so the six-digit form is opaque: "#ff8000" gives 255, 128, 0, 255, or
  // about (1, 0.5, 0, 1).
  unsigned value[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    unsigned byte = 0;
    auto r = std::from_chars(s.data() + 1 + i * 2, s.data() + 3 + i * 2, byte, 16);
    // Both digits of a pair must be used up. For "1g" from_chars succeeds after the "1", and the
    // pointer test is what refuses it.
    if (r.ec != std::errc() || r.ptr != s.data() + 3 + i * 2) return false;
    value[i] = byte;
  }
  out = {value[0] / 255.0f, value[1] / 255.0f, value[2] / 255.0f, value[3] / 255.0f};
  return true;
}

}  // namespace

bool FieldCodec<Color>::Read(const Json& j, Color& v, ReadContext& ctx) {
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // With three numbers the fourth stays 1, so alpha is opaque. Values are not clamped to 0..1.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return Expect(false, j, "a colour [r, g, b, a]", ctx);
      c[i] = j[i].get<float>();
    }
    v = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (j.is_string() && ParseHexColor(j.get<std::string>(), v)) return true;
  return Expect(false, j, "a colour [r, g, b, a] or \"#rrggbb\"", ctx);
}

// Gives four numbers whichever form was read, so a colour authored as hex comes back as an array.
Json FieldCodec<Color>::Write(const Color& v, WriteContext&) {
  return Json::array({FloatToJson(v.r), FloatToJson(v.g), FloatToJson(v.b), FloatToJson(v.a)});
}

bool FieldCodec<SceneObject*>::Read(const Json& j, SceneObject*& v, ReadContext& ctx) {
  if (j.is_null()) {
    v = nullptr;
    return true;
  }
  if (!Expect(j.is_string(), j, "an object path", ctx)) return false;
  SceneObject** slot = &v;
  // The slot may be filled long after this returns, so the field must not move until the context
  // has called assign. True means that the path was handed over, not that an object was found.
  ctx.ResolveObject(j.get<std::string>(), [slot](SceneObject* o) { *slot = o; });
  return true;
}

}  // namespace Engine
