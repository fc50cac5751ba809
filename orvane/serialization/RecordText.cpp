// Reading and writing the text of a save record; see RecordText.h for the rules.
#include "orvane/serialization/RecordText.h"

#include <charconv>
#include <utility>

namespace Orvane::Serialization {

namespace {

using Engine::Json;

// The value at a field path as the reader names it ("m_list[2].m_id"); null when there is none.
Json* ValueAt(Json& root, const std::string& path) {
  Json* at = &root;
  size_t pos = 0;
  while (pos < path.size()) {
    if (path[pos] == '.') {
      ++pos;
    } else if (path[pos] == '[') {
      const size_t close = path.find(']', pos);
      if (close == std::string::npos || !at->is_array()) return nullptr;
      size_t index = 0;
      const auto parsed = std::from_chars(path.data() + pos + 1, path.data() + close, index);
      if (parsed.ec != std::errc() || index >= at->size()) return nullptr;
      at = &(*at)[index];
      pos = close + 1;
    } else {
      const size_t end = path.find_first_of(".[", pos);
      const std::string key = path.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
      if (!at->is_object()) return nullptr;
      auto it = at->find(key);
      if (it == at->end()) return nullptr;
      at = &*it;
      pos = end == std::string::npos ? path.size() : end;
    }
  }
  return at;
}

// Tells a null value, which a record takes as "nothing here", from a value of the wrong kind,
// which makes the file unreadable. Strings and lists have an empty form that a null turns into.
class RecordReadContext : public Engine::ReadContext {
 public:
  struct Emptied {
    std::string path;
    Json value;
  };

  explicit RecordReadContext(Json& document) : m_document(document) {}

  void Problem(const std::string& message) override {
    const std::string& path = FieldPath();
    const Json* value = path.empty() ? nullptr : ValueAt(m_document, path);
    if (!value || !value->is_null()) {
      Engine::ReadContext::Problem(message);
      return;
    }
    // The codecs say what they expected; only these kinds have an empty value to stand in.
    if (message.starts_with("expected a string,")) {
      m_emptied.push_back({path, Json("")});
    } else if (message.starts_with("expected an array,")) {
      m_emptied.push_back({path, Json::array()});
    } else if (message.starts_with("expected an object,")) {
      m_emptied.push_back({path, Json::object()});  // a nested record keeps its constructed values
    }
    // Any other null (a number, a boolean) leaves the constructed value, as a missing key does.
  }

  const std::vector<Emptied>& EmptiedValues() const { return m_emptied; }

 private:
  Json& m_document;
  std::vector<Emptied> m_emptied;
};

// Parse errors quote the bytes they stopped at; keep the log line plain text whatever the file held.
std::string Printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  }
  return text;
}

bool ReadPass(Json& document, const std::vector<Engine::FieldInfo>& fields, const std::function<void*()>& freshRecord,
              std::vector<RecordReadContext::Emptied>& emptied, std::string& problem) {
  RecordReadContext ctx(document);
  Engine::ReadFields(fields, freshRecord(), document, ctx, false);
  if (!ctx.Problems().empty()) {
    problem = ctx.Problems().front();
    if (ctx.Problems().size() > 1) problem += " (and " + std::to_string(ctx.Problems().size() - 1) + " more)";
    return false;
  }
  emptied = ctx.EmptiedValues();
  return true;
}

}  // namespace

std::string RecordToText(const Json& record) { return record.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool ReadRecordText(std::string_view text, const std::vector<Engine::FieldInfo>& fields,
                    const std::function<void*()>& freshRecord, std::string& problem,
                    std::span<const std::string_view> required) {
  if (text.empty()) {
    problem = "the file is empty";
    return false;
  }
  if (text.size() > kMaxRecordBytes) {
    problem = "the file is " + std::to_string(text.size()) + " bytes long, larger than any record";
    return false;
  }
  Json document;
  try {
    document = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {
    problem = "the file is not JSON: " + Printable(error.what());
    return false;
  }
  if (!document.is_object()) {
    problem = std::string("expected an object, found ") + Engine::JsonKindName(document);
    return false;
  }
  for (std::string_view key : required) {
    auto found = document.find(std::string(key));
    if (found == document.end() || found->is_null()) {
      problem = "the record has no " + std::string(key);
      return false;
    }
  }

  std::vector<RecordReadContext::Emptied> emptied;
  if (!ReadPass(document, fields, freshRecord, emptied, problem)) return false;
  if (emptied.empty()) return true;
  // Read again, into a fresh record, with the nulls that stand for empty strings and lists replaced.
  for (RecordReadContext::Emptied& value : emptied) {
    if (Json* at = ValueAt(document, value.path)) *at = std::move(value.value);
  }
  std::vector<RecordReadContext::Emptied> again;
  return ReadPass(document, fields, freshRecord, again, problem);
}

}  // namespace Orvane::Serialization
