#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace kestrom {

// Whether the templates a battle builds can be built as written. The builder skips what it
// cannot use with a log line, so a damaged template would otherwise fight on without its part,
// and a value its field cannot mean (a negative damage heals) would change the battle silently.

// The first part of a template the builder would skip: "components" or "children" that are not
// lists, a component without a type, "fields" that are no object. Empty when there is none.
std::string TemplateShapeProblem(const nlohmann::json& document);

// The first value of a template that its field cannot mean: a number that is not finite as a
// 32-bit float, a negative damage, cost or hit points, or an interval of 0 or less. It names
// the component and the field. Empty when every value can be meant.
std::string TemplateValueProblem(const nlohmann::json& document);

// The first problem among the templates `names` and every template their values name, in turn:
// one that does not load (naming its file and why) or one with a shape or value problem (naming
// the template). Empty when all of them can be built.
std::string BattleTemplatesProblem(engine::Resources& resources,
                                   std::span<const std::string> names);

}  // namespace kestrom
