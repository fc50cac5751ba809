// Decodes each named picture once with the engine's own loader and SDL_image's SVG reader.
#include "apps/contentcheck/PictureCheck.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "apps/contentcheck/ReferenceCheck.h"
#include "engine/render/Sprite.h"

namespace Quenby::Brackmere {

namespace {

// SDL_image's SVG reader draws what it can of a broken file; the checker also wants the XML whole:
// each element closed in order.
std::string XmlFault(const std::string& text) {
  // Names of the elements still open, innermost last. A closing tag must match the last one, so
  // "<a><b></a>" fails at "</a>" because b is on top.
  std::vector<std::string> open;
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string::npos) {
    // Comments are skipped whole and before the tag test, since their text may hold '<' and '>'
    // that are not tags.
    if (text.compare(at, 4, "<!--") == 0) {
      const size_t end = text.find("-->", at);
      if (end == std::string::npos) return "a comment is not closed";
      at = end + 3;
      continue;
    }
    const size_t end = text.find('>', at);
    if (end == std::string::npos) return "a tag is not closed";
    const std::string tag = text.substr(at + 1, end - at - 1);
    at = end + 1;
    if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
    if (tag[0] == '/') {
      // For "</g >" the tag is "/g ": the space is at 2, so one character from 1 gives "g". With
      // no space, npos - 1 is still large enough to take the rest.
      const std::string name = tag.substr(1, tag.find_first_of(" \t\r\n", 1) - 1);
      if (open.empty() || open.back() != name) return "</" + name + "> closes an element that is not open";
      open.pop_back();
      continue;
    }
    if (tag.back() == '/') continue;
    open.push_back(tag.substr(0, tag.find_first_of(" \t\r\n")));
  }
  if (!open.empty()) return "<" + open.back() + "> is never closed";
  return {};
}

}  // namespace

// A file that cannot be opened gives empty text, so an .svg fails at the "<svg" test and other
// files are left to the engine's loader. An .svg must pass its own tests first and then the loader
// as well.
std::string PictureCheck::Fault(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string text = s.str();
  if (fullPath.ends_with(".svg")) {
    if (text.find("<svg") == std::string::npos) return "is not an SVG picture";
    if (std::string why = XmlFault(text); !why.empty()) return "is not well-formed XML: " + why;
    // The stream reads text's memory in place, so text must outlive it. The SVG reader does not
    // close the stream, hence the SDL_RWclose whether or not drawing worked.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* raster = rw ? IMG_LoadSizedSVG_RW(rw, 32, 32) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!raster) return "the SVG reader cannot draw it";
    SDL_FreeSurface(raster);
  }
  if (!Engine::Sprite::LoadFile(fullPath)) return "the engine cannot load it";
  return {};
}

void PictureCheck::Run(const ContentSet& content, Findings& findings) const {
  // A set, so that a picture named by many components is decoded and reported once.
  std::set<std::string> files;
  content.ForEachComponent([&](const ComponentSite& site) {
    ForEachString(site.component, [&](const std::string&, const std::string& text) {
      if (text.rfind("pictures/", 0) != 0) return;
      // A path without a file is left out here; ReferenceCheck reports it for templates and
      // scenes.
      if (std::string file = ReferenceCheck::PictureFile(content, text); !file.empty()) files.insert(file);
    });
  });
  // Note solutions are pictures the diary shows by note id.
  std::error_code ec;
  // With ec a missing folder gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(content.Root()) / "notesolutions", ec))
    if (entry.path().extension() == ".svg") files.insert("notesolutions/" + entry.path().filename().string());
  for (const std::string& file : files)
    if (std::string why = Fault(content.Root() + "/" + file); !why.empty()) findings.Add(file, "picture", why);
}

}  // namespace Quenby::Brackmere
