#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/templates/Element.h"
#include "platform/templates/Substitution.h"

namespace seafront {

/// Reads template files and resolves their parameters, includes, loops, conditions and styles, leaving plain elements.
class TemplateExpander {
 public:
  TemplateExpander();

  /// Nothing when there is no such file. The paths of the templates that it includes are added to `included`.
  std::optional<Element> Expand(const std::string& path, std::set<std::string>& included);
  /// The value of a `<Constant>` of the style sheet; null when it has none of that name.
  const std::string* Constant(std::string_view name) const;

 private:
  struct Scope {
    TemplateValues values;
    std::vector<Element>* guests;  // The children of the `<Use>` that wait for their `<Slot>`.
    std::set<std::string>* included;
    std::string includedFrom;
    int nesting;
  };

  const Element* Source(const std::string& path);
  Element ExpandFile(const Element& source, Element use, const Scope& outer);
  void ExpandInto(std::vector<Element>& siblings, const Element& source, const Scope& scope);
  void ExpandChildren(std::vector<Element>& siblings, const Element& source, const Scope& scope);
  void ExpandLoop(std::vector<Element>& siblings, const Element& source, const Element& loop, const Scope& scope);
  void ApplyStyles(Element& element) const;

  std::map<std::string, Element> sources;
  std::map<std::string, Element, std::less<>> styles;
  TemplateValues constants;
};

}  // namespace seafront
