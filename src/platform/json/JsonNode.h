#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace seafront {

/// One value of a parsed JSON document, which it keeps alive. Asking it for what it is not raises.
class JsonNode {
 public:
  static JsonNode Parse(std::string_view text);

  bool IsNull() const;
  bool Flag() const;
  std::int64_t Integer() const;
  double Real() const;
  std::string Text() const;
  std::vector<JsonNode> Elements() const;
  /// In the order of the text.
  std::vector<std::pair<std::string, JsonNode>> Members() const;
  /// Nothing for a key that is missing or null.
  std::optional<JsonNode> Member(std::string_view key) const;

 private:
  explicit JsonNode(std::shared_ptr<const nlohmann::ordered_json> value) : value(std::move(value)) {}

  JsonNode Child(const nlohmann::ordered_json& child) const { return JsonNode({value, &child}); }
  void Expect(bool holds, std::string_view kind) const;

  std::shared_ptr<const nlohmann::ordered_json> value;
};

}  // namespace seafront
