// How a picture or label is drawn: normally, or through the grayscale material (each colour replaced
// by its luminance). Written in documents as "none" or "grayscale".
#pragma once

#include <string>

#include "engine/content/Fields.h"

namespace Engine {

// A small value around one Kind: copied freely, compared by that kind alone, and None when
// default-constructed.
class Material {
 public:
  enum class Kind { None, Grayscale };

  constexpr Material() = default;
  constexpr explicit Material(Kind kind) : m_kind(kind) {}
  static constexpr Material None() { return Material(Kind::None); }
  static constexpr Material Grayscale() { return Material(Kind::Grayscale); }

  constexpr Kind GetKind() const { return m_kind; }
  constexpr bool IsGrayscale() const { return m_kind == Kind::Grayscale; }
  constexpr bool operator==(const Material&) const = default;

 private:
  Kind m_kind = Kind::None;
};

template <>
struct FieldCodec<Material> {
  // Null, an empty string and "none" all read as None. Names are matched exactly, so "Grayscale"
  // is refused. On failure a problem is reported and v is left untouched, which keeps the caller's
  // earlier material.
  static bool Read(const Json& j, Material& v, ReadContext& ctx) {
    if (j.is_null()) {
      v = Material::None();
      return true;
    }
    if (j.is_string()) {
      const std::string name = j.get<std::string>();
      if (name.empty() || name == "none") {
        v = Material::None();
        return true;
      }
      if (name == "grayscale") {
        v = Material::Grayscale();
        return true;
      }
      ctx.Problem("unknown material \"" + name + "\" (expected \"none\" or \"grayscale\")");
      return false;
    }
    ctx.Problem(std::string("expected a material name, found ") + JsonKindName(j));
    return false;
  }
  // A name is written even for the default, so null or "" read in goes out as "none". Both names
  // must stay among those Read accepts, or written documents no longer load.
  static Json Write(const Material& v, WriteContext&) { return v.IsGrayscale() ? "grayscale" : "none"; }
};

}  // namespace Engine
