// The scene's preview robot, as the shop's part hints use it: clicked through the shop screen
// that the local server's reply opened.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIInputRouter.h"
#include "game/battle/AttachmentPointWeapon.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/MainCamera.h"
#include "game/projectiles/BulletManager.h"
#include "game/records/InventoryItemDB.h"
#include "game/shell/ShopManager.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

class PreviewRobotTest : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SignInByClicks("viewer"));
    preview = world->Find("PlayerPreview");
    ASSERT_NE(preview, nullptr);
    core = preview->GetComponent<CoreSystem>();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(Open({"UI_shop", "UI_main_menu", "Shop"}));
    Advance(0.02);  // the part rows are laid out
  }

  // The first part row of `kind`, as the shop lists its goods; null when there is none.
  engine::Object* RowOf(InventoryTypeCode kind) {
    const auto& parts = world->FindComponent<ShopManager>()->allPart;
    engine::Object* grid = screen.Find("Panels/PanelPart");
    for (std::size_t i = 0; i < parts.size() && i < grid->children().size(); ++i) {
      if (parts[i].Type == static_cast<int>(kind)) return grid->children()[i];
    }
    return nullptr;
  }
  // A row's hint button (rows share their names), clicked through the input routing, refused
  // with the reason when it cannot be clicked; no frame runs after it.
  void ClickHint(engine::Object& row) {
    engine::Object* icon = row.FindChild("Icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(engine::ui::UIInputRouter::Explain(*icon), "");
    ASSERT_TRUE(screen.ClickIn(row, "Icon"));
  }
  std::string ShownDescription() { return screen.Label("PartHintPanel/Des"); }
  engine::Object* OnMount(const char* mount) {
    auto* point = preview->FindChild(mount)->GetComponent<AttachmentPointWeapon>();
    return point->mChild.get();
  }
  engine::Object* preview = nullptr;
  CoreSystem* core = nullptr;
};

struct HintCase {
  const char* name;
  InventoryTypeCode kind;
  const char* mount;
  std::string CoreSystem::*intro;
};

class PartHintTest : public PreviewRobotTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(PartHintTest, APartsHintShowsItOnThePreviewWithTheDescriptionItWrites) {
  const HintCase& c = GetParam();
  EXPECT_FALSE(preview->activeSelf()) << "hidden while no screen has used it";
  engine::Object* row = RowOf(c.kind);
  ASSERT_NE(row, nullptr) << "the shop lists no " << c.name;
  ClickHint(*row);
  ASSERT_TRUE(screen.Shown("PartHintPanel"));
  EXPECT_TRUE(preview->activeInHierarchy());
  ASSERT_NE(OnMount(c.mount), nullptr);
  EXPECT_EQ(ShownDescription(), "") << "the description is read 0.2 s later";
  Advance(0.3);
  const std::string written = core->*c.intro;
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written.find("{0"), std::string::npos) << written;
  EXPECT_EQ(ShownDescription(), written);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PartHintTest,
    ::testing::Values(HintCase{"Body", InventoryTypeCode::Body, "Body", &CoreSystem::bodyIntro},
                      HintCase{"Arm", InventoryTypeCode::Arm, "LeftArm", &CoreSystem::leftArmIntro},
                      HintCase{"Leg", InventoryTypeCode::Leg, "Leg", &CoreSystem::legIntro},
                      HintCase{"Head", InventoryTypeCode::Head, "Head", &CoreSystem::headIntro}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewRobotTest, EachHintAssemblesItAfreshAndItNeverFightsOrFires) {
  engine::Object* body = RowOf(InventoryTypeCode::Body);
  engine::Object* arm = RowOf(InventoryTypeCode::Arm);
  ASSERT_TRUE(body && arm);
  ClickHint(*body);
  Advance(0.3);
  ClickHint(*arm);
  Advance(3.0);
  EXPECT_EQ(OnMount("Body"), nullptr) << "the body of the last hint is gone";
  EXPECT_NE(OnMount("LeftArm"), nullptr);
  EXPECT_TRUE(core->bodyIntro.empty());
  // Outside every battle: no robot slot, no enemy, no camera pair, nothing fired into the
  // registry.
  EXPECT_NE(players->RobotObject(1), preview);
  EXPECT_NE(players->RobotObject(2), preview);
  EXPECT_FALSE(core->enemy.valid());
  const auto* camera = world->FindComponent<MainCamera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->player1.get(), preview);
  EXPECT_NE(camera->player2.get(), preview);
  EXPECT_TRUE(world->FindComponent<BulletManager>()->bulletList.empty());
  EXPECT_EQ(core->coreStatus, CoreSystem::CoreStatus::NoBattle);
}

