/*
 * Hands an element's attributes, child records and object references to the components that bind
 * to it, and flags which of them were asked for. Once the last component has bound, the builder
 * calls RejectUnread, which raises on whatever is still unflagged. Marked references, offered
 * methods and wanted methods go through lists in the builder, which outlive this object.
 */
#include "platform/templates/Fields.h"

#include <fmt/core.h>

#include "platform/templates/TemplateBuilder.h"

namespace seafront {

Fields::Fields(TemplateBuilder& builder, const Element& element, Node& node, size_t firstMark)
    : builder(builder),
      element(element),
      node(node),
      firstMark(firstMark),
      attributesRead(element.attributes.size()),
      childrenRead(element.children.size()) {}

void Fields::Each(std::string_view tag, const std::function<void(Fields&)>& read) {
  for (size_t i = 0; i < element.children.size(); ++i) {
    if (element.children[i].tag != tag) continue;
    childrenRead[i] = true;
    // The record shares this object's node and marks but has flags of its own, so it can be
    // checked as soon as `read` returns.
    Fields record(builder, element.children[i], node, firstMark);
    read(record);
    record.RejectUnread();
  }
}

void Fields::Method(std::string name, std::function<void()> method) {
  // `binding` is the component whose Bind is running; it becomes the owner that Connect's wrapper
  // tests before a call.
  builder.methods.push_back({std::move(name), &node, builder.binding, std::move(method)});
}

std::function<void()> Fields::Callback(std::string_view name) {
  const std::string* methodName = Attribute(name);
  if (methodName == nullptr) return {};
  // Components above are bound later, so the builder fills the method in at the end.
  const auto method = std::make_shared<std::function<void()>>();
  // The returned function and this entry share one std::function. It is empty until Connect
  // assigns it, and calling it before then throws std::bad_function_call.
  builder.calls.push_back({*methodName, &node, &element, method});
  return [method] { (*method)(); };
}

const std::string* Fields::Attribute(std::string_view name) {
  for (size_t i = 0; i < element.attributes.size(); ++i) {
    if (element.attributes[i].name != name) continue;
    attributesRead[i] = true;
    return &element.attributes[i].value;
  }
  return nullptr;
}

std::vector<Node*> Fields::Referenced(std::string_view name) {
  const std::string* paths = Attribute(name);
  // Marks are claimed only when the attribute is absent; otherwise they stay in the list for
  // components further up.
  if (paths == nullptr) return builder.Claim(name, node, firstMark);
  std::vector<Node*> nodes;
  for (const std::string_view path : Tokens(*paths, ",")) {
    nodes.push_back(node.Find(path));
    if (nodes.back() == nullptr) FailField(name, fmt::format("names no object: \"{}\"", path));
  }
  return nodes;
}

void Fields::RejectUnread() const {
  for (size_t i = 0; i < attributesRead.size(); ++i) {
    if (!attributesRead[i])
      Fail(fmt::format("unknown attribute \"{}\" on <{}>", element.attributes[i].name, element.tag));
  }
  for (size_t i = 0; i < childrenRead.size(); ++i) {
    if (!childrenRead[i]) element.children[i].Fail(fmt::format("unknown element <{}>", element.children[i].tag));
  }
}

void Fields::FailField(std::string_view name, std::string_view problem) const {
  Fail(fmt::format("the field \"{}\" {}", name, problem));
}

void Fields::FailValue(std::string_view name, std::string_view text) const {
  FailField(name, fmt::format("cannot be \"{}\"", text));
}

}  // namespace seafront
