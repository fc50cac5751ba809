// Every reference in the templates, scenes and place records resolves: component types and their
// fields (the game's own registry), pictures, sounds, templates, scene ids, tween ids and text ids.
#pragma once

#include "apps/contentcheck/ContentSet.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quenby::Brackmere {

class ReferenceCheck {
 public:
  explicit ReferenceCheck(const Engine::ComponentRegistry& registry) : m_registry(registry) {}
  void Run(const ContentSet& content, Findings& findings) const;

  // The keys whose string values are text ids of the locale tables.
  static bool IsTextIdKey(const std::string& key);
  // The picture file a content path names ("pictures/items/lens" may be .svg or .png); empty if none.
  static std::string PictureFile(const ContentSet& content, const std::string& path);

 private:
  const Engine::ComponentRegistry& m_registry;
};

}  // namespace Quenby::Brackmere
