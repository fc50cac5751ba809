// Content files by relative path below the content root. Every read is checked twice: the path by
// its parts, and the file it resolves to (links followed) against the root, so nothing outside the
// content can be read.
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/RelativePath.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kTextExtensions = {".txt", ".json"};

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Lets callers write "png" or ".png". An empty extension stays empty, since a lone dot would
// change the file name being tried.
std::string DottedExtension(std::string extension) {
  return extension.empty() || extension[0] == '.' ? extension : "." + extension;
}

// Whether the last part of the path has an extension (a leading dot alone does not count).
bool HasExtension(const std::string& path) {
  // Looking only after the last slash keeps a dotted folder from counting: "a/b.c/d" has no
  // extension.
  const size_t start = path.find_last_of('/') + 1;  // npos + 1 is 0
  const size_t dot = path.find_last_of('.');
  return dot != std::string::npos && dot > start;
}

bool EndsWithNoCase(const std::string& text, const std::string& end) {
  // Must come first, or the iterator below would be moved back past the start of the text.
  if (text.size() < end.size()) return false;
  auto same = [](char a, char b) {
    // tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()), same);
}

// Whether a file name has one of the extensions and something before it.
bool HasOneOf(const std::string& name, const std::vector<std::string>& extensions) {
  return std::any_of(extensions.begin(), extensions.end(), [&name](const std::string& extension) {
    const std::string dotted = DottedExtension(extension);
    return name.size() > dotted.size() && EndsWithNoCase(name, dotted);
  });
}

// Takes both forms of the path: the relative one for messages and the full one for reading. An
// empty file gives an empty text, not nullopt.
std::optional<std::string> ReadText(const std::string& path, const std::string& fullPath) {
  std::string text;
  if (std::error_code error = RealFileSystem().ReadFile(fullPath, text)) {
    Log::Error("could not read resource '" + path + "': " + error.message());
    return std::nullopt;
  }
  return text;
}

}  // namespace

Resources::Resources(std::string contentRoot) : m_root(WithoutTrailingSlashes(std::move(contentRoot))) {}

// Judges the path by its text alone and does not touch the disk, so a result says nothing about
// whether the file exists or where links lead. Callers follow it with IsInsideRoot, directly or
// through IsReadableFile.
std::optional<std::string> Resources::FullPath(const std::string& path) const {
  const std::string_view problem = RelativePathProblem(path);
  if (!problem.empty()) {
    Log::Error("refused resource path '" + path + "': " + std::string(problem));
    return std::nullopt;
  }
  return m_root + "/" + path;
}

bool Resources::IsInsideRoot(const std::string& path, const std::string& fullPath) const {
  std::error_code error;
  // Both sides are resolved, so a content root that is itself reached through a link still
  // matches. canonical fails for something that does not exist, which gives a quiet false.
  const fs::path root = fs::canonical(m_root, error);
  if (error) return false;
  const fs::path resolved = fs::canonical(fullPath, error);
  if (error) return false;
  // The closing slash makes the comparison stop at a whole folder name: without it
  // "/data/content-old/x" would pass as being inside "/data/content".
  const std::string rootText = root.native() == "/" ? "/" : root.native() + "/";
  if (resolved.native().starts_with(rootText)) return true;
  Log::Error("refused resource '" + path + "': it leads outside the content root");
  return false;
}

bool Resources::IsReadableFile(const std::string& path, const std::string& fullPath) const {
  std::error_code error;
  return fs::is_regular_file(fullPath, error) && IsInsideRoot(path, fullPath);
}

// Tests the path exactly as given, without trying extensions as LoadText and Load do, and a folder
// counts too.
bool Resources::Exists(const std::string& path) const {
  const std::optional<std::string> full = FullPath(path);
  std::error_code error;
  return full && fs::exists(*full, error) && IsInsideRoot(path, *full);
}

void Resources::LogOnce(std::type_index type, const std::string& path, const std::string& message) {
  // A new key starts as false, so the first message goes through. The type is part of the key: the
  // same path missing as a text and as another type is reported once for each. Only the message is
  // held back; the next request looks on disk again.
  bool& logged = m_missingLogged[{type, path}];
  if (logged) return;
  logged = true;
  Log::Error(message);
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  const std::optional<std::string> full = FullPath(path);
  if (!full) return std::nullopt;
  const std::vector<std::string> tried = HasExtension(path) ? std::vector<std::string>{""} : kTextExtensions;
  for (const std::string& extension : tried) {
    // The first file found decides. With both "intro.txt" and "intro.json" present, "intro" gives
    // the .txt, and if reading that fails the .json is not tried. Texts are not cached, so each
    // call reads the disk.
    if (IsReadableFile(path + extension, *full + extension)) return ReadText(path + extension, *full + extension);
  }
  LogOnce(std::type_index(typeid(std::string)), path,
          "missing resource '" + path + "'" + (HasExtension(path) ? "" : " (tried .txt and .json)"));
  return std::nullopt;
}

