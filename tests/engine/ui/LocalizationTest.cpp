/*
 * Checks the localization service through lookups, formatting and language switches on the small
 * table of UiTestWorld, then through damaged tables given as JSON text, and last by reading tables
 * in one language. The first group works on labels and a counting component in a world, so a
 * switch is judged by its effect on other objects. The one-language group loads the same files
 * into two separate tables and compares log lines, results, languages, keys and first-language
 * texts. The closing test does the same kind of comparison on the game's locale folder, read from
 * disk.
 */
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
    // No test calls OnLocalize directly, so a rise in calls can only come from a delivery through
    // this operation.
    d.Operation("OnLocalize", &LocalizeCounter::OnLocalize);
  }
  void OnLocalize() { ++calls; }
  int calls = 0;
};
KESTROM_REGISTER_COMPONENT(LocalizeCounter);

class LocalizationTest : public UiTestWorld {
 protected:
  // The label is added before the localize component, so SetKey finds it in place and the text is
  // set on return: "greeting" reads "你好" without a frame being run. A null parent puts the object
  // under the UI root.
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
  // Opened before the first lookup of the missing key, because only that lookup logs: two lookups
  // must leave a count of 1.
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
  // With no argument to fill it, the placeholder stays as written, format part included, and a
  // warning tells of it.
  EXPECT_EQ(localization.Format("distance", {}), "Distance: {0:F1} m");
  EXPECT_TRUE(log.Contains("missing argument", LogLevel::Warning));
}

TEST_F(LocalizationTest, SwitchRelocalizesLabelsOnHiddenScreensAndTellsControllers) {
  Object& hiddenScreen = Make("UI_shop");
  UILabel& hiddenLabel = LocalizedLabel("title", "greeting", &hiddenScreen);
  UILabel& shownLabel = LocalizedLabel("bye", "farewell");
  // Hidden only after its label has the Chinese text, so the switch has to change a label whose
  // parent is inactive.
  hiddenScreen.SetActive(false);
  // It stands outside the UI root's tree, so the counter shows that the switch reaches objects
  // beyond the UI.
  Object& other = world.CreateObject("Game");  // a second root
  auto* counter = other.AddComponent<LocalizeCounter>();
  Frames(1);

  EXPECT_TRUE(localization.SetLanguage("English"));
  EXPECT_EQ(hiddenLabel.text(), "Hello");
  EXPECT_EQ(shownLabel.text(), "Goodbye");
  EXPECT_EQ(counter->calls, 1);

  // Asking for the current language still counts as a success and returns true; only the broadcast
  // is left out, so calls stays at 1.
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

  // The order matters: the component is disabled before the text is set and the language switched,
  // so "Robo" has to survive the switch.
  localize.SetEnabled(false);
  label.SetText("Robo");
  localization.SetLanguage("English");
  EXPECT_EQ(label.text(), "Robo") << "a disabled localize leaves code-set text alone";

  // Enabling catches up with the switch that went by meanwhile: the key is still "farewell", so
  // the English text replaces "Robo".
  localize.SetEnabled(true);
  EXPECT_EQ(label.text(), "Goodbye");
}

// One damaged table with what LoadText must return and a piece of the warning it must log. Where
// loads is true, the JSON has to hold an "ok" entry whose Chinese text is "fine", because the test
// reads it back.
struct BadTable {
  // The lambda at the end of the suite turns this into the test's name, so it must be unique there
  // and hold only ASCII letters, digits or underscores.
  const char* name;
  // A string rather than a pointer, because the TooDeep case is put together from repeated
  // brackets at run time.
  std::string json;
  bool loads;
  const char* logged;
};

class LocaleTableInput : public ::testing::TestWithParam<BadTable> {};

TEST_P(LocaleTableInput, BadFilesAreReportedAndTheRestIsKept) {
  const BadTable& c = GetParam();
  // A bare world instead of UiTestWorld, so no other table is loaded and "ok" can only come from
  // the case's own JSON.
  World world;
  auto& localization = world.AddService<Localization>(world);
  LogCapture log;
  EXPECT_EQ(localization.LoadText(c.json, "bad.json"), c.loads);
  EXPECT_TRUE(log.Contains(c.logged, LogLevel::Warning)) << "log: expected \"" << c.logged << '"';
  // A refused file leaves no entry, so the lookup falls back to the key "ok". An accepted one
  // keeps its good entry beside the damaged one and gives "fine".
  EXPECT_EQ(localization.Get("ok"), c.loads ? "fine" : "ok");
}

