/*
 * Checks JSON templates before a battle is built from them and reports the first problem as text,
 * an empty string meaning none was found. BattleTemplatesProblem starts from the given names,
 * loads each document and runs two recursive passes over its node tree, first shape and then
 * values. Strings in a document that match a listed template name join the queue, so the check
 * spreads to templates reached indirectly. The value pass steps over parts of the wrong type,
 * which is why the shape pass has to come first. Nothing is kept between calls.
 */
#include "game/battle/BattleTemplates.h"

#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <limits>
#include <set>

#include "engine/assets/DataFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogText.h"

namespace kestrom {
namespace {

using Json = nlohmann::json;

// Fields whose value is an amount that only makes sense from 0 up: what hurts, what it costs,
// what it can take.
bool MustNotBeNegative(std::string_view field) {
  // Names are compared whole and case-sensitively. A field found neither here nor in
  // MustBePositive is checked for finiteness alone.
  for (const char* name : {"damage", "dps", "damageRate", "mpCost", "energyCost",
                           "energyCostPerSec", "hp", "hpMax", "hpAdd"}) {
    if (field == name) return true;
  }
  return false;
}

// Intervals a module waits between uses: at 0 or less it would use every frame.
bool MustBePositive(std::string_view field) {
  return field == "attackRate" || field == "CDtime";
}

// A number as the 32-bit float a field keeps: beyond the float range it reads as infinite.
bool FiniteAsFloat(const Json& value) {
  // Integers and non-numbers pass: even the largest 64-bit integer, about 1.8e19, is far below the
  // float limit of about 3.4e38.
  if (!value.is_number_float()) return true;
  const double number = value.get<double>();
  // The test is made on the double, before any narrowing: 1e39 is a finite double but is refused
  // here, while 1e38 passes.
  return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

// Searches depth first and returns the text of the first offending number, so callers use one
// result both as the verdict and as wording for their message.
std::string NonFiniteIn(const Json& value) {
  if (value.is_array()) {
    for (const Json& item : value) {
      if (std::string problem = NonFiniteIn(item); !problem.empty()) return problem;
    }
    return {};
  }
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      if (std::string problem = NonFiniteIn(item); !problem.empty()) return problem;
    }
    return {};
  }
  return FiniteAsFloat(value) ? std::string() : value.dump();
}

// Numbers nested in lists or objects get the finite check, while the sign rules apply to a field
// that is itself a number. For example, damage -5 and CDtime 0 are reported, but damage 0 passes.
// `type` is used just for the message.
std::string FieldsProblem(const Json& fields, std::string_view type) {
  if (!fields.is_object()) return {};
  for (const auto& [field, value] : fields.items()) {
    if (const std::string number = NonFiniteIn(value); !number.empty()) {
      return fmt::format("{}.{} is {}, which is not a finite 32-bit number", type, field, number);
    }
    if (!value.is_number()) continue;
    const double number = value.get<double>();
    if (MustNotBeNegative(field) && number < 0.0) {
      return fmt::format("{}.{} is {}; it cannot be negative", type, field, value.dump());
    }
    if (MustBePositive(field) && number <= 0.0) {
      return fmt::format("{}.{} is {}; an interval must be above 0", type, field, value.dump());
    }
  }
  return {};
}

// Checks the node's transform, its components, its overrides and then its children by recursion.
// An absent key is no problem.
std::string NodeValueProblem(const Json& node) {
  if (!node.is_object()) return {};
  for (const char* key : {"position", "rotation", "scale"}) {
    if (auto it = node.find(key); it != node.end()) {
      if (const std::string number = NonFiniteIn(*it); !number.empty()) {
        return fmt::format("\"{}\" holds {}, which is not a finite 32-bit number", key, number);
      }
    }
  }
  if (auto list = node.find("components"); list != node.end() && list->is_array()) {
    for (const Json& entry : *list) {
      if (!entry.is_object()) continue;
      const auto type = entry.find("type");
      const std::string typeName =
          type != entry.end() && type->is_string() ? type->get<std::string>() : "?";
      if (auto fields = entry.find("fields"); fields != entry.end()) {
        if (std::string problem = FieldsProblem(*fields, typeName); !problem.empty()) {
          return problem;
        }
      }
    }
  }
  // An instance of another template overrides fields by component type.
  if (auto overrides = node.find("fields");
      overrides != node.end() && overrides->is_object() && node.contains("template")) {
    // The keys here are component types and the values their field objects, so FieldsProblem
    // serves overrides and ordinary components alike.
    for (const auto& [type, fields] : overrides->items()) {
      if (std::string problem = FieldsProblem(fields, type); !problem.empty()) return problem;
    }
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (const Json& child : *children) {
      if (std::string problem = NodeValueProblem(child); !problem.empty()) return problem;
    }
  }
  return {};
}

// Messages identify the node by its "name", failing that by its "template", and failing both by
// "?". The recursion carries no path, so a nested problem is reported with the name of its own
// node.
std::string NodeShapeProblem(const Json& node) {
  if (!node.is_object()) return "a child is not a JSON object";
  const std::string name = node.value("name", node.value("template", std::string("?")));
  if (auto list = node.find("components"); list != node.end()) {
    if (!list->is_array()) return fmt::format("\"components\" of \"{}\" is not a list", name);
    for (const Json& entry : *list) {
      // An entry that is no object gets end() instead of a lookup. The condition below tests
      // is_object() first, so `type` is dereferenced only when the entry is an object that has
      // one.
      const auto type = entry.is_object() ? entry.find("type") : entry.end();
      if (!entry.is_object() || type == entry.end() || !type->is_string()) {
        return fmt::format("a component of \"{}\" has no \"type\"", name);
      }
      if (auto fields = entry.find("fields"); fields != entry.end() && !fields->is_object()) {
        return fmt::format("\"fields\" of {} on \"{}\" is not an object", type->get<std::string>(),
                           name);
      }
    }
  }
  if (auto fields = node.find("fields"); fields != node.end() && !fields->is_object()) {
    return fmt::format("\"fields\" of \"{}\" is not an object", name);
  }
  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) return fmt::format("\"children\" of \"{}\" is not a list", name);
    for (const Json& child : *children) {
      if (std::string problem = NodeShapeProblem(child); !problem.empty()) return problem;
    }
  }
  return {};
}

