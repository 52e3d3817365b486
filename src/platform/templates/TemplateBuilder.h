#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/templates/ComponentTypes.h"
#include "platform/templates/Fields.h"

namespace seafront {

/// Makes the objects of one expanded template and binds their components.
class TemplateBuilder {
 public:
  /// Builds the tree under a switched-off holder, so that no hook runs before all of it is bound. Returns its root.
  static Node& Build(const Element& root, Node& holder);
  /// Tells a built tree that it is in its place.
  static void Settle(Node& root);

 private:
  friend class Fields;

  /// An object with the components that read one element: the object's own, or one that attaches to it.
  struct Plan {
    const Element* element;
    Node* node;
    std::vector<Component*> components;
    std::vector<Plan> children;
    bool attaches = false;
  };
  struct Mark {
    std::string_view field;
    Node* node;
    const Element* element;
  };
  struct OfferedMethod {
    std::string name;
    Node* node;
    Ref<Component> owner;
    std::function<void()> method;
  };
  struct WantedMethod {
    std::string name;
    Node* node;
    const Element* element;
    std::shared_ptr<std::function<void()>> method;
  };

  Plan Make(const Element& element, Node& node, bool attaches);
  void AddComponents(Plan& plan) const;
  void Bind(const Plan& plan);
  void BindComponents(const Plan& plan, size_t firstMark);
  std::vector<Node*> Claim(std::string_view field, const Node& node, size_t firstMark);
  void Connect(const WantedMethod& call) const;

  const ComponentTypes& types = ComponentTypes::Current();
  std::vector<Mark> marks;
  std::vector<OfferedMethod> methods;
  std::vector<WantedMethod> calls;
  Component* binding = nullptr;
};

}  // namespace seafront
