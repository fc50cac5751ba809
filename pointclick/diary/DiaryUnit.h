// One authored entry on a diary page, a text or a picture, shown only once the player has found it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Picture;
class Sprite;
}  // namespace Engine

namespace Orvane::PointClick {

class DiaryUnit : public Engine::Component {
 public:
  static constexpr const char* kDefaultDirName = "notesolutions";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &DiaryUnit::m_id);
    f.Field("m_loadFromResources", &DiaryUnit::m_loadFromResources);
    f.Field("m_dirName", &DiaryUnit::m_dirName);
  }

  // Takes the page it lies on and hides the unit until it is found.
  void SetupUnit(const std::string& pageId);
  // With m_loadFromResources the picture is loaded from "<m_dirName>/<m_id>" on showing and let go
  // (with every resource no longer held) on hiding; then the object is made active by flag.
  void Show(bool flag);

  const std::string& GetId() const { return m_id; }
  void SetId(std::string id) { m_id = std::move(id); }
  const std::string& GetPageId() const { return m_pageId; }
  void SetLoadFromResources(bool load) { m_loadFromResources = load; }
  const std::string& GetDirName() const { return m_dirName; }
  void SetDirName(std::string dirName) { m_dirName = std::move(dirName); }
  // The anchored position of its rectangle; zero without one.
  Engine::Vec2 GetAnchoredPosition() const;
  // The picture on its object, or null.
  Engine::Picture* GetPicture() const;
  // The picture's sprite, or null.
  std::shared_ptr<Engine::Sprite> GetSprite() const;

 private:
  std::string m_id;
  bool m_loadFromResources = false;
  std::string m_dirName = kDefaultDirName;
  std::string m_pageId;
};

}  // namespace Orvane::PointClick
