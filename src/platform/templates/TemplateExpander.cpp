/*
 * Resolves includes, parameters, conditions, loops, slots and styles, leaving a plain element tree
 * for the builder. The constructor reads the constants and styles first, as expansion relies on
 * both. ExpandFile then opens a Scope for one file, and ExpandInto handles one element, calling
 * back into ExpandFile for a Use and into ExpandLoop for a For. Results are appended to a list of
 * siblings, since one source element may yield none, one or many. Parsed sources are cached and
 * only read; changes go to copies.
 */
#include "platform/templates/TemplateExpander.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "platform/base/Runtime.h"
#include "platform/base/Strings.h"
#include "platform/resources/Resources.h"
#include "platform/templates/FieldValues.h"

namespace seafront {
namespace {

constexpr int kDeepestInclude = 16;
constexpr int kLongestLoop = 1000;

// A sum can serve as a condition: "${n % 2}" gives "0" for n = 4, which counts as not set.
bool IsSet(std::string_view value) { return !value.empty() && value != "false" && value != "0"; }

std::string Substituted(const Element& source, std::string_view text, const TemplateValues& values) {
  try {
    return Substitute(text, values);
  } catch (const std::exception& error) {
    // The caught error knows only the text, so it is raised again with the element's place.
    source.Fail(error.what());
  }
}

/// The element without its children. An attribute that a parameter leaves empty counts as not given.
Element WithValues(const Element& source, const TemplateValues& values) {
  Element element{.tag = source.tag, .where = source.where};
  for (const auto& [name, text] : source.attributes) {
    std::string value = Substituted(source, text, values);
    // With an empty parameter, hint="$hint" is dropped, so a style or a parameter's default can
    // fill it. A literal hint="" is kept.
    if (!value.empty() || text.empty()) element.attributes.push_back({name, std::move(value)});
  }
  return element;
}

bool MeetsCondition(const Element& source, Element& element) {
  // The source is asked too because WithValues drops an "if" that came out empty. Such a condition
  // is false, while an element with no "if" is wanted.
  const bool wanted = IsSet(element.Take("if")) || source.Find("if") == nullptr;
  return !IsSet(element.Take("unless")) && wanted;
}

void FillSlot(std::vector<Element>& siblings, std::vector<Element>& guests, std::string_view slot) {
  // Guests for other slots keep their order at the front; the matching ones move into the
  // siblings. A second slot of the same name therefore finds none left.
  const auto leaving =
      std::ranges::stable_partition(guests, [&](const Element& guest) { return guest.Value("slot") != slot; });
  for (Element& guest : leaving) {
    // The attribute has done its work and would otherwise reach the builder, where no component
    // may know it.
    guest.Take("slot");
    siblings.push_back(std::move(guest));
  }
  guests.erase(leaving.begin(), leaving.end());
}

}  // namespace

TemplateExpander::TemplateExpander() {
  const Element* sheet = Source("Styles");
  if (sheet == nullptr) return;
  for (const Element& source : sheet->children) {
    // The constants read so far are already usable here, so an entry can refer only to those above
    // it.
    Element entry = WithValues(source, constants);
    // Taken out so that a style does not pass its own name on to the elements that use it.
    const std::string name = entry.Take("name");
    if (entry.tag == "Constant") {
      constants[name] = entry.Value("value");
    } else if (entry.tag == "Style") {
      // Flattens the styles this one builds on before it is stored; they must stand above it. A
      // repeated constant replaces the earlier one, but a repeated style raises.
      ApplyStyles(entry);
      if (!styles.emplace(name, std::move(entry)).second) source.Fail(fmt::format("a second style \"{}\"", name));
    } else {
      source.Fail(fmt::format("unknown element <{}>", source.tag));
    }
  }
}

std::optional<Element> TemplateExpander::Expand(const std::string& path, std::set<std::string>& included) {
  const Element* source = Source(path);
  if (source == nullptr) return std::nullopt;
  // The empty element stands for an absent Use: no attributes, no guests and no place, so missing
  // parameters are reported at the Param itself.
  return ExpandFile(*source, {}, {.included = &included});
}

const std::string* TemplateExpander::Constant(std::string_view name) const {
  const auto found = constants.find(name);
  return found != constants.end() ? &found->second : nullptr;
}

const Element* TemplateExpander::Source(const std::string& path) {
  // Callers hold the returned pointer while nested templates add more sources, so the container
  // must keep its elements in place as it grows.
  if (const auto found = sources.find(path); found != sources.end()) return &found->second;
  const std::string file = path + ".xml";
  const auto xml = Runtime::GetHost().resources->Read(file);
  return xml ? &sources.emplace(path, Element::Parse(file, *xml)).first->second : nullptr;
}

Element TemplateExpander::ExpandFile(const Element& source, Element use, const Scope& outer) {
  // Stops a template that includes itself, directly or through others, from recursing without end.
  if (outer.nesting > kDeepestInclude) source.Fail("templates include each other");
  // The values start from the constants alone, so a template sees none of its user's parameters
  // unless they are passed on. Guests are borrowed from `use`, which lives as long as this call.
  Scope scope{constants, &use.children, outer.included, use.where.empty() ? "" : " < " + use.where, outer.nesting + 1};
  for (const Element& param : source.children) {
    if (param.tag != "Param") continue;
    const std::string name(param.Value("name"));
    const bool given = use.Find(name) != nullptr;
    if (!given && param.Find("default") == nullptr) {
      (use.where.empty() ? param : use).Fail(fmt::format("the parameter \"{}\" is not given", name));
    }
    // Parameters resolve in document order, so a default may use the ones above it. Taking the
    // given ones leaves in `use` just the attributes meant for the root.
    scope.values[name] = given ? use.Take(name) : Substituted(param, param.Value("default"), scope.values);
  }

  std::vector<Element> roots;
  ExpandInto(roots, source, scope);
  if (roots.size() != 1) source.Fail("a template must have exactly one root");
  Element& root = roots.front();
  // Guests without a slot name that no unnamed Slot took go to the end of the root's children. Any
  // guest still left asked for a slot that does not exist.
  FillSlot(root.children, use.children, "");
  for (const Element& guest : use.children) guest.Fail(fmt::format("unknown slot \"{}\"", guest.Value("slot")));
  for (auto& [name, value] : use.attributes) {
    // These two hold lists, so they are joined: "Glow" on the root and "Pulse" on the Use give
    // "Glow Pulse". Other attributes replace the root's.
    const bool adds = name == "component" || name == "field";
    root.Set(name, adds ? fmt::format("{} {}", root.Value(name), value) : std::move(value));
  }
  return std::move(root);
}

void TemplateExpander::ExpandInto(std::vector<Element>& siblings, const Element& source, const Scope& scope) {
  Element element = WithValues(source, scope.values);
  element.where += scope.includedFrom;
  // Comes before the children are expanded, so a condition can end a recursive include.
  if (!MeetsCondition(source, element)) return;
  if (element.tag == "Slot") return FillSlot(siblings, *scope.guests, element.Value("name"));
  // The loop needs the unexpanded source as well, because its children are expanded anew in each
  // round.
  if (element.tag == "For") return ExpandLoop(siblings, source, element, scope);

  ApplyStyles(element);
  // Children of a Use are expanded here, in the scope of the file that wrote them, before they
  // become guests of the used template.
  ExpandChildren(element.children, source, scope);
  if (element.tag != "Use") return siblings.push_back(std::move(element));

  const std::string name = element.Take("template");
  // "Dialog" means "Windows/Dialog", while "/Common/Dialog" means "Common/Dialog".
  const std::string path = name.starts_with('/') ? name.substr(1) : "Windows/" + name;
  const Element* used = Source(path);
  if (used == nullptr) element.Fail(fmt::format("unknown template \"{}\"", name));
  scope.included->insert(path);
  siblings.push_back(ExpandFile(*used, std::move(element), scope));
}

void TemplateExpander::ExpandChildren(std::vector<Element>& siblings, const Element& source, const Scope& scope) {
  for (const Element& child : source.children) {
    if (child.tag != "Param") ExpandInto(siblings, child, scope);
  }
}

void TemplateExpander::ExpandLoop(std::vector<Element>& siblings, const Element& source, const Element& loop,
                                  const Scope& scope) {
  std::vector<std::string> items;
  for (const std::string_view item : Tokens(loop.Value("in"))) items.emplace_back(item);
  if (loop.Find("in") == nullptr) {
    int from = 0;
    int to = 0;
    const bool valid = ParseField(loop.Value("from"), from) && ParseField(loop.Value("to"), to);
    // The size check comes first, so the subtraction cannot overflow. Multiplying by 1.0 takes the
    // absolute value as a double, which also holds for the smallest int.
    if (!valid || std::max(std::abs(1.0 * from), std::abs(1.0 * to)) > 1e6 || to - from > kLongestLoop) {
      loop.Fail("a loop needs \"in\", or a modest range in \"from\" and \"to\"");
    }
    // Both ends count: 1 to 3 gives three rounds, and 3 to 1 gives none.
    for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
  }
  // A copy, so the loop's names end with the loop, while the guests and the set of includes remain
  // shared through pointers.
  Scope round = scope;
  for (size_t index = 0; index < items.size(); ++index) {
    round.values[std::string(loop.Value("each"))] = items[index];
    if (const std::string* name = loop.Find("index")) round.values[*name] = std::to_string(index);
    ExpandChildren(siblings, source, round);
  }
}

// The element's own attributes win over its styles, and a later style over an earlier one.
void TemplateExpander::ApplyStyles(Element& element) const {
  const std::string text = element.Take("style");
  const auto names = Tokens(text);
  // An attribute already present is not replaced, so the last style must go first: in "base loud",
  // the colour of loud is added and that of base is then skipped. The names are views into `text`,
  // which has to outlive the loop.
  for (const std::string_view name : names | std::views::reverse) {
    const auto style = styles.find(name);
    if (style == styles.end()) element.Fail(fmt::format("unknown style \"{}\"", name));
    for (const auto& attribute : style->second.attributes) {
      if (element.Find(attribute.name) == nullptr) element.attributes.push_back(attribute);
    }
  }
}

}  // namespace seafront
