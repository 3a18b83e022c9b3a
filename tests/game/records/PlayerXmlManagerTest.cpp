/*
 * Runs PlayerXmlManager against real files in a temporary directory and checks what it writes,
 * reads back, refuses and logs. The fixture supplies a World with the Resources service, a lookup
 * that turns names into template references, and a sample robot that mixes values the file keeps
 * with values it drops. Tests either write through the manager and read the result back, or put a
 * prepared file in place and read that. Missing and damaged files both read as defaults, so a
 * LogCapture, created before the call it watches, tells the cases apart by message and level.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/records/DataBase.h"
#include "game/records/PlayerXmlManager.h"

namespace kestrom {
namespace {

namespace fs = std::filesystem;

// Opens in binary mode, so that comparing a file before and after a call is a comparison of its
// bytes.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PlayerXmlManagerTest : public ::testing::Test {
 protected:
  PlayerXmlManagerTest() {
    // The random number keeps parallel and repeated runs apart, and the test's name shows where a
    // leftover directory came from. Only the path is composed here; nothing is created yet.
    base = fs::temp_directory_path() /
           ("kestrom-xml-" + std::to_string(std::random_device{}()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    world.AddService<engine::Resources>(world, std::string(KESTROM_DATA_DIR) + "/templates");
  }
  // remove_all reports no error for a path that does not exist, so a test that never wrote a file
  // ends cleanly too.
  ~PlayerXmlManagerTest() override { fs::remove_all(base); }

  std::optional<TemplateRef> T(std::string_view name) { return templates.Load(name); }

  // A robot with rule 1 full (six actions), rule 2 without condition A, rule 3 without actions.
  DataPlayer Robot() {
    DataPlayer robot;
    robot.body_slot_id = T("Body_1");
    robot.left_slot_id = T("Weapon_Plank");
    robot.right_slot_id = T("Weapon_Plank");
    robot.leg_slot_id = T("Leg_1");
    robot.head_slot_id = T("Head_1");  // not kept in the file
    robot.rules[0].AI_If_slot_id = T("IfPart_HPGreater");
    robot.rules[0].AI_If_slot_para = -30;
    // An empty place is kept as nullopt rather than left out, because an action and its parameter
    // are matched by index: the last MoveForward is at index 5 and belongs to the parameter 6.
    robot.rules[0].AI_then_slot_id = std::vector<std::optional<TemplateRef>>{
        T("ThenPart_MoveForward"), std::nullopt, T("ThenPart_MoveBack"), std::nullopt, std::nullopt,
        T("ThenPart_MoveForward")};
    robot.rules[0].AI_then_slot_para = std::vector<int>{1, 2, 3, 4, 5, 6};
    // A parameter without a condition. It has to survive the trip through the file even though the
    // condition's element is empty.
    robot.rules[1].AI_If_slot_para = 45;
    // A list with one empty place, which is not the same as the empty list of the next rule: this
    // one reads back as it is, the empty one reads back as absent.
    robot.rules[1].AI_then_slot_id = std::vector<std::optional<TemplateRef>>{std::nullopt};
    robot.rules[1].AI_then_slot_para = std::vector<int>{0};
    robot.rules[2].AI_then_slot_id = std::vector<std::optional<TemplateRef>>{};
    robot.rules[2].AI_then_slot_para = std::vector<int>{};
    robot.rules[4].AI_If_slot_id = T("IfPart_HPLess");  // rule 5 is not kept either
    return robot;
  }

  engine::World world;
  TemplateLookup templates{nullptr};
  fs::path base;
  // The service is added in the constructor's body, after the members are initialised. The lookup
  // therefore starts on nullptr and gets its real source here, before the test body calls T or
  // Robot.
  void SetUp() override { templates = TemplateLookup(world.GetService<engine::Resources>()); }
};

TEST_F(PlayerXmlManagerTest, RobotReadsBackWhatTheFileKeeps) {
  PlayerXmlManager xml(base);
  ASSERT_TRUE(xml.Init("Rusty"));
  ASSERT_TRUE(xml.AddPlayer(Robot(), "Rusty", 12));
  const DataPlayerPtr read = xml.GetDataFromXml("Rusty", templates);
  // Compares the pointers, not the robots: the read hands out the object the manager itself keeps.
  EXPECT_EQ(read, xml._dataplayer);

  // Starts from the robot that was written and takes away or resets what the file does not keep,
  // so a field that gets lost by mistake shows up as a difference.
  DataPlayer expected = Robot();
  // Robot() sets no ID; the read fills it in from the name.
  expected.playerID = "Rusty";
  expected.head_slot_id.reset();
  expected.rules[2].AI_then_slot_id.reset();  // empty containers read as absent arrays
  expected.rules[2].AI_then_slot_para.reset();
  expected.rules[4] = DataPlayerRule{};
  EXPECT_EQ(*read, expected);
  EXPECT_EQ(xml.GetStageNumFromXml("Rusty"), 12);
}

TEST_F(PlayerXmlManagerTest, RobotFileHasTheAgreedElementTree) {
  PlayerXmlManager xml(base);
  ASSERT_TRUE(xml.AddPlayer(Robot(), "Rusty", 3));
  const std::string text = ReadFile(xml.XmlDir_Path() / "Rusty.xml");
  // Rules are numbered from one, and the places within a rule from zero. The children of a
  // parameter list carry the same "_id" names as those of an action list, so "AI_then_slot1_id5"
  // with the text 6 is the sixth parameter, not an action. Empty places and empty lists stay in
  // the tree as elements without content.
  for (const char* fragment :
       {"<Player>", "<Rusty>", "<stageNum>3</stageNum>", "<body>Body_1</body>", "<If_slot2_id />",
        "<AI_If_slot1_para>-30</AI_If_slot1_para>",
        "<AI_then_slot1_id0>ThenPart_MoveForward</AI_then_slot1_id0>", "<AI_then_slot1_id1 />",
        "<AI_then_slot1_id5>6</AI_then_slot1_id5>", "<AI_then_slot3_id />",
        "<AI_then_slot4_para />"}) {
    EXPECT_NE(text.find(fragment), std::string::npos) << fragment;
  }
  // The sample robot uses these two names only in the head and in rule 5, so their absence from
  // the whole text shows that neither was written.
  EXPECT_EQ(text.find("Head_1"), std::string::npos);
  EXPECT_EQ(text.find("IfPart_HPLess"), std::string::npos);
}

TEST_F(PlayerXmlManagerTest, WritingAgainReplacesTheRobot) {
  PlayerXmlManager xml(base);
  ASSERT_TRUE(xml.AddPlayer(Robot(), "Rusty", 1));
  ASSERT_TRUE(xml.AddPlayer(Robot(), "Rusty", 2));
  ASSERT_TRUE(xml.AddPlayer(Robot(), "Shiny", 3));
  const std::string rusty = ReadFile(xml.XmlDir_Path() / "Rusty.xml");
  // The first and the last match are at the same position, so the second write did not append
  // another element.
  EXPECT_EQ(rusty.find("<Rusty>"), rusty.rfind("<Rusty>"));
  // The value of the later write. The robot written under another name has its own file and does
  // not disturb it.
  EXPECT_EQ(xml.GetStageNumFromXml("Rusty"), 2);
  EXPECT_EQ(xml.GetStageNumFromXml("Shiny"), 3);
  EXPECT_FALSE(fs::exists(xml.XmlDir_Path() / "Rusty.xml.tmp"));
}

TEST_F(PlayerXmlManagerTest, NamesThatAreNotPlainIdentifiersAreRefused) {
  PlayerXmlManager xml(base);
  // The names cover path separators, a dot, a leading digit, a space and letters outside ASCII.
  // "Bag" is made of plain letters but is refused as well, because it would take the name of the
  // bag's own file, Bag.xml.
  for (const char* name :
       {"", "../evil", "a/b", "robot.xml", "1robot", "two words", "名字", "a\\b", "Bag"}) {
    // A new capture for each name, so that the error logged for one cannot satisfy the check for
    // the next.
    engine::LogCapture log;
    EXPECT_FALSE(xml.AddPlayer(Robot(), name, 1)) << name;
    EXPECT_TRUE(log.Contains("", engine::LogLevel::Error)) << name;
  }
  EXPECT_FALSE(fs::exists(base.parent_path() / "evil.xml"));
  EXPECT_FALSE(fs::exists(xml.XmlBagPath()));
  EXPECT_TRUE(PlayerXmlManager::IsPlainName("Robot_2"));
  // Sixty-five plain letters, so the length is the one thing left to refuse.
  EXPECT_FALSE(PlayerXmlManager::IsPlainName(std::string(65, 'a')));
}

TEST_F(PlayerXmlManagerTest, MissingFilesReadAsDefaultsAndCreateNothing) {
  PlayerXmlManager xml(base);
  engine::LogCapture log;
  EXPECT_EQ(*xml.GetDataFromXml("Nobody", templates), DataPlayer{});
  EXPECT_EQ(xml.GetBagDataFromXml(), DataPlayerBag{});
  EXPECT_EQ(xml.GetStageNumFromXml("Nobody"), 0);
  // One warning for each of the three reads above; a missing file is a warning, a damaged one an
  // error.
  EXPECT_EQ(log.Count("does not exist", engine::LogLevel::Warning), 3);
  // Reading must not create the directory as a side effect.
  EXPECT_FALSE(fs::exists(xml.XmlDir_Path()));
}

TEST_F(PlayerXmlManagerTest, DamagedFilesReadAsDefaultsAndAreLeftAsTheyAre) {
  PlayerXmlManager xml(base);
  fs::create_directories(xml.XmlDir_Path());
  const fs::path fixtures = fs::path(KESTROM_TEST_FIXTURES) / "xml";
  for (const char* fixture :
       {"robot_not_xml.xml", "robot_short.xml", "robot_bad_number.xml", "robot_wrong_root.xml"}) {
    // Each round reuses the same file name, and without overwrite_existing copy_file would fail
    // from the second fixture on.
    fs::copy_file(fixtures / fixture, xml.XmlDir_Path() / "Rusty.xml",
                  fs::copy_options::overwrite_existing);
    // Taken before the read, so the last check of the round shows that a damaged file is neither
    // repaired nor replaced by defaults.
    const std::string before = ReadFile(xml.XmlDir_Path() / "Rusty.xml");
    engine::LogCapture log;
    EXPECT_EQ(*xml.GetDataFromXml("Rusty", templates), DataPlayer{}) << fixture;
    EXPECT_TRUE(log.Contains("Rusty.xml", engine::LogLevel::Error)) << fixture;
    EXPECT_EQ(ReadFile(xml.XmlDir_Path() / "Rusty.xml"), before) << fixture;
  }
  fs::copy_file(fixtures / "bag_bad_number.xml", xml.XmlBagPath());
  engine::LogCapture log;
  EXPECT_EQ(xml.GetBagDataFromXml(), DataPlayerBag{});
  EXPECT_TRUE(log.Contains("Bag.xml", engine::LogLevel::Error));
}

TEST_F(PlayerXmlManagerTest, UnknownTemplateNamesReadAsEmptyPlaces) {
  PlayerXmlManager xml(base);
  fs::create_directories(xml.XmlDir_Path());
  fs::copy_file(fs::path(KESTROM_TEST_FIXTURES) / "xml" / "robot_unknown_templates.xml",
                xml.XmlDir_Path() / "Rusty.xml");
  // An unknown name empties its own place and nothing more: the leg and the rule's parameter from
  // the same file still arrive.
  const DataPlayerPtr read = xml.GetDataFromXml("Rusty", templates);
  EXPECT_FALSE(read->body_slot_id.has_value());  // "../Body_1" names no template
  EXPECT_EQ(read->leg_slot_id, T("Leg_1"));
  EXPECT_EQ(read->rules[0].AI_If_slot_para, 7);
}

TEST_F(PlayerXmlManagerTest, BagPlacementReadsBackRulesOneToFour) {
  PlayerXmlManager xml(base);
  ASSERT_TRUE(xml.Init("Bag"));
  DataPlayerBag placement;
  placement.body_bag_id = 2;
  placement.left_bag_id = -1;
  placement.right_bag_id = 4;
  placement.leg_bag_id = 1;
  placement.head_bag_id = 3;  // not kept
  // Eight conditions go in, but the file holds rules one to four. The values 4 to 7 are therefore
  // lost, and those places read back as 0.
  placement.AI_If_bag_id = {0, -1, 2, 3, 4, 5, 6, 7};
  placement.AI_If1_bag_id[0] = 9;  // not kept
  placement.AI_then_bag_id[0] = std::vector<int>{3, -1, 7};
  // An empty list leaves no entries in the file and reads back as unset, which is why the expected
  // value below does not mention it.
  placement.AI_then_bag_id[1] = std::vector<int>{};
  placement.AI_then_bag_id[6] = std::vector<int>{1};  // not kept
  ASSERT_TRUE(xml.UpdateBag(placement));
  // Looks at the file itself: the list {3, -1, 7} has its third entry, 7, under the index 2.
  EXPECT_NE(ReadFile(xml.XmlBagPath()).find("<AI_then_slot1_id2>7</AI_then_slot1_id2>"),
            std::string::npos);

  DataPlayerBag expected;
  expected.body_bag_id = 2;
  expected.left_bag_id = -1;
  expected.right_bag_id = 4;
  expected.leg_bag_id = 1;
  expected.AI_If_bag_id = {0, -1, 2, 3, 0, 0, 0, 0};
  expected.AI_then_bag_id[0] = std::vector<int>{3, -1, 7};
  EXPECT_EQ(xml.GetBagDataFromXml(), expected);
}

TEST_F(PlayerXmlManagerTest, CreatingAnExistingFileChangesNothingAndClearingEmptiesIt) {
  PlayerXmlManager xml(base);
  ASSERT_TRUE(xml.Init("Rusty"));
  EXPECT_TRUE(xml.IsFileExist("Rusty"));
  EXPECT_EQ(xml.GetStageNumFromXml("Rusty"), 0);  // a new file holds only the root
  ASSERT_TRUE(xml.AddPlayer(Robot(), "Rusty", 5));
  const std::string written = ReadFile(xml.XmlDir_Path() / "Rusty.xml");
  // Succeeds on a file that already exists and must leave its content alone, which the comparison
  // with the earlier bytes proves.
  ASSERT_TRUE(xml.CheckAndCreateXml("Rusty", "Player"));
  EXPECT_EQ(ReadFile(xml.XmlDir_Path() / "Rusty.xml"), written);
  // Empties the content, not the name's use: afterwards the stage number and the robot read as
  // defaults again.
  ASSERT_TRUE(xml.ClearXmlFile("Rusty"));
  EXPECT_EQ(xml.GetStageNumFromXml("Rusty"), 0);
  EXPECT_EQ(*xml.GetDataFromXml("Rusty", templates), DataPlayer{});
}

// A robot file whose rule 1 lists `cards` action cards and `params` parameters (none: no element).
std::string RuleOneXml(int cards, int params, const char* body = "Body_1",
                       const char* condition = "") {
  std::string rule;
  // Actions and parameters use the same child names and differ only by their parent element.
  // Parameter k has the value k + 1, so RuleOneXml(2, 1) lists two MoveForward cards and the
  // single parameter 1.
  for (int k = 0; k < cards; ++k)
    rule += fmt::format("<AI_then_slot1_id{0}>ThenPart_MoveForward</AI_then_slot1_id{0}>", k);
  std::string paras;
  for (int k = 0; k < params; ++k)
    paras += fmt::format("<AI_then_slot1_id{0}>{1}</AI_then_slot1_id{0}>", k, k + 1);
  // The four placeholders are filled in the order of the arguments: body, condition, actions,
  // parameters. Rules two to four are present but empty.
  return fmt::format(
      "<Player><Rusty><stageNum>1</stageNum><body>{}</body><left>Weapon_Plank</left>"
      "<right>Weapon_Plank</right><leg>Leg_1</leg><If_slot1_id>{}</If_slot1_id>"
      "<AI_If_slot1_para>0</AI_If_slot1_para><If_slot2_id/><AI_If_slot2_para>0</AI_If_slot2_para>"
      "<If_slot3_id/><AI_If_slot3_para>0</AI_If_slot3_para><If_slot4_id/>"
      "<AI_If_slot4_para>0</AI_If_slot4_para><AI_then_slot1_id>{}</AI_then_slot1_id>"
      "<AI_then_slot1_para>{}</AI_then_slot1_para><AI_then_slot2_id/><AI_then_slot2_para/>"
      "<AI_then_slot3_id/><AI_then_slot3_para/><AI_then_slot4_id/><AI_then_slot4_para/>"
      "</Rusty></Player>",
      body, condition, rule, paras);
}

TEST_F(PlayerXmlManagerTest, ARuleReadsAtMostSixCardsWithAParameterForEach) {
  struct Case {
    int cards, params;
    std::size_t readCards;
    std::vector<int> readParams;
    const char* logged;
  };
  // Cards and parameters are each cut to six, and missing parameters are filled with 0 up to the
  // number of cards: 6 cards with 3 parameters give {1, 2, 3, 0, 0, 0}. Surplus parameters are not
  // cut down to the cards, so 3 cards with 9 parameters keep six of them. The counts in the
  // messages are those found in the file, before the cut.
  const Case cases[] = {
      {100000, 100000, 6, {1, 2, 3, 4, 5, 6}, "100000 action cards; only the first 6"},
      {6, 3, 6, {1, 2, 3, 0, 0, 0}, "6 action cards but 3 parameters"},
      {2, 0, 2, {0, 0}, "2 action cards but 0 parameters"},
      {3, 9, 3, {1, 2, 3, 4, 5, 6}, "9 action parameters; only the first 6"},
  };
  PlayerXmlManager xml(base);
  fs::create_directories(xml.XmlDir_Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // The unnamed stream is closed at the end of this statement, so the file is complete on disk
    // before it is read.
    std::ofstream(xml.XmlDir_Path() / "Rusty.xml") << RuleOneXml(c.cards, c.params);
    engine::LogCapture log;
    const DataPlayerPtr read = xml.GetDataFromXml("Rusty", templates);
    // The list is optional and is dereferenced on the next line, so the round has to stop here if
    // it is absent.
    ASSERT_TRUE(read->rules[0].AI_then_slot_id);
    EXPECT_EQ(read->rules[0].AI_then_slot_id->size(), c.readCards);
    EXPECT_EQ(read->rules[0].AI_then_slot_para, c.readParams);
    EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Warning));
  }
}

TEST_F(PlayerXmlManagerTest, NamesOfTheWrongKindReadAsEmptyPlaces) {
  DataBase catalogue;
  // The callback tells the loader whether a name in the catalogue has a template.
  ASSERT_TRUE(catalogue.LoadFile(std::string(KESTROM_DATA_DIR) + "/catalogue.json",
                                 [&](const std::string& name) { return T(name).has_value(); }));
  // Unlike the fixture's lookup, this one also gets the catalogue, which lets it judge whether a
  // name is of the kind its place needs. The catalogue is passed by address and has to outlive the
  // lookup.
  const TemplateLookup kinds(world.GetService<engine::Resources>(), &catalogue);
  PlayerXmlManager xml(base);
  fs::create_directories(xml.XmlDir_Path());
  std::ofstream(xml.XmlDir_Path() / "Rusty.xml")
      << RuleOneXml(1, 1, "Robot_Player2", "ThenPart_Stop");
  engine::LogCapture log;
  const DataPlayerPtr read = xml.GetDataFromXml("Rusty", kinds);
  EXPECT_FALSE(read->body_slot_id);
  EXPECT_FALSE(read->rules[0].AI_If_slot_id);
  EXPECT_EQ(read->leg_slot_id, T("Leg_1"));
  // The warning names the element, the refused name and the kind that was wanted. The leg, being
  // of the right kind, is not affected.
  EXPECT_TRUE(log.Contains("body: \"Robot_Player2\" is no body", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("If_slot1_id: \"ThenPart_Stop\" is no condition card",
                           engine::LogLevel::Warning));
}

TEST_F(PlayerXmlManagerTest, ARobotWithoutBodyArmsOrLegIsNotWritten) {
  PlayerXmlManager xml(base);
  ASSERT_TRUE(xml.Init("Rusty"));
  const std::string before = ReadFile(xml.XmlDir_Path() / "Rusty.xml");
  // Loops over pointers to members and starts each round from a fresh robot, so exactly one part
  // is missing at a time and each is shown to be required by itself.
  for (auto missing : {&DataPlayer::body_slot_id, &DataPlayer::left_slot_id,
                       &DataPlayer::right_slot_id, &DataPlayer::leg_slot_id}) {
    DataPlayer robot = Robot();
    (robot.*missing).reset();
    engine::LogCapture log;
    EXPECT_FALSE(xml.AddPlayer(robot, "Rusty", 3));
    EXPECT_TRUE(log.Contains("Rusty.xml", engine::LogLevel::Error));
    // The refusal must come before the file is touched: the one made by Init keeps its bytes.
    EXPECT_EQ(ReadFile(xml.XmlDir_Path() / "Rusty.xml"), before);
  }
}

TEST_F(PlayerXmlManagerTest, APlantedTemporaryLinkIsNeverFollowed) {
  PlayerXmlManager xml(base);
  ASSERT_TRUE(xml.Init("Rusty"));
  const fs::path outside = base / "outside.txt";
  std::ofstream(outside) << "keep";
  // The name the writer once used for its temporary file.
  fs::create_symlink(outside, xml.XmlDir_Path() / "Rusty.xml.tmp");
  // If the writer opened that name for its temporary data, the text would go through the link and
  // replace "keep" in the file outside.
  ASSERT_TRUE(xml.AddPlayer(Robot(), "Rusty", 3));
  EXPECT_EQ(ReadFile(outside), "keep");
  EXPECT_EQ(xml.GetStageNumFromXml("Rusty"), 3);
  // The result has to be a real file; a link moved into its place would also read back correctly
  // through its target.
  EXPECT_FALSE(fs::is_symlink(xml.XmlDir_Path() / "Rusty.xml"));
  std::size_t left = 0;
  // The planted link has the extension .tmp too, so links are left out of the count and only a
  // temporary file of the writer's own would raise it.
  for (const auto& entry : fs::directory_iterator(xml.XmlDir_Path()))
    left += entry.path().extension() == ".tmp" && !entry.is_symlink();
  EXPECT_EQ(left, 0u) << "no temporary file is left behind";
}

}  // namespace
}  // namespace kestrom
