#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace seafront {

/// One element of a template, with where it was written.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
  };

  const std::string* Find(std::string_view name) const;
  /// The attribute's value; empty when there is no such attribute.
  std::string_view Value(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  /// Removes the attribute and returns its value.
  std::string Take(std::string_view name);
  /// Raises an error that names this element's file and line.
  [[noreturn]] void Fail(std::string_view problem) const;

  /// Reads a whole XML text; raises when it is malformed.
  static Element Parse(const std::string& file, std::string_view xml);

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string where;  ///< "file:line", followed by the places that included it.
};

}  // namespace seafront
