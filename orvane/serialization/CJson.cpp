// The character walk of the locale table reader, with a bounds check before every character it
// takes.
#include "orvane/serialization/CJson.h"

#include <algorithm>

namespace Orvane::Serialization {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The walk over one text. `pos` is the character under the cursor.
class Walker {
 public:
  explicit Walker(std::string_view text) : m_text(text) {}

  bool AtEnd() const { return m_pos >= m_text.size(); }
  // The line the cursor is on, from 1, for messages.
  size_t Line() const {
    const std::string_view before = m_text.substr(0, std::min(m_pos, m_text.size()));
    return 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  }
  char Current() const { return m_text[m_pos]; }
  void Skip() {
    if (!AtEnd()) ++m_pos;
  }
  void SkipSpace() {
    while (!AtEnd() && IsSpace(Current())) ++m_pos;
  }
  // Every character from the cursor up to the next quote; the cursor stops on that quote. False
  // when the text ends first.
  bool TakeUpToQuote(std::string& out) {
    const size_t start = m_pos;
    while (!AtEnd() && Current() != CJson::Quote) ++m_pos;
    if (AtEnd()) return false;
    out.assign(m_text.substr(start, m_pos - start));
    return true;
  }

 private:
  std::string_view m_text;
  size_t m_pos = 0;
};

// The text without a leading byte-order mark and surrounding white space, for the shape checks.
std::string_view Trimmed(std::string_view text) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

CJson::ReadResult CJson::Read(std::string_view text) {
  ReadResult result;
  const std::string_view shape = Trimmed(text);
  if (shape.empty()) {
    result.problems.push_back("the text is empty");
    return result;
  }
  if (shape.front() != '{') result.problems.push_back("the text does not start with '{'");

  // The cursor starts on the opening brace; the first skip below passes it.
  Walker walk(text);
  while (true) {
    walk.Skip();
    if (walk.AtEnd()) break;
    if (walk.Current() != Quote) continue;

    walk.Skip();  // the key's opening quote
    std::string key;
    if (!walk.TakeUpToQuote(key)) {
      result.problems.push_back("the text ends inside a key");
      return result;
    }
    walk.Skip();  // the key's closing quote

    walk.SkipSpace();
    if (walk.AtEnd()) {
      result.problems.push_back("the text ends after the key \"" + key + "\"");
      return result;
    }
    const char separator = walk.Current();
    walk.Skip();
    if (separator != Separator) {
      result.problems.push_back("the key \"" + key + "\" is not followed by '" + std::string(1, Separator) + "'");
      continue;
    }

    walk.SkipSpace();
    // The value's opening quote is taken on trust, as the form says; when it is not a quote the
    // rest of the table goes astray, so the line that went wrong is named first.
    if (!walk.AtEnd() && walk.Current() != Quote)
      result.problems.push_back("line " + std::to_string(walk.Line()) + ": the value of \"" + key +
                                "\" is not quoted");
    walk.Skip();
    std::string value;
    if (walk.AtEnd() || !walk.TakeUpToQuote(value)) {
      result.problems.push_back("the text ends inside the value of \"" + key + "\"");
      return result;
    }
    // The cursor is on the value's closing quote: the next skip passes it.
    result.entries.push_back({std::move(key), std::move(value)});
  }

  if (shape.back() != '}') result.problems.push_back("the text does not end with '}'");
  return result;
}

std::unordered_map<std::string, std::string> CJson::Deserialize(std::string_view text,
                                                                std::vector<std::string>* repeatedKeys) {
  std::unordered_map<std::string, std::string> table;
  for (Entry& entry : Read(text).entries) {
    auto [it, inserted] = table.try_emplace(std::move(entry.key), std::move(entry.value));
    if (!inserted && repeatedKeys) repeatedKeys->push_back(it->first);
  }
  return table;
}

}  // namespace Orvane::Serialization
