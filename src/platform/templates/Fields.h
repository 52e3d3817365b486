#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/templates/Element.h"
#include "platform/templates/FieldValues.h"

namespace seafront {

class TemplateBuilder;

/// What a template says about one object, for its components' `Bind`.
///
/// A value comes from the attribute of its name. A `Ref`, or a vector of them, comes from the objects at or below this
/// one that are marked `field="name"`, in document order, or from an attribute that holds paths from this object.
/// Whatever no component asks for is an error in the template.
class Fields {
 public:
  /// Returns whether the template gives the field; `target` keeps its value when it does not.
  template <class T>
  bool Optional(std::string_view name, T& target) {
    const std::string* text = Attribute(name);
    if (text != nullptr && !ParseField(*text, target)) FailValue(name, *text);
    return text != nullptr;
  }
  template <class T>
  bool Optional(std::string_view name, Ref<T>& target) {
    const std::vector<Node*> nodes = Referenced(name);
    if (nodes.size() > 1) FailField(name, "is bound more than once");
    if (!nodes.empty()) target = As<T>(name, *nodes.front());
    return !nodes.empty();
  }
  template <class T>
  bool Optional(std::string_view name, std::vector<Ref<T>>& targets) {
    for (Node* referenced : Referenced(name)) targets.emplace_back(As<T>(name, *referenced));
    return !targets.empty();
  }

  template <class T>
  void Required(std::string_view name, T& target) {
    if (!Optional(name, target)) FailField(name, "is required");
  }

  /// Reads each child element `<tag .../>` as a record of its own.
  void Each(std::string_view tag, const std::function<void(Fields&)>& read);

  /// Lets clips and tweens at or below this object call `method` by name.
  void Method(std::string name, std::function<void()> method);
  /// The method that the attribute names, of the nearest component above that offers it; empty with no attribute.
  std::function<void()> Callback(std::string_view name);

  /// Raises an error that names the template's file and line.
  [[noreturn]] void Fail(std::string_view problem) const { element.Fail(problem); }

 private:
  friend class TemplateBuilder;

  /// `firstMark`: where the marks of the object's subtree begin among the builder's unclaimed marks.
  Fields(TemplateBuilder& builder, const Element& element, Node& node, size_t firstMark);

  const std::string* Attribute(std::string_view name);
  std::vector<Node*> Referenced(std::string_view name);
  void RejectUnread() const;
  [[noreturn]] void FailField(std::string_view name, std::string_view problem) const;
  [[noreturn]] void FailValue(std::string_view name, std::string_view text) const;

  template <class T>
  T* As(std::string_view name, Node& referenced) const {
    if constexpr (std::is_same_v<T, Node>) {
      return &referenced;
    } else {
      T* component = referenced.TryGet<T>();
      if (component == nullptr) FailField(name, "is bound to an object with no " + TypeName(typeid(T)));
      return component;
    }
  }

  TemplateBuilder& builder;
  const Element& element;
  Node& node;
  size_t firstMark;
  std::vector<bool> attributesRead;
  std::vector<bool> childrenRead;
};

}  // namespace seafront
