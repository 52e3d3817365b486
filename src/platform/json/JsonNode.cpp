/*
 * Parses a text once into a shared, read-only tree and hands out nodes that point into it. A child
 * node shares ownership of the whole tree, so it stays usable after its parent node is gone. Each
 * typed getter checks the kind through Expect before reading, so a mismatch raises with the kind
 * that was found.
 */
#include "platform/json/JsonNode.h"

#include <nlohmann/json.hpp>

#include "platform/base/Error.h"
#include "platform/base/Numeric.h"

namespace seafront {

JsonNode JsonNode::Parse(std::string_view text) {
  // The library copies nested values recursively, so a damaged text must not nest deeper than the stack allows.
  static constexpr int kMaxDepth = 64;
  // Raising here stops the parse at the level that is too deep; returning true keeps the value.
  const auto limitDepth = [](int depth, auto /*event*/, auto& /*parsed*/) {
    if (depth > kMaxDepth) Raise("the document is nested too deeply");
    return true;
  };
  return JsonNode(std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(text, limitDepth)));
}

bool JsonNode::IsNull() const { return value->is_null(); }

bool JsonNode::Flag() const {
  Expect(value->is_boolean(), "a flag");
  return value->get<bool>();
}

std::int64_t JsonNode::Integer() const {
  // Called first so that anything but a number raises before the integer forms are tried.
  const double real = Real();
  if (value->is_number_integer() && !value->is_number_unsigned()) return value->get<std::int64_t>();
  if (value->is_number_unsigned() && std::in_range<std::int64_t>(value->get<std::uint64_t>())) {
    return value->get<std::int64_t>();
  }
  // Whole floats pass, so 3.0 reads as 3 while 2.5 raises. Unsigned values too large for the
  // signed type also end here and fail the strict bound.
  Expect(real == std::trunc(real) && std::abs(real) < 0x1p63, "a whole number");
  return Truncate<std::int64_t>(real);
}

double JsonNode::Real() const {
  Expect(value->is_number(), "a number");
  return value->get<double>();
}

std::string JsonNode::Text() const {
  Expect(value->is_string(), "a text");
  return value->get<std::string>();
}

std::vector<JsonNode> JsonNode::Elements() const {
  Expect(value->is_array(), "a list");
  std::vector<JsonNode> elements;
  for (const auto& element : *value) elements.push_back(Child(element));
  return elements;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
  Expect(value->is_object(), "an object");
  std::vector<std::pair<std::string, JsonNode>> members;
  for (const auto& member : value->items()) members.emplace_back(member.key(), Child(member.value()));
  return members;
}

std::optional<JsonNode> JsonNode::Member(std::string_view key) const {
  Expect(value->is_object(), "an object");
  const auto found = value->find(std::string(key));
  // Null counts as missing, which lets Json::Take leave the member at its default.
  if (found == value->end() || found->is_null()) return std::nullopt;
  return Child(*found);
}

void JsonNode::Expect(bool holds, std::string_view kind) const {
  if (!holds) Raise("expected {}, found {}", kind, value->type_name());
}

}  // namespace seafront
