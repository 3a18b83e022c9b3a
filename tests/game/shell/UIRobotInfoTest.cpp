/*
 * Calls the robot panel's setters and checks its labels, hints and captions. The tests get a wired
 * panel from Info() and mostly act on it directly; the timer test goes through a CoreSystem that
 * reaches the panel by handle. Readings leave state behind, such as captions and running hints,
 * until ResetData clears it.
 */
#include <fmt/format.h>

#include "RobotPanelFixture.h"

namespace kestrom::testing {
namespace {

TEST_F(RobotPanelTest, AmmunitionShowsTheCountAndTheEmptyHintAtZero) {
  UIRobotInfo& info = Info();
  info.SetLeftAmmo(0);
  EXPECT_EQ(Text(info.leftArmAmmo), "0");
  EXPECT_TRUE(info.leftLackAmmoHint->activeSelf());
  info.SetLeftAmmo(12);
  EXPECT_EQ(Text(info.leftArmAmmo), "12");
  EXPECT_FALSE(info.leftLackAmmoHint->activeSelf());
  // A count below zero also counts as empty.
  info.SetRightAmmo(-1);
  EXPECT_TRUE(info.rightLackAmmoHint->activeSelf());
}

// An arm without ammunition never reports a count, so its caption would stand over nothing.
TEST_F(RobotPanelTest, AnArmsAmmoCaptionShowsOnceTheArmReportsACount) {
  UIRobotInfo& info = Info();
  info.ResetData();
  EXPECT_FALSE(info.leftAmmoCaption->activeSelf());
  EXPECT_FALSE(info.rightAmmoCaption->activeSelf());
  info.SetLeftAmmo(3);
  EXPECT_TRUE(info.leftAmmoCaption->activeSelf());
  EXPECT_FALSE(info.rightAmmoCaption->activeSelf()) << "the other arm has reported nothing";
  info.SetRightAmmo(0);
  EXPECT_TRUE(info.rightAmmoCaption->activeSelf()) << "an empty arm shows its 0";
  info.ResetData();
  EXPECT_FALSE(info.leftAmmoCaption->activeSelf());
  EXPECT_FALSE(info.rightAmmoCaption->activeSelf());
}

TEST_F(RobotPanelTest, AnEnergyHintShowingIsNeitherRestartedNorExtended) {
  UIRobotInfo& info = Info();
  info.ViewLeftEnLackHint();
  EXPECT_TRUE(info.leftLackEnHint->activeSelf());
  Seconds(0.2);
  info.ViewLeftEnLackHint();
  // The total is now 0.52 s; a hint restarted by the second report would last until 0.7 s.
  Seconds(0.32);
  EXPECT_FALSE(info.leftLackEnHint->activeSelf()) << "gone 0.5 s after the first report";
  EXPECT_FALSE(info.ifLeftLackEnHintIsOn);
  EXPECT_FALSE(info.rightLackEnHint->activeSelf());
}

TEST_F(RobotPanelTest, DistancesAreWrittenWithOneDecimal) {
  UIRobotInfo& info = Info();
  // Turned off so that the last check proves DistanceInfo shows it.
  info.distance->SetActive(false);
  info.DistanceInfo(12.345f);
  info.DistanceWallInfo(2.0f);
  EXPECT_EQ(Text(info.distanceInfo), "Enemy distance: 12.3 m");
  EXPECT_EQ(Text(info.distanceWallInfo), "Wall distance: 2.0 m");
  EXPECT_TRUE(info.distance->activeSelf());
}

// The line is formatted again only when it would read differently: another number shown, another
// language, or a label that something else wrote meanwhile.
TEST_F(RobotPanelTest, ADistanceLabelFollowsTheShownNumberTheLanguageAndOtherWriters) {
  localization.LoadText(R"({"languages": ["English", "Chinese"], "texts": {
      "UI_Battle_Distance_Info": {"English": "Enemy distance: {0} m", "Chinese": "敌人距离：{0}米"},
      "UI_Battle_Wall_Distance_Info": {"English": "Wall distance: {0} m", "Chinese": "墙壁距离：{0}米"}}})",
                        "two-language table");
  ASSERT_TRUE(localization.SetLanguage("English"));
  UIRobotInfo& info = Info();
  info.DistanceInfo(12.31f);
  // Both readings round to 12.3, so the text stays; 12.36 rounds to 12.4 and changes it.
  info.DistanceInfo(12.34f);
  EXPECT_EQ(Text(info.distanceInfo), "Enemy distance: 12.3 m");
  info.DistanceInfo(12.36f);
  EXPECT_EQ(Text(info.distanceInfo), "Enemy distance: 12.4 m");
  ASSERT_TRUE(localization.SetLanguage("Chinese"));
  // The reading is the same as before, so only the change of language can cause the line to be
  // written anew.
  info.DistanceInfo(12.36f);
  info.DistanceWallInfo(2.0f);
  EXPECT_EQ(Text(info.distanceInfo), "敌人距离：12.4米");
  EXPECT_EQ(Text(info.distanceWallInfo), "墙壁距离：2.0米");
  // Another writer empties the label. Comparing numbers and language alone would miss this and
  // leave it blank.
  info.distanceInfo->GetComponent<engine::ui::UILabel>()->SetText("");
  info.DistanceInfo(12.36f);
  EXPECT_EQ(Text(info.distanceInfo), "敌人距离：12.4米");
}

