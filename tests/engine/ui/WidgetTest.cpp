/*
 * Checks the widgets one by one: values kept between 0 and 1, alpha from templates, typing into
 * inputs, markup in labels, scrolling and grid layout. Most tests set a widget directly and read
 * it back through the driver or the widget itself, while the input tests type through the driver.
 * Where a widget refers to another, as a slider to its foreground, the reference is read through
 * the component's field description with a small resolver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/UICollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine::ui {
namespace {

using testing::UiTestWorld;
// Fails every ordered comparison, so a careless clamp would let it through; the widgets are
// expected to turn it into 0.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct UnitCase {
  float given;
  float kept;
};

// Uses WithParamInterface and not TestWithParam, because UiTestWorld already derives from
// ::testing::Test and a second such base would be ambiguous.
class UnitValue : public UiTestWorld, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitValue, SliderBarAndFillStayBetweenZeroAndOne) {
  Object& o = Make("bar");
  auto* fill = Make("fill", &o).AddComponent<UISprite>();
  auto* slider = o.AddComponent<UISlider>();
  // Links the slider to its foreground through the field description. The lambda answers whatever
  // path it gets with the fill's handle, and an empty result means that no error was found.
  ASSERT_TRUE(
      slider->info()
          .Field("foreground")
          ->read(*slider, "fill", [&](const std::string&) { return fill->object().handle(); })
          .empty());
  slider->SetValue(GetParam().given);
  EXPECT_FLOAT_EQ(driver.SliderValue("UI Root/bar"), GetParam().kept);
  EXPECT_FLOAT_EQ(fill->fillAmount(), GetParam().kept) << "the foreground follows";
  // Set directly as well, to show that the sprite limits the value itself and not just through the
  // slider.
  fill->SetFillAmount(GetParam().given);
  EXPECT_FLOAT_EQ(fill->fillAmount(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitValue,
                         ::testing::Values(UnitCase{0.25f, 0.25f}, UnitCase{1.0f, 1.0f},
                                           UnitCase{1.5f, 1.0f}, UnitCase{-0.1f, 0.0f},
                                           UnitCase{kNaN, 0.0f},
                                           UnitCase{std::numeric_limits<float>::infinity(), 1.0f}));

struct AlphaCase {
  const char* fields;
  float alpha;
};

class TemplateAlpha : public UiTestWorld, public ::testing::WithParamInterface<AlphaCase> {};

// A backdrop written as a translucent colour must stay translucent; an "alpha" of its own wins.
TEST_P(TemplateAlpha, TheColoursAlphaCountsUnlessAnAlphaIsGiven) {
  auto* sprite = Make("backdrop").AddComponent<UISprite>();
  const auto fields = nlohmann::json::parse(GetParam().fields);
  // nlohmann::json goes through an object's keys in sorted order, so "alpha" is read before
  // "color" however the case writes them. The colour read later must not replace the alpha given.
  for (const auto& [name, value] : fields.items()) {
    ASSERT_TRUE(sprite->info().Field(name)->read(*sprite, value, PathResolver{}).empty()) << name;
  }
  sprite->OnCreate();
  EXPECT_FLOAT_EQ(sprite->alpha(), GetParam().alpha);
  EXPECT_FLOAT_EQ(sprite->color().w, GetParam().alpha);
}

// Out-of-range values are limited: a colour alpha of 3 ends as 1. An alpha of -2 ends as 0 and
// does not fall back to the colour's 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateAlpha,
    ::testing::Values(AlphaCase{R"({"color": [0, 0, 0, 0.6]})", 0.6f},
                      AlphaCase{R"({"color": [0, 0, 0, 0.6], "alpha": 0.25})", 0.25f},
                      AlphaCase{R"({"alpha": 0.5})", 0.5f}, AlphaCase{R"({})", 1.0f},
                      AlphaCase{R"({"color": [1, 1, 1, 3]})", 1.0f},
                      AlphaCase{R"({"color": [1, 1, 1, 0.5], "alpha": -2})", 0.0f}));

TEST_F(UiTestWorld, ProgressBarTellsOnlyRealChanges) {
  auto* bar = Make("hp").AddComponent<UIProgressBar>();
  int changes = 0;
  bar->onChange().Add([&] { ++changes; });
  bar->SetValue(0.5f);
  bar->SetValue(0.5f);
  bar->SetValue(kNaN);
  bar->SetValue(-3.0f);
  // The first 0.5 counts and its repeat does not; NaN becomes 0 and counts, and -3 is limited to
  // that same 0, so the total is 2.
  EXPECT_EQ(changes, 2);
}

TEST_F(UiTestWorld, SpriteKeepsItsAtlasNameSizeAndAlpha) {
  auto* sprite = Make("icon").AddComponent<UISprite>();
  sprite->SetAtlas("BuffAtlas");
  sprite->SetSpriteName("buff_heal");
  sprite->SetSize({54, 58});
  sprite->SetAlpha(2.0f);
  EXPECT_EQ(driver.SpriteName("UI Root/icon"), "buff_heal");
  EXPECT_EQ(sprite->atlas(), "BuffAtlas");
  EXPECT_EQ(sprite->size(), glm::vec2(54, 58));
  EXPECT_FLOAT_EQ(driver.SpriteAlpha("UI Root/icon"), 1.0f);
  sprite->SetEnabled(false);
  EXPECT_FALSE(sprite->enabled());
  EXPECT_TRUE(driver.IsActive("UI Root/icon")) << "a disabled sprite leaves its object active";
}

class InputTest : public UiTestWorld {
 protected:
  // Builds an input whose text is drawn by a child label, so tests can compare the value held with
  // the text shown.
  InputTest() {
    Object& o = Make("nameIF");
    o.AddComponent<UICollider>();
    input = o.AddComponent<UIInput>();
    Object& text = Make("Label", &o);
    label = text.AddComponent<UILabel>();
    // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(input->info()
                    .Field("label")
                    ->read(*input, "Label", [&](const std::string&) { return text.handle(); })
                    .empty());
  }
  UIInput* input = nullptr;
  UILabel* label = nullptr;
};

struct TypeCase {
  const char* typed;
  // With 0 there is no limit: "小明abc" keeps all its 5 characters.
  int limit;
  const char* value;
  std::size_t length;
};

class InputTyping : public InputTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(InputTyping, KeepsCleanTextUpToTheLimitInCodePoints) {
  input->SetCharacterLimit(GetParam().limit);
  ASSERT_TRUE(driver.Type("UI Root/nameIF", GetParam().typed));
  EXPECT_EQ(driver.InputValue("UI Root/nameIF"), GetParam().value);
  EXPECT_EQ(input->length(), GetParam().length);
}

// Line breaks, tabs and the delete character 7F are dropped, so "a\nb\tc\x7F" keeps 3 characters.
// The broken byte FF turns into one replacement character, which is three bytes long but adds 1 to
// the length.
INSTANTIATE_TEST_SUITE_P(Cases, InputTyping,
                         ::testing::Values(TypeCase{"小明abc", 0, "小明abc", 5},
                                           TypeCase{"铁拳机器人Max", 5, "铁拳机器人", 5},
                                           TypeCase{"Robo1234", 7, "Robo123", 7},
                                           TypeCase{"a\nb\tc\x7F", 0, "abc", 3},
                                           TypeCase{"x\xFFy", 0, "x\xEF\xBF\xBDy", 3},
                                           TypeCase{"", 3, "", 0}));

TEST_F(InputTest, PasswordIsMaskedOnlyWhereItIsDrawn) {
  input->SetKind(InputKind::Password);
  ASSERT_TRUE(driver.Type("UI Root/nameIF", "密码ab"));
  EXPECT_EQ(input->value(), "密码ab");
  // One star stands for each code point: two Chinese characters and two letters give four, though
  // the text has eight bytes. Backspace then takes away one code point and one star.
  EXPECT_EQ(label->text(), "****");
  input->Backspace();
  EXPECT_EQ(input->value(), "密码a");
  EXPECT_EQ(label->text(), "***");
}

TEST_F(InputTest, AnotherPlayersMarkupIsShownAsTyped) {
  input->SetValue("[ff0000]Boss[-]");
  // Reads the text after markup has been applied, so the tags must come through as plain
  // characters.
  EXPECT_EQ(label->shownText(), "[ff0000]Boss[-]");
}

TEST_F(InputTest, TypingNeedsAReachableInput) {
  input->object().SetActive(false);
  std::vector<std::string> failures;
  // Collects failures in a list, as the fixture's own driver would fail this test on the refusal
  // it expects.
  UIDriver recording(world, [&](const std::string& f) { failures.push_back(f); });
  EXPECT_FALSE(recording.Type("UI Root/nameIF", "x"));
  EXPECT_EQ(input->value(), "");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("inactive"), std::string::npos);
}

TEST_F(UiTestWorld, LabelInterpretsMarkupOnlyWhenAskedTo) {
  auto* label = Make("name").AddComponent<UILabel>();
  label->SetText("[b]Boss[/b]");
  EXPECT_EQ(driver.LabelShownText("UI Root/name"), "Boss");
  label->SetMarkup(false);
  EXPECT_EQ(driver.LabelShownText("UI Root/name"), "[b]Boss[/b]");
  // The stored text keeps its tags in both modes; only the shown text depends on the markup
  // setting.
  EXPECT_EQ(driver.LabelText("UI Root/name"), "[b]Boss[/b]");
}

TEST_F(UiTestWorld, ScrollViewResetReturnsToWhereItStarted) {
  Object& list = Make("list");
  // A start away from the origin, so a reset that merely went to zero would be caught.
  list.SetLocalPosition({10, 20, 0});
  auto* scroll = list.AddComponent<UIScrollView>();
  // No view is set here, and the content moves the full 300.
  scroll->Scroll({0, 300});
  EXPECT_EQ(scroll->offset(), glm::vec2(0, 300));
  scroll->ResetPosition();
  EXPECT_EQ(list.localPosition(), glm::vec3(10, 20, 0));
  EXPECT_EQ(scroll->offset(), glm::vec2(0, 0));
}

TEST_F(UiTestWorld, GridLaysOutActiveLiveChildrenInRows) {
  Object& panel = Make("panel");
  auto* grid = panel.AddComponent<UIGrid>();
  grid->SetLayout(138, 164, 3);
  std::vector<Object*> rows;
  for (int i = 0; i < 6; ++i) rows.push_back(&Make("row" + std::to_string(i), &panel));
  world.Destroy(*rows[0]);  // a row of the old list, gone at the end of the frame
  rows[2]->SetActive(false);
  // Runs before the frame ends, so the destroyed row must be passed over although the frame has
  // not yet cleared it away.
  grid->Reposition();

  // Skipped rows take up no cell: 1, 3 and 4 fill the first line of three at steps of 138, and 5
  // starts the next one 164 lower.
  const std::vector<std::pair<int, glm::vec3>> expected = {
      {1, {0, 0, 0}}, {3, {138, 0, 0}}, {4, {276, 0, 0}}, {5, {0, -164, 0}}};
  for (const auto& [index, position] : expected) {
    EXPECT_EQ(rows[index]->localPosition(), position) << "row " << index;
  }
}

}  // namespace
}  // namespace engine::ui