// Every string of a document that names a template of the folder.
void NamedTemplates(const Json& value, const std::set<std::string, std::less<>>& known,
                    std::deque<std::string>& out) {
  if (value.is_string()) {
    // A string counts whatever key it stands under, while object keys themselves are not compared.
    // The same name may be pushed repeatedly; the caller's `seen` set drops the repeats.
    if (known.count(value.get_ref<const std::string&>())) out.push_back(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const Json& item : value) NamedTemplates(item, known, out);
  }
}

}  // namespace

std::string TemplateShapeProblem(const Json& document) {
  if (!document.is_object()) return "it is not a JSON object";
  return NodeShapeProblem(document);
}

// Meant for a document that has passed TemplateShapeProblem: a malformed part is stepped over
// here, not reported.
std::string TemplateValueProblem(const Json& document) {
  return NodeValueProblem(document);
}

std::string BattleTemplatesProblem(engine::Resources& resources,
                                   std::span<const std::string> names) {
  const std::vector<std::string> listing = resources.TemplateNames();
  // The listing limits which strings are followed as references. The names passed in are checked
  // even if the listing lacks them.
  const std::set<std::string, std::less<>> known(listing.begin(), listing.end());
  std::deque<std::string> queue(names.begin(), names.end());
  std::set<std::string, std::less<>> seen;
  while (!queue.empty()) {
    const std::string name = std::move(queue.front());
    queue.pop_front();
    // insert() tells whether the name is new, which ends cycles: if A names B and B names A, the
    // second A is dropped. An invalid name is skipped without a problem, before it can become part
    // of a path.
    if (!engine::Resources::IsValidName(name) || !seen.insert(name).second) continue;
    const std::filesystem::path file = resources.folder() / (name + ".json");
    const Json* document = resources.Load(name);
    if (!document) {
      // The store has said why in the log; the reading says it again for the caller.
      const engine::JsonRead read = engine::ReadDataFile(file);
      const std::string why = read.ok() ? "it is not a JSON object" : read.error;
      return fmt::format("the template file {}: {}", file.string(), why);
    }
    if (std::string problem = TemplateShapeProblem(*document); !problem.empty()) {
      return fmt::format("the template file {}: {}", file.string(), problem);
    }
    if (std::string problem = TemplateValueProblem(*document); !problem.empty()) {
      return fmt::format("the template {} ({}): {}", engine::Quoted(name), file.string(), problem);
    }
    NamedTemplates(*document, known, queue);
  }
  return {};
}

}  // namespace kestrom
