// The reader of locale tables: one flat object of quoted ids and quoted texts, read character by
// character. There are no escapes (a backslash is an ordinary character and a quote always ends a
// key or a text), and values must be quoted strings.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvane::Serialization {

class CJson {
 public:
  static constexpr char Quote = '"';
  static constexpr char Separator = ':';

  struct Entry {
    std::string key;
    std::string value;
  };

  struct ReadResult {
    // Every complete pair in text order, repeated keys included.
    std::vector<Entry> entries;
    // What made the text unreadable in part (an empty text, no opening brace, a key without a
    // separator, a key or text cut off by the end); empty when it was read cleanly.
    std::vector<std::string> problems;
  };

  // Reads `text`. Never reads past its end: a key or text that the end cuts off is dropped, and the
  // pairs before it are kept.
  static ReadResult Read(std::string_view text);

  // The pairs of `text` as a table. A repeated key keeps its first text; the keys that were
  // repeated are added to `repeatedKeys` when given.
  static std::unordered_map<std::string, std::string> Deserialize(std::string_view text,
                                                                  std::vector<std::string>* repeatedKeys = nullptr);
};

}  // namespace Orvane::Serialization
