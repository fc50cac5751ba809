// A fresh folder under the system's temporary folder for one test, removed with its contents.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Makes a uniquely named directory when constructed and deletes the whole tree when destroyed, so
// the object's lifetime bounds that of its files. Names given to the helpers are joined below
// m_path, which stays empty when creation fails; the destructor then removes nothing. Copying is
// deleted because two owners would both delete one directory.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brackmere-test-XXXXXX").string();
    // mkdtemp overwrites the trailing X characters in place, so it needs the writable buffer of
    // pattern.
    if (::mkdtemp(pattern.data())) m_path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

  void Write(const std::string& name, const std::string& contents) const {
    const std::filesystem::path path = *this / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(*this / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Has(const std::string& name) const {
    std::error_code ignored;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // present.
    return std::filesystem::exists(std::filesystem::symlink_status(*this / name, ignored));
  }
  // Every entry below a folder (the whole folder by default), relative to it, sorted.
  std::vector<std::string> Names(const std::string& folder = "") const {
    const std::string root = folder.empty() ? m_path : *this / folder;
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
      names.push_back(std::filesystem::relative(entry.path(), root).string());
    }
    // Directory iteration has no specified order; sorting lets callers compare against a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string m_path;
};