// In TooDeep the 100 nested arrays pass the limit of 64 while the brackets still balance, so it is
// the depth that gets reported and not a syntax error. In BrokenUtf8 the byte C3 opens a two-byte
// sequence but a quote follows it, which refuses the whole file.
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

// Reading in one language gives the same lines and the same texts in that language as reading
// whole, for damaged files and for the files its own reader leaves to the whole reading alike.
struct OneLanguageCase {
  const char* name;
  std::vector<std::string> files;  // read in this order
};

class OneLanguageReading : public ::testing::TestWithParam<OneLanguageCase> {};

// Writes each entry as its level number, a space and its text, so two logs compare equal only when
// levels, wording and order all agree.
std::vector<std::string> Lines(const LogCapture& log) {
  std::vector<std::string> lines;
  for (const LogEntry& entry : log.Entries())
    lines.push_back(std::to_string(static_cast<int>(entry.level)) + " " + entry.text);
  return lines;
}

// Gives "f0.json", "f1.json" and so on. Both readings must pass the same name for the same file,
// or lines that quote the name would differ.
std::string SourceName(std::size_t index) {
  std::string name = "f";
  name += std::to_string(index);
  name += ".json";
  return name;
}

TEST_P(OneLanguageReading, LogsAndReadsAsTheWholeReading) {
  const std::vector<std::string>& files = GetParam().files;
  LocaleTable whole;
  std::vector<bool> wholeRead;
  LogCapture wholeLog;
  // Loading goes on after a failure: in the NotJson case kClean follows a broken file, and its
  // result and texts are compared too.
  for (std::size_t i = 0; i < files.size(); ++i)
    wholeRead.push_back(whole.Load(files[i], SourceName(i)));
  // Copied out before Clear, because the same capture then collects the lines of the second
  // reading.
  const std::vector<std::string> wholeLines = Lines(wholeLog);
  wholeLog.Clear();

  LocaleTable one;
  std::vector<bool> oneRead;
  for (std::size_t i = 0; i < files.size(); ++i)
    oneRead.push_back(one.LoadInOneLanguage(files[i], SourceName(i), ""));
  EXPECT_EQ(Lines(wholeLog), wholeLines);
  EXPECT_EQ(oneRead, wholeRead);
  // Stops here on a difference, since the loop below takes the first language of the whole table
  // and uses it with both.
  ASSERT_EQ(std::vector<std::string>(one.languages().begin(), one.languages().end()),
            std::vector<std::string>(whole.languages().begin(), whole.languages().end()));
  EXPECT_EQ(one.Keys(), whole.Keys());
  // A case in which no file gives a language ends here, as front() on an empty list is undefined.
  if (whole.languages().empty()) return;
  const std::string& first = whole.languages().front();
  for (const std::string& key : whole.Keys()) {
    // Either result may be null, so presence is compared first, and the assert ends the test
    // before a null got could be dereferenced.
    const std::string* expected = whole.Find(key, first);
    const std::string* got = one.Find(key, first);
    ASSERT_EQ(got != nullptr, expected != nullptr) << key;
    if (expected) {
      EXPECT_EQ(*got, *expected) << key;
    }
  }
}

// Both languages have a text for its one key. Other cases use it as the good neighbour of a
// damaged file, or load it twice to repeat a key across files.
const std::string kClean =
    R"({"languages": ["Chinese", "English"], "texts": {"ok": {"Chinese": "好", "English": "fine"}}})";

