// Authored content below one content root ("assets/"): text files, pictures and templates by path,
// every text file of a folder, with a cache and the release of unused resources.
//
// Paths are relative to the content root and use "/"; a path that is absolute or has a ".." part is
// refused (logged), so no document or saved name can reach outside the content.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Resources {
 public:
  // Builds an asset of some type from a file's full path; null when the file cannot be used.
  using Loader = std::function<std::shared_ptr<void>(const std::string& fullPath)>;

  explicit Resources(std::string contentRoot);

  const std::string& ContentRoot() const { return m_root; }
  // The full path of a content path, or nothing when the path is refused.
  std::optional<std::string> FullPath(const std::string& path) const;
  bool Exists(const std::string& path) const;

  // A text resource. Without an extension, "path.txt" and then "path.json" are tried.
  std::optional<std::string> LoadText(const std::string& path);
  // Every text file (".txt", ".json") directly in a folder, sorted by file name: (name without
  // extension, text).
  std::vector<std::pair<std::string, std::string>> LoadAllTexts(const std::string& folder);
  // Every file name directly in a folder with one of the extensions (empty: all), sorted.
  std::vector<std::string> ListFiles(const std::string& folder, const std::vector<std::string>& extensions) const;

  // Assets of registered types, cached by type and path.
  void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
  template <class T>
  void RegisterLoader(std::vector<std::string> extensions, std::function<std::shared_ptr<T>(const std::string&)> load) {
    RegisterLoader(std::type_index(typeid(T)), std::move(extensions),
                   [load](const std::string& p) { return std::static_pointer_cast<void>(load(p)); });
  }
  // Loads (or returns the cached) asset. Without an extension the loader's extensions are tried in
  // order. A missing asset is logged once per path and gives null.
  std::shared_ptr<void> Load(std::type_index type, const std::string& path);
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Load(std::type_index(typeid(T)), path));
  }
  // The content path an asset was loaded from, or "" when it did not come from here.
  std::string PathOf(const void* asset) const;
  // Drops cached assets that nobody else holds; returns how many were dropped.
  int ReleaseUnused();
  size_t CachedCount() const { return m_cache.size(); }

 private:
  // Whether the file resolves (links followed) to a place below the content root; logs when not.
  bool IsInsideRoot(const std::string& path, const std::string& fullPath) const;
  bool IsReadableFile(const std::string& path, const std::string& fullPath) const;
  // Logs the message the first time only for this type and path, so a missing asset asked for
  // every frame does not flood the log.
  void LogOnce(std::type_index type, const std::string& path, const std::string& message);

  struct LoaderEntry {
    std::vector<std::string> extensions;
    Loader load;
  };
  std::string m_root;
  std::map<std::type_index, LoaderEntry> m_loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> m_cache;
  std::map<std::pair<std::type_index, std::string>, bool> m_missingLogged;
};

}  // namespace Engine
