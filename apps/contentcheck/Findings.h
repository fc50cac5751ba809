// What the content checker found: one line per fault, "file: what: why", files named relative to
// the assets folder.
#pragma once

#include <string>
#include <vector>

namespace Quenby::Brackmere {

struct Finding {
  std::string file;
  std::string what;
  std::string why;

  std::string Line() const { return file + ": " + what + ": " + why; }
  bool operator<(const Finding& other) const { return Line() < other.Line(); }
  bool operator==(const Finding& other) const { return Line() == other.Line(); }
};

class Findings {
 public:
  void Add(std::string file, std::string what, std::string why) {
    m_items.push_back({std::move(file), std::move(what), std::move(why)});
  }
  const std::vector<Finding>& Items() const { return m_items; }
  // The lines sorted and without repeats (a picture named twice in one file is one fault).
  std::vector<std::string> Lines() const;

 private:
  std::vector<Finding> m_items;
};

}  // namespace Quenby::Brackmere
