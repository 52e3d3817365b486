/*
 * Turns an expanded element tree into objects in two passes. Make creates the nodes and components
 * and records them in a tree of Plans; Bind then walks the Plans from the bottom up and lets the
 * components read their fields. Unclaimed `field` marks, offered methods and wanted methods
 * collect in the builder meanwhile, and Build settles them last: a mark left over is an error, and
 * callbacks are connected. Plans, marks and wanted methods point into the elements, which must
 * stay in place until Build returns.
 */
#include "platform/templates/TemplateBuilder.h"

#include <fmt/core.h>

#include "platform/base/Lists.h"

namespace seafront {
namespace {

/// `<With component="X">` attaches any component to the enclosing object, with attributes of its own.
constexpr std::string_view kWithTag = "With";
constexpr std::string_view kPlainTag = "Node";

// Each setter runs only when the template gives the attribute, so the initial values here are mere
// storage and the node otherwise keeps its own defaults.
void BindObject(Node& node, Fields& fields) {
  if (std::string name; fields.Optional("name", name)) node.SetName(std::move(name));
  if (std::string tag; fields.Optional("tag", tag)) node.SetTag(std::move(tag));
  if (bool active = true; fields.Optional("active", active)) node.SetActive(active);
  if (Vec2 position{}; fields.Optional("at", position)) node.SetPosition(position);
  if (Vec2 scale{}; fields.Optional("scale", scale)) node.SetScale(scale);
  if (float rotation = 0; fields.Optional("rotation", rotation)) node.SetRotation(rotation);
  if (float alpha = 0; fields.Optional("alpha", alpha)) node.SetAlpha(alpha);
  if (int layer = 0; fields.Optional("cameraLayer", layer)) node.SetCameraLayer(layer);
}

Node& AddObjectFor(const Element& element, Node& parent) {
  const std::string* name = element.Find("name");
  return parent.AddChild(name != nullptr ? *name : element.tag);
}

}  // namespace

Node& TemplateBuilder::Build(const Element& root, Node& holder) {
  TemplateBuilder builder;
  if (root.tag != kPlainTag && builder.types.Find(root.tag) == nullptr) {
    root.Fail(fmt::format("unknown element <{}>", root.tag));
  }
  // The whole tree exists before anything binds, so a path in an attribute can reach an object
  // that comes later in the document.
  const Plan plan = builder.Make(root, AddObjectFor(root, holder), false);
  builder.Bind(plan);
  for (const Mark& mark : builder.marks) mark.element->Fail(fmt::format("unknown field \"{}\"", mark.field));
  // Has to wait until all is bound: children bind before their parents, so a method above is
  // offered after the callback below has asked for it.
  for (const WantedMethod& call : builder.calls) builder.Connect(call);
  return *plan.node;
}

// Template's Place calls this after reparenting and before switching the objects on, so OnBuilt
// precedes activation.
void TemplateBuilder::Settle(Node& root) {
  for (Component* component : root.AllInChildren<Component>(Inactive::Include)) {
    component->Object().Guard([component] { component->OnBuilt(); });
  }
}

TemplateBuilder::Plan TemplateBuilder::Make(const Element& element, Node& node, bool attaches) {
  Plan plan{.element = &element, .node = &node, .attaches = attaches};
  AddComponents(plan);
  // Children of an attached element become no objects; they are records for its component to read
  // through Fields::Each.
  if (attaches) return plan;
  for (const Element& child : element.children) {
    const ComponentTypes::Type* type = types.Find(child.tag);
    // An attaching child shares its parent's node instead of getting one of its own.
    if (child.tag == kWithTag || (type != nullptr && type->attaches)) {
      plan.children.push_back(Make(child, node, true));
    } else if (child.tag == kPlainTag || type != nullptr) {
      plan.children.push_back(Make(child, AddObjectFor(child, node), false));
    }
  }
  return plan;
}

void TemplateBuilder::AddComponents(Plan& plan) const {
  const Element& element = *plan.element;
  std::vector<std::string_view> names;
  const auto want = [&names](std::string_view name) {
    // Duplicates keep their first place: <Label component="Glow Label"> gives Label, then Glow.
    // The order matters, since "enabled" applies to the first component.
    if (!Contains(names, name)) names.push_back(name);
  };
  if (element.tag != kPlainTag && element.tag != kWithTag) want(element.tag);
  for (const auto& attribute : element.attributes) {
    // Attributes of an attached element belong to its own component, so they imply no others.
    const std::string* implied = plan.attaches ? nullptr : types.ImpliedBy(attribute.name);
    if (implied != nullptr) want(*implied);
  }
  for (const std::string_view name : Tokens(element.Value("component"))) want(name);
  for (const std::string_view name : names) {
    const ComponentTypes::Type* type = types.Find(name);
    if (type == nullptr) element.Fail(fmt::format("unknown component \"{}\"", name));
    plan.components.push_back(&plan.node->Attach(type->make()));
  }
}

// Children first, so that a mark goes to the nearest component above it that has such a field.
void TemplateBuilder::Bind(const Plan& plan) {
  // From here to the end of the list lie the unclaimed marks of this subtree. Nested calls start
  // further along, so a claim below cannot take marks of an ancestor or an earlier sibling.
  const size_t firstMark = marks.size();
  const auto addMarks = [this](const Plan& marked) {
    for (const std::string_view field : Tokens(marked.element->Value("field"))) {
      marks.push_back({field, marked.node, marked.element});
    }
  };
  addMarks(plan);
  for (const Plan& child : plan.children) child.attaches ? addMarks(child) : Bind(child);
  // Attached components wait until all objects below have bound and left their marks, and they
  // choose before the object's own components do.
  for (const Plan& child : plan.children) {
    if (child.attaches) BindComponents(child, firstMark);
  }
  BindComponents(plan, firstMark);
}

void TemplateBuilder::BindComponents(const Plan& plan, size_t firstMark) {
  Fields fields(*this, *plan.element, *plan.node, firstMark);
  // Asked for only to flag them as read; AddComponents and Bind have used them already.
  fields.Attribute("component");
  fields.Attribute("field");
  // Plans point into the element's child vector, so the pointer difference is the child's index: 2
  // for the third child.
  for (const Plan& child : plan.children) fields.childrenRead[child.element - plan.element->children.data()] = true;
  if (!plan.attaches) BindObject(*plan.node, fields);
  // With no component the attribute is not asked for, so "enabled" on a bare Node is rejected as
  // unknown.
  if (bool enabled = true; !plan.components.empty() && fields.Optional("enabled", enabled)) {
    plan.components.front()->SetEnabled(enabled);
  }
  // The components share one Fields, so several may read the same attribute, and the check for
  // unread ones must follow the last Bind.
  for (Component* component : plan.components) {
    binding = component;
    component->Bind(fields);
  }
  fields.RejectUnread();
}

// An object's own mark is for its own components only when nothing below it has the same mark.
std::vector<Node*> TemplateBuilder::Claim(std::string_view field, const Node& node, size_t firstMark) {
  const auto first = marks.begin() + static_cast<std::ptrdiff_t>(firstMark);
  const bool below =
      std::any_of(first, marks.end(), [&](const Mark& m) { return m.field == field && m.node != &node; });
  // Claimed marks move to the end, in document order. With "icon" on the object itself and on two
  // below, the two are taken and its own stays in the list for a later claim.
  const auto claimed = std::stable_partition(
      first, marks.end(), [&](const Mark& m) { return m.field != field || (below && m.node == &node); });
  std::vector<Node*> nodes;
  std::transform(claimed, marks.end(), std::back_inserter(nodes), [](const Mark& m) { return m.node; });
  marks.erase(claimed, marks.end());
  return nodes;
}

void TemplateBuilder::Connect(const WantedMethod& call) const {
  // The search starts at the object itself. Among the methods of one object, the first offered
  // wins.
  for (const Node* node = call.node; node != nullptr; node = node->Parent()) {
    for (const OfferedMethod& offered : methods) {
      if (offered.node != node || offered.name != call.name) continue;
      *call.method = [owner = offered.owner, method = offered.method] {
        // The owner is tested at each call, so the callback does nothing once that reference is
        // empty.
        if (owner) method();
      };
      return;
    }
  }
  call.element->Fail(fmt::format("no component above has a method \"{}\"", call.name));
}

}  // namespace seafront