std::vector<std::string> Resources::ListFiles(const std::string& folder, const std::vector<std::string>& extensions) const {
  std::vector<std::string> names;
  const std::optional<std::string> full = FullPath(folder);
  if (!full) return names;
  std::error_code error;
  if (!fs::is_directory(*full, error) || !IsInsideRoot(folder, *full)) {
    Log::Error("missing resource folder '" + folder + "'");
    return names;
  }
  for (fs::directory_iterator it(*full, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Hidden files are editor and system litter, not content.
    if (name.starts_with(".") || !it->is_regular_file(error)) continue;
    if (extensions.empty() || HasOneOf(name, extensions)) names.push_back(name);
  }
  if (error) Log::Error("could not list resource folder '" + folder + "': " + error.message());
  // Directory iteration has no set order, so sorting makes the result the same on every machine.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::pair<std::string, std::string>> Resources::LoadAllTexts(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const std::string& name : ListFiles(folder, kTextExtensions)) {
    const std::string path = folder + "/" + name;
    const std::optional<std::string> full = FullPath(path);
    // ListFiles has checked where the folder leads, but not each file in it; a link among them
    // could still point outside the root, so every file is checked here.
    if (!full || !IsReadableFile(path, *full)) continue;
    if (std::optional<std::string> text = ReadText(path, *full)) {
      // The name passed the extension filter, so it has a dot with something before it. "a.json"
      // and "a.txt" both become "a" and give two entries, the .json first.
      texts.emplace_back(name.substr(0, name.find_last_of('.')), std::move(*text));
    }
  }
  return texts;
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
  for (std::string& extension : extensions) extension = DottedExtension(std::move(extension));
  // Registering a type again replaces its loader, but assets already cached stay. The order of the
  // extensions is the order in which Load tries them.
  m_loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> Resources::Load(std::type_index type, const std::string& path) {
  // The key is the path as requested, not the file found, so "pic" and "pic.png" are loaded and
  // kept separately even when they lead to the same file.
  const auto cached = m_cache.find({type, path});
  if (cached != m_cache.end()) return cached->second;
  const auto loader = m_loaders.find(type);
  if (loader == m_loaders.end()) {
    Log::Error("no loader for the type of resource '" + path + "' (" + type.name() + ")");
    return nullptr;
  }
  const std::optional<std::string> full = FullPath(path);
  if (!full) return nullptr;
  const LoaderEntry& entry = loader->second;
  const std::vector<std::string> tried =
      HasExtension(path) || entry.extensions.empty() ? std::vector<std::string>{""} : entry.extensions;
  for (const std::string& extension : tried) {
    const std::string file = *full + extension;
    if (!IsReadableFile(path + extension, file)) continue;
    std::shared_ptr<void> asset;
    try {
      // A loader can fail by throwing or by returning null. Either way nothing is cached, the
      // remaining extensions are not tried, and a later call runs the loader again.
      asset = entry.load(file);
    } catch (const std::exception& e) {
      LogOnce(type, path, "could not load resource '" + path + extension + "': " + e.what());
      return nullptr;
    }
    if (!asset) {
      LogOnce(type, path, "could not load resource '" + path + extension + "'");
      return nullptr;
    }
    m_cache[{type, path}] = asset;
    return asset;
  }
  std::string detail;
  if (tried.size() > 1) {
    detail = " (tried";
    for (const std::string& extension : tried) detail += " " + extension;
    detail += ")";
  }
  LogOnce(type, path, "missing resource '" + path + "'" + detail);
  return nullptr;
}

std::string Resources::PathOf(const void* asset) const {
  if (!asset) return "";
  // A search through the whole cache, comparing addresses. The result is the path Load was given,
  // without any extension it added, and it is empty for an asset that is not in the cache.
  for (const auto& [key, cached] : m_cache) {
    if (cached.get() == asset) return key.second;
  }
  return "";
}

int Resources::ReleaseUnused() {
  // Repeated, since dropping one asset can leave another that it held with no other owner.
  int dropped = 0;
  for (bool again = true; again;) {
    again = false;
    for (auto it = m_cache.begin(); it != m_cache.end();) {
      // A count of one means that the cache is the last owner. If A holds B and B comes first, the
      // first pass skips B and drops A, the second drops B, the third finds nothing, and the
      // result is 2.
      if (it->second.use_count() == 1) {
        it = m_cache.erase(it);
        ++dropped;
        again = true;
      } else {
        ++it;
      }
    }
  }
  return dropped;
}

}  // namespace Engine