TEST_F(PreviewRobotTest, TwoHintsWithinAFifthOfASecondBothShowTheLatest) {
  ClickHint(*RowOf(InventoryTypeCode::Body));
  Advance(0.1);
  ClickHint(*RowOf(InventoryTypeCode::Arm));
  Advance(0.15);  // the first hint's pick is due
  ASSERT_FALSE(core->leftArmIntro.empty());
  EXPECT_EQ(ShownDescription(), core->leftArmIntro);
  Advance(0.1);  // and the second's
  EXPECT_EQ(ShownDescription(), core->leftArmIntro);
}

struct PickCase {
  const char* leftArm;
  const char* leg;
  const char* body;
  const char* head;
  const char* back;
  const char* rightArm;
  const char* shown;
};

TEST_F(PreviewRobotTest, TheDescriptionIsTheLastNonEmptyOfArmLegBodyHeadBack) {
  const PickCase cases[] = {
      {"arm", "leg", "", "head", "", "", "head"},
      {"arm", "leg", "body", "head", "back", "", "back"},
      {"arm", "", "", "", "", "", "arm"},
      {"", "leg", "body", "", "", "", "body"},
      {"", "", "", "", "", "right", ""},  // the right arm is not read
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.shown);
    ClickHint(*RowOf(InventoryTypeCode::Body));
    Advance(0.05);
    // What a preview carrying several parts would have written.
    core->leftArmIntro = c.leftArm;
    core->legIntro = c.leg;
    core->bodyIntro = c.body;
    core->headIntro = c.head;
    core->backIntro = c.back;
    core->rightArmIntro = c.rightArm;
    Advance(0.2);
    EXPECT_EQ(ShownDescription(), c.shown);
    ASSERT_TRUE(screen.Click("PartHintPanel/Close"));
  }
}

TEST_F(PreviewRobotTest, LeavingTheShopHidesThePreview) {
  ClickHint(*RowOf(InventoryTypeCode::Body));
  ASSERT_TRUE(preview->activeSelf());
  ASSERT_TRUE(screen.Click("Exit"));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_FALSE(screen.Shown());
  EXPECT_FALSE(preview->activeSelf());
}

TEST_F(PreviewRobotTest, TheMakingScreensPlanHintShowsTheResultOnThePreview) {
  ASSERT_TRUE(screen.Click("Exit"));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  // A plan whose result is an arm (two ArmGun and a body make an ArmMachineGun).
  ASSERT_TRUE(server.game().inventory().AddItem(
      userId, InventoryItemDB{0, static_cast<int>(InventoryTypeCode::Plan), 3, false, {}}));
  ASSERT_TRUE(Open({"UI_Make", "UI_main_menu", "Make"}));
  ASSERT_TRUE(screen.Click("Hint"));
  EXPECT_TRUE(screen.Shown("PlanHintPanel"));
  EXPECT_NE(OnMount("LeftArm"), nullptr);
  Advance(0.3);
  EXPECT_FALSE(core->leftArmIntro.empty());
  EXPECT_EQ(screen.Label("PlanHintPanel/Des"), core->leftArmIntro);
  ASSERT_TRUE(screen.Click("PlanHintPanel/Close"));
  EXPECT_FALSE(screen.Shown("PlanHintPanel"));
  ASSERT_TRUE(screen.Click("ButtonExit"));
  EXPECT_FALSE(preview->activeSelf());
}

}  // namespace
}  // namespace kestrom::testing
