#include "server/src/request_json.h"

#include <unordered_map>
#include <vector>

namespace tarvix::server {
namespace {

using Json = engine::Json;
using Members = Json::object_t::Container;

// Objects this small are checked for a repeated key pair by pair.
constexpr size_t kSmallObject = 8;

bool HasRepeatedKey(const Members& members) {
  if (members.size() <= kSmallObject) {
    for (size_t i = 1; i < members.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (members[i].first == members[j].first) return true;
    return false;
  }
  std::unordered_map<std::string_view, char> seen;
  seen.reserve(members.size());
  for (const auto& member : members)
    if (!seen.emplace(member.first, 0).second) return true;
  return false;
}

void MergeRepeatedKeys(Members& members) {
  Members merged;
  std::unordered_map<std::string_view, size_t> place;  // key -> its index in `merged`
  place.reserve(members.size());
  for (auto& [key, value] : members) {
    const auto [at, added] = place.emplace(key, merged.size());
    if (added) merged.emplace_back(key, std::move(value));
    else merged[at->second].second = std::move(value);
  }
  members.swap(merged);
}

// Builds the document as nlohmann's own DOM parser does, but appends each member without
// searching the object; repeated keys are merged once the object is complete.
class Builder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(number_integer_t value) { return Put(value); }
  bool number_unsigned(number_unsigned_t value) { return Put(value); }
  bool number_float(number_float_t value, const string_t&) { return Put(value); }
  bool string(string_t& value) { return Put(std::move(value)); }
  bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }
  bool start_object(size_t) { return Open(Json::object()); }
  bool key(string_t& name) {
    auto& members = static_cast<Members&>(open_.back()->get_ref<Json::object_t&>());
    member_ = &members.emplace_back(std::move(name), nullptr).second;
    return true;
  }
  bool end_object() {
    auto& members = static_cast<Members&>(open_.back()->get_ref<Json::object_t&>());
    if (HasRepeatedKey(members)) MergeRepeatedKeys(members);
    open_.pop_back();
    return true;
  }
  bool start_array(size_t) { return Open(Json::array()); }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& error) {
    failedAt_ = position;
    failure_ = error.what();
    return false;
  }

  Json Take() {
    if (!failure_.empty()) throw Json::parse_error::create(101, failedAt_, failure_, nullptr);
    return std::move(root_);
  }

 private:
  // The new value's slot: the root, the next element of the open array, or the member just named.
  Json* Place(Json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    if (Json& parent = *open_.back(); parent.is_array()) {
      auto& elements = parent.get_ref<Json::array_t&>();
      elements.push_back(std::move(value));
      return &elements.back();
    }
    *member_ = std::move(value);
    return member_;
  }
  bool Put(Json&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json&& container) {
    open_.push_back(Place(std::move(container)));
    return true;
  }

  Json root_;
  std::vector<Json*> open_;  // the containers being filled, innermost last; a parent stays still meanwhile
  Json* member_ = nullptr;
  size_t failedAt_ = 0;
  std::string failure_;
};

}  // namespace

Json ParseRequestJson(std::string_view body) {
  Builder builder;
  Json::sax_parse(body.begin(), body.end(), &builder);
  return builder.Take();
}

}  // namespace tarvix::server
