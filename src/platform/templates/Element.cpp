/*
 * Parses XML into a tree of Elements that remember their file and line, so that later complaints
 * can point to the source. Parse lets pugixml read the text, then Convert copies its nodes depth
 * first, in the order of the text. That order is what lets one LineCounter serve the whole tree.
 * Broken XML and refused content both end in a raised error.
 */
#include "platform/templates/Element.h"

#include <algorithm>

#include <pugixml.hpp>

#include "platform/base/Error.h"

namespace seafront {
namespace {

constexpr int kDeepestNesting = 100;

/// Turns offsets into "file:line", for offsets that never go back.
class LineCounter {
 public:
  LineCounter(const std::string& file, std::string_view text) : file(file), text(text) {}

  std::string Where(std::ptrdiff_t offset) {
    for (; counted < offset && counted < std::ssize(text); ++counted) line += text[counted] == '\n' ? 1 : 0;
    return fmt::format("{}:{}", file, line);
  }

 private:
  const std::string& file;
  std::string_view text;
  std::ptrdiff_t counted = 0;
  int line = 1;
};

Element Convert(const pugi::xml_node& node, LineCounter& lines, int nesting) {
  Element element{.tag = node.name(), .where = lines.Where(node.offset_debug())};
  if (node.type() != pugi::node_element) element.Fail("stray text");
  // Checked before going into the children, which bounds the recursion. The root has nesting 0, so
  // an element at 100 passes and one at 101 fails.
  if (nesting > kDeepestNesting) element.Fail("elements are nested too deeply");
  for (const auto& attribute : node.attributes()) {
    // Looks among the attributes copied so far, so the second of two equal names is the one that
    // fails.
    if (element.Find(attribute.name()) != nullptr) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const auto& child : node.children()) element.children.push_back(Convert(child, lines, nesting + 1));
  return element;
}

}  // namespace

const std::string* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found != attributes.end() ? &found->value : nullptr;
}

// A missing attribute and an empty one look alike here; Find tells them apart. The view points
// into the element and ends with a change to that attribute.
std::string_view Element::Value(std::string_view name) const {
  const std::string* value = Find(name);
  return value != nullptr ? std::string_view(*value) : std::string_view();
}

// Removing the old attribute first keeps names unique. A replaced attribute moves to the end of
// the list.
void Element::Set(std::string_view name, std::string value) {
  Take(name);
  attributes.push_back({std::string(name), std::move(value)});
}

std::string Element::Take(std::string_view name) {
  // Copied before the erase, which destroys the text that Value points to.
  std::string value(Value(name));
  std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
  return value;
}

void Element::Fail(std::string_view problem) const { Raise("{}: {}", where, problem); }

Element Element::Parse(const std::string& file, std::string_view xml) {
  LineCounter lines(file, xml);
  pugi::xml_document document;
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) Raise("{}: {}", lines.Where(result.offset), result.description());
  return Convert(document.document_element(), lines, 0);
}

}  // namespace seafront
