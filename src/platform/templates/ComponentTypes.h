#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Runtime.h"
#include "platform/scene/Component.h"

namespace seafront {

/// The components that templates can name. Each folder adds its own in one function.
class ComponentTypes {
 public:
  struct Type {
    std::unique_ptr<Component> (*make)();
    bool attaches;
  };

  static ComponentTypes& Current() { return Runtime::Get<ComponentTypes>(); }

  /// `<Name>` is an object that carries the component; `component="Name"` puts one on any object.
  template <class T>
  void Add(std::string name) {
    types[std::move(name)] = {&Make<T>, false};
  }
  /// Adds each type under its class name.
  template <class... T>
  void Add() {
    (Add<T>(TypeName(typeid(T))), ...);
  }
  /// `<Name>` makes no object: it puts the component on the enclosing one.
  template <class... T>
  void AddAttaching() {
    ((types[TypeName(typeid(T))] = {&Make<T>, true}), ...);
  }
  /// An object whose element has this attribute gets the named component without asking for it.
  void Imply(std::string attribute, std::string typeName) { implied[std::move(attribute)] = std::move(typeName); }

  const Type* Find(std::string_view name) const {
    const auto found = types.find(name);
    return found != types.end() ? &found->second : nullptr;
  }
  const std::string* ImpliedBy(std::string_view attribute) const {
    const auto found = implied.find(attribute);
    return found != implied.end() ? &found->second : nullptr;
  }

 private:
  template <class T>
  static std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
  }

  std::map<std::string, Type, std::less<>> types;
  std::map<std::string, std::string, std::less<>> implied;
};

}  // namespace seafront