// Each reading in turn, on one label: whether the line is written again is decided without
// formatting, so every step across a rounding edge, a tie and the sign of zero must still show.
TEST_F(RobotPanelTest, ADistanceReadingShowsEveryChangeOfItsRoundedText) {
  // One panel serves all steps, so each starts from the text the one before left.
  UIRobotInfo& info = Info();
  // 2.25 is exact in a float and its tie goes away from zero, to 2.3, as -2.25 goes to -2.3. The
  // float nearest 12.95 lies a little below it and gives 12.9; the next one up gives 13.0. 0.0 and
  // -0.0 compare equal yet read differently, so a plain comparison of numbers would miss that
  // step.
  const struct {
    float reading;
    const char* shown;
  } steps[] = {
      {2.24f, "2.2"},       {2.25f, "2.3"},   {2.2499998f, "2.2"}, {2.2f, "2.2"},  {0.04f, "0.0"},
      {-0.04f, "-0.0"},     {0.0f, "0.0"},    {-0.0f, "-0.0"},     {0.05f, "0.1"}, {12.95f, "12.9"},
      {12.950001f, "13.0"}, {-2.25f, "-2.3"}, {-2.2f, "-2.2"},
  };
  for (const auto& step : steps) {
    info.DistanceInfo(step.reading);
    EXPECT_EQ(Text(info.distanceInfo), fmt::format("Enemy distance: {} m", step.shown))
        << "after " << step.reading;
  }
}

TEST_F(RobotPanelTest, AResetClearsEveryReadingAndShowsTheRuleIndicators) {
  UIRobotInfo& info = Info();
  info.SetLeftAmmo(0);
  info.SetCoreTimre(7);
  info.ViewRightEnLackHint();
  info.DistanceInfo(3);
  // The indicators are hidden first, since the reset has to turn them on while it hides the hints
  // and the distance display.
  for (const engine::ObjectHandle& tip : info.ifbutton) tip->SetActive(false);
  info.ResetData();
  EXPECT_EQ(Text(info.leftArmAmmo), "");
  EXPECT_EQ(Text(info.coreTimer), "");
  EXPECT_FALSE(info.leftLackAmmoHint->activeSelf());
  EXPECT_FALSE(info.rightLackEnHint->activeSelf());
  EXPECT_FALSE(info.ifRightLackEnHintIsOn);
  EXPECT_FALSE(info.distance->activeSelf());
  for (const engine::ObjectHandle& tip : info.ifbutton) EXPECT_TRUE(tip->activeSelf());
}

TEST_F(RobotPanelTest, TheCoreShowsItsTimerInWholeSeconds) {
  UIRobotInfo& info = Info();
  engine::Object& robot = Make("Robot");
  auto& core = *robot.AddComponent<CoreSystem>();
  core.robotInfo = info.object().handle();
  core.TimerStart();
  // 2.9 s reads as 2: the fraction is dropped, not rounded.
  Seconds(2.9);
  EXPECT_EQ(Text(info.coreTimer), "2");
  // Resetting the core's timer writes a 0, unlike the panel's ResetData, which leaves the timer
  // label empty.
  core.TimerReset();
  EXPECT_EQ(Text(info.coreTimer), "0");
}

}  // namespace
}  // namespace kestrom::testing
