#include <gtest/gtest.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine::ui {
namespace {

using testing::UiTestWorld;

// Counts "OnLocalize" deliveries, as screen controllers that redraw on a switch do.
class LocalizeCounter : public Component {
 public:
  static void Describe(ComponentDescriptor<LocalizeCounter>& d) {
    d.Operation("OnLocalize", &LocalizeCounter::OnLocalize);
  }
  void OnLocalize() { ++calls; }
  int calls = 0;
};
KESTROM_REGISTER_COMPONENT(LocalizeCounter);

class LocalizationTest : public UiTestWorld {
 protected:
  UILabel& LocalizedLabel(const char* name, const char* key, Object* parent = nullptr) {
    Object& o = Make(name, parent);
    UILabel& label = *o.AddComponent<UILabel>();
    o.AddComponent<UILocalize>()->SetKey(key);
    return label;
  }
};

TEST_F(LocalizationTest, FirstLanguageOfTheTableIsCurrentAndMissingKeysReadAsTheKey) {
  EXPECT_EQ(localization.language(), "Chinese");
  EXPECT_EQ(localization.Get("greeting"), "你好");
  LogCapture log;
  EXPECT_EQ(localization.Get("UI_NoSuchKey"), "UI_NoSuchKey");
  EXPECT_EQ(localization.Get("UI_NoSuchKey"), "UI_NoSuchKey");
  EXPECT_EQ(log.Count("UI_NoSuchKey", LogLevel::Warning), 1) << "reported once, not per draw";
}

TEST_F(LocalizationTest, FormatFillsTheCurrentLanguagesText) {
  EXPECT_EQ(localization.Format("distance", {12.345f}), "距离：12.3米");
  localization.SetLanguage("English");
  EXPECT_EQ(localization.Format("distance", {12.345f}), "Distance: 12.3 m");
  LogCapture log;
  EXPECT_EQ(localization.Format("distance", {}), "Distance: {0:F1} m");
  EXPECT_TRUE(log.Contains("missing argument", LogLevel::Warning));
}

TEST_F(LocalizationTest, SwitchRelocalizesLabelsOnHiddenScreensAndTellsControllers) {
  Object& hiddenScreen = Make("UI_shop");
  UILabel& hiddenLabel = LocalizedLabel("title", "greeting", &hiddenScreen);
  UILabel& shownLabel = LocalizedLabel("bye", "farewell");
  hiddenScreen.SetActive(false);
  Object& other = world.CreateObject("Game");  // a second root
  auto* counter = other.AddComponent<LocalizeCounter>();
  Frames(1);

  EXPECT_TRUE(localization.SetLanguage("English"));
  EXPECT_EQ(hiddenLabel.text(), "Hello");
  EXPECT_EQ(shownLabel.text(), "Goodbye");
  EXPECT_EQ(counter->calls, 1);

  EXPECT_TRUE(localization.SetLanguage("English"));
  EXPECT_EQ(counter->calls, 1) << "no broadcast when nothing changes";
}

TEST_F(LocalizationTest, UnknownLanguageChangesNothing) {
  LogCapture log;
  EXPECT_FALSE(localization.SetLanguage("Klingon"));
  EXPECT_EQ(localization.language(), "Chinese");
  EXPECT_TRUE(log.Contains("Klingon", LogLevel::Warning));
}

TEST_F(LocalizationTest, LocalizeFollowsItsKeyOnlyWhileEnabled) {
  UILabel& label = LocalizedLabel("name", "greeting");
  auto& localize = *label.object().GetComponent<UILocalize>();
  EXPECT_EQ(label.text(), "你好");

  localize.SetKey("farewell");
  EXPECT_EQ(label.text(), "再见") << "a new key relocalizes at once";

  localize.SetEnabled(false);
  label.SetText("Robo");
  localization.SetLanguage("English");
  EXPECT_EQ(label.text(), "Robo") << "a disabled localize leaves code-set text alone";

  localize.SetEnabled(true);
  EXPECT_EQ(label.text(), "Goodbye");
}

struct BadTable {
  const char* name;
  std::string json;
  bool loads;
  const char* logged;
};

class LocaleTableInput : public ::testing::TestWithParam<BadTable> {};

TEST_P(LocaleTableInput, BadFilesAreReportedAndTheRestIsKept) {
  const BadTable& c = GetParam();
  World world;
  auto& localization = world.AddService<Localization>(world);
  LogCapture log;
  EXPECT_EQ(localization.LoadText(c.json, "bad.json"), c.loads);
  EXPECT_TRUE(log.Contains(c.logged, LogLevel::Warning)) << "log: expected \"" << c.logged << '"';
  EXPECT_EQ(localization.Get("ok"), c.loads ? "fine" : "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleTableInput,
    ::testing::Values(
        BadTable{"NotJson", "{ nope", false, "malformed JSON at byte"},
        BadTable{"NotAnObject", "[1]", false, "not a JSON object"},
        BadTable{"TooDeep", std::string(100, '[') + std::string(100, ']'), false,
                 "bad.json: JSON nested deeper than 64 levels"},
        BadTable{"BrokenUtf8",
                 "{\"languages\":[\"Chinese\"],\"texts\":{\"ok\":{\"Chinese\":\"\xC3\"}}}", false,
                 "not valid UTF-8"},
        BadTable{"NoTexts", R"({"languages": ["Chinese"]})", false, "needs a \"languages\""},
        BadTable{"EntryNotObject",
                 R"({"languages": ["Chinese"], "texts": {"x": 5, "ok": {"Chinese": "fine"}}})",
                 true, "\"x\" is not an object"},
        BadTable{
            "TextNotString",
            R"({"languages": ["Chinese"], "texts": {"x": {"Chinese": 1}, "ok": {"Chinese": "fine"}}})",
            true, "\"x\" in Chinese is not a text"},
        BadTable{"MissingLanguage",
                 R"({"languages": ["Chinese", "English"], "texts": {"ok": {"Chinese": "fine"}}})",
                 true, "has no English text"},
        BadTable{
            "UnlistedLanguage",
            R"({"languages": ["Chinese"], "texts": {"ok": {"Chinese": "fine", "French": "bien"}}})",
            true, "unlisted language \"French\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::ui
