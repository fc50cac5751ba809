// The full, dotted name of a C++ type ("Orvane.Core.OrvaneEngine"), as the log lines of the
// look-ups print it.
#pragma once

#include <string>
#include <typeinfo>

namespace Orvane::Core {

// Demangles a type name and writes "::" as "."; returns the mangled name if demangling fails.
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
  return DottedTypeName(typeid(T));
}

}  // namespace Orvane::Core
