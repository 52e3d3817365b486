#include "platform/templates/Template.h"

#include <map>

#include "platform/scene/Scene.h"
#include "platform/templates/TemplateBuilder.h"
#include "platform/templates/TemplateExpander.h"

namespace seafront {
namespace {

struct LoadedTemplates {
  std::map<std::string, Template, std::less<>> byPath;
};

/// A switched-off object under which a copy is built. It goes at the end of the frame, with a copy that failed.
Node& BuildingSite() {
  Node& site = Scene::Create("Building site");
  site.SetActive(false);
  site.Destroy();
  return site;
}

/// Moves built objects to their place; all are there and settled before the first of them wakes.
void Place(const std::vector<Node*>& built, Node* parent) {
  std::vector<Node*> active;
  for (Node* node : built) {
    if (node->ActiveSelf()) active.push_back(node);
    node->SetActive(false);
    node->SetParent(parent);
    TemplateBuilder::Settle(*node);
  }
  for (Node* node : active) node->SetActive(true);
}

}  // namespace

const Template* Template::Load(std::string_view path) {
  auto& loaded = Runtime::Get<LoadedTemplates>().byPath;
  if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;
  Template fresh;
  fresh.path = path;
  auto root = Runtime::Get<TemplateExpander>().Expand(fresh.path, fresh.includes);
  if (!root) return nullptr;
  fresh.root = std::move(*root);
  return &loaded.emplace(path, std::move(fresh)).first->second;
}

Node& Template::Instantiate(Node* parent) const {
  Node& copy = TemplateBuilder::Build(root, BuildingSite());
  copy.SetName(path.substr(path.rfind('/') + 1) + "(Clone)");
  Place({&copy}, parent);
  return copy;
}

void Template::InstantiateChildren() const {
  std::vector<Node*> trees;
  for (const auto& child : TemplateBuilder::Build(root, BuildingSite()).Children()) trees.push_back(child.get());
  Place(trees, nullptr);
}

bool ParseField(std::string_view text, const Template*& value) {
  value = Template::Load(text);
  return value != nullptr;
}

}  // namespace seafront
