// What keeps a template out of a battle: a shape the builder would skip parts of, or a value its
// field cannot mean, anywhere in its tree.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/BattleTemplates.h"

namespace kestrom {
namespace {

using nlohmann::json;

// `said` is a fragment that the report must contain, not the full message, so wording around it
// may change without breaking a case.
struct TemplateCase {
  const char* text;
  std::string said;  // empty: nothing is wrong
};

class TemplateValues : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateValues, AreReportedByComponentAndField) {
  const TemplateCase& c = GetParam();
  // Malformed JSON throws here, so a typing error in a case fails the test instead of passing as a
  // reported problem.
  const json document = json::parse(c.text);
  const std::string problem = TemplateValueProblem(document);
  // The empty case needs its own exact comparison: searching for an empty string succeeds in any
  // text, so a false report would go unnoticed.
  if (c.said.empty()) {
    EXPECT_EQ(problem, "");
  } else {
    EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
  }
}

// The first case holds values that must pass: 0 for damage, mpCost and time, a small positive
// attackRate, and a negative rot. Intervals are stricter than amounts, so CDtime 0 is refused
// where damage 0 is fine. 1e39 and -4e38 are valid as doubles but exceed the largest 32-bit float,
// about 3.4e38. The nested cases show that the search goes through children at any depth, and into
// field overrides.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateValues,
    ::testing::Values(
        TemplateCase{R"({"components": [{"type": "G", "fields": {"damage": 0, "attackRate": 0.05,
                        "hp": 1, "mpCost": 0, "time": 0, "rot": -90}}]})",
                     ""},
        TemplateCase{R"({"components": [{"type": "G", "fields": {"damage": -50}}]})",
                     "G.damage is -50; it cannot be negative"},
        TemplateCase{R"({"components": [{"type": "S", "fields": {"hp": -1}}]})",
                     "S.hp is -1; it cannot be negative"},
        TemplateCase{R"({"components": [{"type": "L", "fields": {"energyCost": -0.5}}]})",
                     "L.energyCost is -0.5; it cannot be negative"},
        TemplateCase{R"({"components": [{"type": "G", "fields": {"attackRate": -1}}]})",
                     "G.attackRate is -1; an interval must be above 0"},
        TemplateCase{R"({"components": [{"type": "L", "fields": {"CDtime": 0}}]})",
                     "L.CDtime is 0; an interval must be above 0"},
        TemplateCase{R"({"components": [{"type": "G", "fields": {"offset": [0, 1e39, 0]}}]})",
                     "G.offset is 1e+39, which is not a finite 32-bit number"},
        TemplateCase{R"({"name": "R", "children": [{"name": "C", "position": [0, 0, -4e38]}]})",
                     "\"position\" holds -4e+38"},
        TemplateCase{R"({"children": [{"children": [{"components": [{"type": "Deep",
                        "fields": {"dps": -3}}]}]}]})",
                     "Deep.dps is -3"},
        // An instance of another template overriding a field of one of its components.
        TemplateCase{R"({"children": [{"template": "Bullet", "fields": {"Bullet":
                        {"damage": -2}}}]})",
                     "Bullet.damage is -2"}));

// A fault inside a child is reported under the child's own name: the bad component list in B names
// B, not its parent A.
TEST(TemplateShape, WhatTheBuilderWouldSkipIsNamed) {
  const struct {
    const char* text;
    std::string said;
  } cases[] = {
      {R"({"name": "A", "components": [{"type": "X"}], "children": [{"name": "B"}]})", ""},
      {R"({"name": "A", "components": {"type": "X"}})", "\"components\" of \"A\" is not a list"},
      {R"({"name": "A", "components": [{"fields": {}}]})", "a component of \"A\" has no \"type\""},
      {R"({"name": "A", "components": [{"type": "X", "fields": [1]}]})",
       "\"fields\" of X on \"A\" is not an object"},
      {R"({"name": "A", "children": {"name": "B"}})", "\"children\" of \"A\" is not a list"},
      {R"({"name": "A", "children": [{"name": "B", "components": 3}]})",
       "\"components\" of \"B\" is not a list"},
      {R"([1, 2])", "it is not a JSON object"},
  };
  for (const auto& c : cases) {
    // The cases share the same assertions, so the trace is what tells which template text failed.
    SCOPED_TRACE(c.text);
    const std::string problem = TemplateShapeProblem(json::parse(c.text));
    if (c.said.empty()) {
      EXPECT_EQ(problem, "");
    } else {
      // The whole report is printed on failure, as the fragment alone would not show what was said
      // instead.
      EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
    }
  }
}

}  // namespace
}  // namespace kestrom
