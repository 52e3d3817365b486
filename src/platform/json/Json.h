#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Numeric.h"
#include "platform/json/JsonNode.h"
#include "platform/json/JsonWriter.h"

namespace seafront {

/// Turns values into JSON text and back: flags, numbers, enumerations (by number), texts, optionals, shared pointers,
/// lists, dictionaries (keyed by text, integer or enumeration) and records. A record lists its keys once, in order:
///
///   struct Lane {
///     int Rate = 1;
///     std::vector<int> Cars;
///
///     void JsonKeys(auto key) {
///       key("Rate", Rate);
///       key("Cars", Cars);
///     }
///   };
///
/// A key that is missing or null leaves its member as it was made, and an unknown key is ignored. A key given a
/// computed value in place of a member is written and never read.
class Json {
 public:
  template <class T>
  static std::string Write(const T& value) {
    JsonWriter out;
    Put(out, value);
    return std::move(out).Text();
  }

  /// Raises when the text is not JSON of that shape.
  template <class T>
  static T Read(std::string_view text) {
    const JsonNode root = JsonNode::Parse(text);
    if (root.IsNull()) Raise("the document is null");
    T value{};
    Take(root, value);
    return value;
  }

  /// A feature's saved document: nothing when the text is empty, and nothing but a logged error when it is damaged.
  template <class T>
  static std::optional<T> ReadSaved(std::string_view text, std::string_view name) {
    if (text.empty()) return std::nullopt;
    try {
      return Read<T>(text);
    } catch (const std::exception& error) {
      Log::Error(fmt::format("The saved {} cannot be read and starts afresh: {}", name, error.what()));
      return std::nullopt;
    }
  }

 private:
  template <class T>
  static constexpr bool kIsNullable = requires(T value) {
    *value;
    value.reset();
  };
  template <class T>
  static constexpr bool kIsDictionary = requires {
    typename T::mapped_type;
  };
  template <class T>
  static constexpr bool kIsList = requires(T value) {
    value.push_back(value.front());
  };

  template <class T>
  static void Put(JsonWriter& out, const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_floating_point_v<T>) {
      out.Value(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      out.Value(static_cast<std::int64_t>(value));
    } else if constexpr (kIsNullable<T>) {
      value ? Put(out, *value) : out.Null();
    } else if constexpr (kIsList<T>) {
      out.Open('[');
      for (const typename T::value_type& element : value) Put(out, element);
      out.Close(']');
    } else {
      out.Open('{');
      const auto putMember = [&out](const auto& key, const auto& member) {
        out.Key(KeyText(key));
        Put(out, member);
      };
      if constexpr (kIsDictionary<T>) {
        for (const auto& [key, element] : value) putMember(key, element);
      } else {
        const_cast<T&>(value).JsonKeys(putMember);  // One list of keys serves both directions; this one only reads.
      }
      out.Close('}');
    }
  }

  template <class T>
  static void Take(const JsonNode& node, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value = node.Flag();
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = node.Text();
    } else if constexpr (std::is_floating_point_v<T>) {
      if (std::abs(node.Real()) > std::numeric_limits<T>::max()) Raise("{} is out of range", node.Real());
      value = static_cast<T>(node.Real());
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(Taken<std::underlying_type_t<T>>(node));
    } else if constexpr (std::is_integral_v<T>) {
      if (!std::in_range<T>(node.Integer())) Raise("{} is out of range", node.Integer());
      value = static_cast<T>(node.Integer());
    } else if constexpr (requires { value.use_count(); }) {
      value = std::make_shared<typename T::element_type>(Taken<typename T::element_type>(node));
    } else if constexpr (kIsNullable<T>) {
      value = node.IsNull() ? T() : T(Taken<typename T::value_type>(node));
    } else if constexpr (kIsList<T>) {
      value.clear();
      for (const JsonNode& element : node.Elements()) value.push_back(Taken<typename T::value_type>(element));
    } else if constexpr (kIsDictionary<T>) {
      value.clear();
      for (const auto& [key, element] : node.Members()) {
        value.insert_or_assign(KeyOf<typename T::key_type>(key), Taken<typename T::mapped_type>(element));
      }
    } else {
      value.JsonKeys([&node]<class Member>(std::string_view key, Member&& member) {
        if constexpr (std::is_lvalue_reference_v<Member>) {
          if (const auto found = node.Member(key)) Take(*found, member);
        }
      });
    }
  }

  template <class T>
  static T Taken(const JsonNode& node) {
    T value{};
    Take(node, value);
    return value;
  }

  template <class Key>
  static std::string KeyText(const Key& key) {
    if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
      return std::to_string(static_cast<std::int64_t>(key));
    } else {
      return std::string(key);
    }
  }

  template <class Key>
  static Key KeyOf(std::string_view text) {
    if constexpr (std::is_enum_v<Key>) {
      return static_cast<Key>(ParseNumber<std::underlying_type_t<Key>>(text));
    } else if constexpr (std::is_integral_v<Key>) {
      return ParseNumber<Key>(text);
    } else {
      return Key(text);
    }
  }
};

}  // namespace seafront
