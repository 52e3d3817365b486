#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"
#include "platform/templates/Element.h"

namespace seafront {

/// A tree of objects described by an XML resource, from which copies are made. See docs/TEMPLATES.md.
class Template {
 public:
  /// The template at a resource path without its extension, kept for the run. Null when there is no such file; raises,
  /// naming file and line, when it is broken.
  static const Template* Load(std::string_view path);

  /// A copy named "Name(Clone)" under `parent`, or at the top of the tree. Its creation hooks have run on return.
  Node& Instantiate(Node* parent = nullptr) const;
  /// Puts a copy of each of the root's children at the top of the tree, as a scene.
  void InstantiateChildren() const;

  const std::string& Path() const { return path; }
  /// The template with its includes, loops and styles resolved.
  const Element& Root() const { return root; }
  /// The paths of all templates that this one includes.
  const std::set<std::string>& Includes() const { return includes; }

 private:
  std::string path;
  Element root;
  std::set<std::string> includes;
};

/// A field that names a template by its path.
bool ParseField(std::string_view text, const Template*& value);

}  // namespace seafront