// The second file of Clean puts "texts" before "languages" and English before Chinese, so the
// result may not hang on field order. The field "x" belongs to no text, yet its 70 nested arrays,
// its 1e400 beyond the range of a double or its NaN must be treated as the whole reading treats
// them.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneLanguageReading,
    ::testing::Values(
        OneLanguageCase{"Clean", {kClean, R"({"texts": {"b": {"English": "B", "Chinese": "乙"}},
                                             "languages": ["Chinese", "English"]})"}},
        OneLanguageCase{"NotJson", {"{ nope", kClean}}, OneLanguageCase{"NotAnObject", {"[1]"}},
        OneLanguageCase{"TooDeepInAnUnreadField",
                        {R"({"languages": ["Chinese"], "texts": {}, "x": )" + std::string(70, '[') +
                         std::string(70, ']') + "}"}},
        OneLanguageCase{
            "BeyondADoubleInAnUnreadField",
            {R"({"languages": ["Chinese"], "x": 1e400, "texts": {"ok": {"Chinese": "a"}}})"}},
        OneLanguageCase{"NotANumber", {R"({"languages": ["Chinese"], "x": NaN, "texts": {}})"}},
        OneLanguageCase{"Infinity", {R"({"languages": ["Chinese"], "x": Infinity, "texts": {}})"}},
        OneLanguageCase{
            "BrokenUtf8",
            {"{\"languages\":[\"Chinese\"],\"texts\":{\"ok\":{\"Chinese\":\"\xC3\"}}}"}},
        OneLanguageCase{"InvalidUtf8EscapedAsALoneSurrogate",
                        {R"({"languages": ["Chinese"], "texts": {"ok": {"Chinese": "\ud800"}}})"}},
        OneLanguageCase{"NoTexts", {R"({"languages": ["Chinese"]})"}},
        OneLanguageCase{
            "EntryNotObject",
            {R"({"languages": ["Chinese"], "texts": {"x": 5, "ok": {"Chinese": "a"}}})"}},
        OneLanguageCase{"TextNotString",
                        {R"({"languages": ["Chinese"], "texts": {"x": {"Chinese": 1}}})"}},
        OneLanguageCase{
            "MissingLanguage",
            {R"({"languages": ["Chinese", "English"], "texts": {"ok": {"English": "a"}}})"}},
        OneLanguageCase{
            "UnlistedLanguage",
            {R"({"languages": ["Chinese"], "texts": {"ok": {"Chinese": "a", "French": "b"}}})"}},
        OneLanguageCase{
            "LanguageNotAText",
            {R"({"languages": ["Chinese", 3, ""], "texts": {"ok": {"Chinese": "a"}}})"}},
        OneLanguageCase{
            "KeyRepeatedInAFile",
            {R"({"languages": ["Chinese"], "texts": {"k": {"Chinese": "a"}, "k": {"Chinese": "b"}}})"}},
        OneLanguageCase{
            "LanguageRepeatedInAKey",
            {R"({"languages": ["Chinese"], "texts": {"k": {"Chinese": "a", "Chinese": "b"}}})"}},
        OneLanguageCase{"KeyOfAnEarlierFile", {kClean, kClean}},
        OneLanguageCase{
            "TextsRepeated",
            {R"({"languages": ["Chinese"], "texts": {"k": {"Chinese": "a"}}, "texts": {}})"}},
        OneLanguageCase{"ALaterFileListsLanguagesFirstOtherwise",
                        {kClean, R"({"languages": ["English", "Chinese"],
                                     "texts": {"b": {"English": "B", "Chinese": "乙"}}})"}},
        OneLanguageCase{
            "ControlCharactersSanitized",
            {"{\"languages\":[\"Chinese\"],\"texts\":{\"k\":{\"Chinese\":\"a\\u0001b\\tc\"}}}"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's own folder is clean: read in one language, every key keeps its Chinese text and
// no English one is kept, and a switch reads the folder again whole.
TEST(LocaleOneLanguage, TheGamesFolderKeepsOnlyTheLanguageInUseUntilASwitch) {
  const std::string folder = std::string(KESTROM_DATA_DIR) + "/locale";
  // The reference for both languages, loaded before the log capture opens so that its reading adds
  // nothing to the log checked below.
  LocaleTable whole;
  ASSERT_TRUE(whole.LoadFolder(folder));
  World world;
  auto& localization = world.AddService<Localization>(world);
  LogCapture log;
  ASSERT_TRUE(localization.LoadFolderInLanguageInUse(folder));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(localization.language(), Localization::kChinese);
  EXPECT_EQ(localization.table().Keys(), whole.Keys());
  for (const std::string& key : whole.Keys()) {
    EXPECT_EQ(localization.Get(key), *whole.Find(key, "Chinese")) << key;
    // Asked of the table itself, because Get answers in the current language and could not show
    // whether English texts are held.
    EXPECT_EQ(localization.table().Find(key, "English"), nullptr) << key;
  }
  ASSERT_TRUE(localization.SetLanguage(Localization::kEnglish));
  for (const std::string& key : whole.Keys())
    EXPECT_EQ(localization.Get(key), *whole.Find(key, "English")) << key;
}

}  // namespace
}  // namespace engine::ui
