// Whether a drawn battle can be read at the reference size: both robots in view for the whole
// battle, the count, each side's panel, the hazards and effects, and the result screen. The
// checks are structural (positions and colours of drawn pixels), never golden images.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ScreenShots.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/present/ParticleEffect.h"
#include "engine/present/ShapeLook.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/window/UIStateFile.h"
#include "game/battle/CoreSystem.h"
#include "game/records/TemplateRef.h"

namespace kestrom::testing {
namespace {

using engine::window::PixelRect;

class BattleReading : public ScreenShots {
 protected:
  bool StartBattle(int player, int enemy) {
    User user;
    user.EnemyTodayNum = 1;
    user.IsInTutorial = false;
    return session.Start(*session.LevelRobot(player), *session.LevelRobot(enemy), user);
  }

  std::vector<std::uint8_t> pixels;
  void DrawNow() { pixels = Draw(); }

  glm::vec3 PixelAt(glm::vec2 at) const {
    const std::size_t i =
        (static_cast<std::size_t>(at.y) * kWidth + static_cast<std::size_t>(at.x)) * 4;
    return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]);
  }

  // Where the middle of a robot's body lands on the last drawn frame.
  std::optional<glm::vec2> RobotCentre(const char* side) {
    engine::Object* robot = world().Find(side);
    if (!robot) return std::nullopt;
    return view->scene().Project(robot->TransformPoint({0.0f, 1.0f, 0.0f}));
  }

  static bool Inside(glm::vec2 at) {
    return at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight;
  }

  // A robot as the window's state read-out lists it for the frame last drawn; null when absent.
  nlohmann::json ShownRobot(const std::string& path) {
    const nlohmann::json state =
        nlohmann::json::parse(engine::window::DescribeShownUI(world(), screen, &view->scene()));
    for (const nlohmann::json& robot : state["robotsOnScreen"]) {
      if (robot["path"] == path) return robot;
    }
    return nullptr;
  }

  static glm::vec3 Colour(const nlohmann::json& rgb) {
    return {rgb[0].get<float>(), rgb[1].get<float>(), rgb[2].get<float>()};
  }

  // Pixels of the last drawn frame within `reach` of `at` that are a shade of `colour` and, when
  // given, nearer to it than to `unlike` (a patch of a like colour is not the robot).
  int ShadesAround(glm::vec2 at, glm::vec3 colour, int reach,
                   std::optional<glm::vec3> unlike = std::nullopt) const {
    int n = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const glm::vec2 p = at + glm::vec2(dx, dy);
        if (!Inside(p)) continue;
        const glm::vec3 c = PixelAt(p);
        if (c.x + c.y + c.z <= 40.0f) continue;
        const float alike = glm::dot(glm::normalize(c), glm::normalize(colour));
        n += alike > 0.97f &&
             (!unlike || alike > glm::dot(glm::normalize(c), glm::normalize(*unlike)));
      }
    }
    return n;
  }

  // Saved beside the other screenshots when KESTROM_SCREENSHOT_DIR names a folder.
  void Keep(const std::string& name) {
    if (const char* dir = std::getenv("KESTROM_SCREENSHOT_DIR"))
      Screenshot(std::filesystem::path(dir) / (name + ".png"));
  }
};

struct Framing {
  int player;
  int enemy;
};

class BattleFraming : public BattleReading, public ::testing::WithParamInterface<Framing> {};

// The camera eases after the robots' midpoint and pulls back as they part; its start pose and
// offset must keep both in the frame wherever the robots wander.
TEST_P(BattleFraming, BothRobotsStayInTheFrame) {
  const Framing battle = GetParam();
  ASSERT_TRUE(StartBattle(battle.player, battle.enemy));
  for (const double at : {0.0, 15.0, 30.0, 44.0, 55.0}) {
    SCOPED_TRACE(::testing::Message() << at << " s");
    const BattleOutcome outcome = session.Run(at + 1e-6);
    DrawNow();
    Keep(fmt::format("framing-{}-{}-{}", battle.player, battle.enemy, at));
    for (const char* side : {"Player1", "Player2"}) {
      const std::optional<glm::vec2> centre = RobotCentre(side);
      ASSERT_TRUE(centre.has_value()) << side << " is behind the camera";
      EXPECT_TRUE(Inside(*centre)) << side << " at " << centre->x << ", " << centre->y;
      // The read-out finds it where it is drawn, in its own colour.
      const nlohmann::json shown = ShownRobot(side);
      ASSERT_TRUE(shown.is_object()) << side << " is not in the read-out";
      const nlohmann::json& at = shown["centre"]["window"];
      ASSERT_TRUE(at.is_array()) << side << " is behind the camera";
      const glm::vec2 pixel(at[0].get<float>(), at[1].get<float>());
      EXPECT_GT(ShadesAround(pixel, Colour(shown["colour"]), 12), 20)
          << side << " at " << pixel.x << ", " << pixel.y;
    }
    if (outcome.end != BattleEnd::Unfinished) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleFraming, ::testing::Values(Framing{0, 1}, Framing{9, 8}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.player) + "Against" +
                                  std::to_string(info.param.enemy);
                         });

// Pixels of `rect` (clipped to the frame) within 40 of `colour` on each channel.
constexpr int kFrameWidth = 1280;  // the fixture's frame
constexpr int kFrameHeight = 720;

int CountNear(const std::vector<std::uint8_t>& pixels, const PixelRect& rect, glm::vec3 colour) {
  int n = 0;
  for (int y = std::max(0, static_cast<int>(rect.min.y));
       y < std::min(kFrameHeight, static_cast<int>(rect.max.y)); ++y) {
    for (int x = std::max(0, static_cast<int>(rect.min.x));
         x < std::min(kFrameWidth, static_cast<int>(rect.max.x)); ++x) {
      const std::size_t i =
          (static_cast<std::size_t>(y) * kFrameWidth + static_cast<std::size_t>(x)) * 4;
      const glm::vec3 c(pixels[i], pixels[i + 1], pixels[i + 2]);
      n += glm::all(glm::lessThanEqual(glm::abs(c - colour), glm::vec3(40.0f)));
    }
  }
  return n;
}

// The count shows its digits and then the localized start word, each drawn in its colour.
TEST_F(BattleReading, TheCountShowsThreeTwoOneAndTheLocalizedStart) {
  ASSERT_TRUE(StartBattle(0, 1));
  const auto* localization = world().GetService<engine::ui::Localization>();
  ASSERT_NE(localization, nullptr);
  ASSERT_TRUE(localization->Has("UI_Battle_Start"));
  const struct {
    double at;
    const char* object;
    std::string text;
  } steps[] = {{1.0, "Num3", "3"},
               {2.0, "Num2", "2"},
               {3.0, "Num1", "1"},
               {3.8, "Start", localization->Get("UI_Battle_Start")}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.object);
    session.Run(step.at);
    engine::Object* shown =
        world().FindPath(fmt::format("UI Root/UI_Battle/StartCountDown/{}", step.object));
    ASSERT_NE(shown, nullptr);
    const auto* label = shown->GetComponent<engine::ui::UILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), step.text);
    DrawNow();
    Keep(fmt::format("count-{}", step.object));
    EXPECT_GT(CountNear(pixels, screen.RectOf(*label), glm::vec3(label->color()) * 255.0f), 200);
  }
}

// The bar is a share of the robot's own full health, whatever its body holds.
TEST_F(BattleReading, EachHpBarIsFullAtTheStartForEveryBody) {
  const TemplateLookup lookup(world().GetService<engine::Resources>());
  for (const char* body : {"Body_1", "Body_2", "Body_3"}) {
    SCOPED_TRACE(body);
    DataPlayer player = *session.LevelRobot(0);
    DataPlayer enemy = *session.LevelRobot(1);
    player.body_slot_id = lookup.Load(body);
    enemy.body_slot_id = lookup.Load(body);
    ASSERT_TRUE(player.body_slot_id.has_value());
    User user;
    user.EnemyTodayNum = 1;
    user.IsInTutorial = false;
    ASSERT_TRUE(session.Start(player, enemy, user));
    session.Run(4.0);  // the count is over: the battle begins
    for (const char* side : {"Player1", "Player2"}) {
      SCOPED_TRACE(side);
      const auto* core = world().Find(side)->GetComponent<CoreSystem>();
      ASSERT_NE(core, nullptr);
      ASSERT_EQ(core->hp, core->hpMax);
      engine::Object* bar = world().FindPath(fmt::format("UI Root/{}Panel/HP", side));
      ASSERT_NE(bar, nullptr);
      EXPECT_FLOAT_EQ(bar->GetComponent<engine::ui::UIProgressBar>()->value(), 1.0f);
    }
    // Half the health is half the bar.
    engine::Object* robot = world().Find("Player1");
    world().Send(*robot, "TakeDamage", robot->GetComponent<CoreSystem>()->hpMax * 0.5f);
    world().Frame(BattleSession::kFrameDelta);
    EXPECT_NEAR(world()
                    .FindPath("UI Root/Player1Panel/HP")
                    ->GetComponent<engine::ui::UIProgressBar>()
                    ->value(),
                0.5f, 0.01f);
    session.Run(100.0);  // to its verdict, so the next start is a new battle
  }
}

// Fires and puddles lie low and see-through: a robot standing in one still shows its colour
// about as much as on bare floor.
TEST_F(BattleReading, ARobotInAFireOrAPuddleShowsItsOwnColour) {
  ASSERT_TRUE(StartBattle(0, 1));
  session.Run(4.5);
  auto* resources = world().GetService<engine::Resources>();
  ASSERT_NE(resources, nullptr);
  engine::Object* robot = world().Find("Player1");
  const glm::vec3 own = robot->GetComponent<engine::LookTint>()->colour;
  const auto robotPixels = [&] {
    DrawNow();
    const std::optional<glm::vec2> centre = RobotCentre("Player1");
    if (!centre || !Inside(*centre)) return -1;
    int n = 0;
    for (int dy = -20; dy <= 20; ++dy) {
      for (int dx = -20; dx <= 20; ++dx) {
        const glm::vec2 at = *centre + glm::vec2(dx, dy);
        if (!Inside(at)) continue;
        const glm::vec3 c = PixelAt(at);
        n += c.x + c.y + c.z > 40.0f && glm::dot(glm::normalize(c), glm::normalize(own)) > 0.97f;
      }
    }
    return n;
  };
  for (const char* hazard : {"OilFire", "MortarFire", "BulletWater", "BulletOil", "BulletAcid"}) {
    SCOPED_TRACE(hazard);
    // The same frame with and without the patch: its look is drawn from its creation on.
    const int bare = robotPixels();
    ASSERT_GT(bare, 20);
    engine::Object* patch = resources->Instantiate(hazard, robot->position());
    ASSERT_NE(patch, nullptr);
    const int standing = robotPixels();
    Keep(fmt::format("standing-in-{}", hazard));
    EXPECT_GT(standing, bare * 0.9f) << "on bare floor " << bare;
    world().Destroy(*patch);
    world().Frame(BattleSession::kFrameDelta);
  }
}

// How far a patch's drawn look reaches across the floor from its middle, its growth included.
float PatchReach(const engine::Object& patch) {
  const auto* look = patch.GetComponent<engine::ShapeLook>();
  if (!look) return 0.0f;
  const glm::vec3 middle = patch.TransformPoint(look->offset);
  const glm::vec3 rim = patch.TransformPoint(look->offset + glm::vec3(look->size.x * 0.5f, 0, 0));
  return glm::distance(middle, rim);
}

struct StandingIn {
  const char* weapon;  // in the left arm of the player's robot
  const char* patch;   // the puddle it drops under the robot
};

class HazardUnderfoot : public BattleReading, public ::testing::WithParamInterface<StandingIn> {};

// A battle fought from records leaves a puddle under a robot (its own dropper's); the frame drawn
// then shows the robot in its own colour where the read-out says its body is, about as much as
// the same frame without the puddle.
TEST_P(HazardUnderfoot, TheRobotShowsItsColourWhereTheReadOutFindsIt) {
  const StandingIn standing = GetParam();
  const TemplateLookup lookup(world().GetService<engine::Resources>());
  DataPlayer player = *session.LevelRobot(0);
  player.left_slot_id = lookup.Load(standing.weapon);
  ASSERT_TRUE(player.left_slot_id.has_value()) << standing.weapon;
  DataPlayer enemy = *session.LevelRobot(1);
  User user;
  user.EnemyTodayNum = 1;
  user.IsInTutorial = false;
  ASSERT_TRUE(session.Start(player, enemy, user));

  engine::Object* robot = world().Find("Player1");
  ASSERT_NE(robot, nullptr);
  engine::Object* underfoot = nullptr;
  session.Run(60.0, [&](double) {
    const glm::vec3 feet = robot->position();
    for (engine::Object* o : world().objects()) {
      if (o->name() != standing.patch || !o->activeInHierarchy()) continue;
      const glm::vec3 apart = o->position() - feet;
      // Well inside, and grown to more than the robot's own width.
      const float reach = PatchReach(*o);
      if (reach > 1.0f && glm::length(glm::vec2(apart.x, apart.z)) < reach - 0.5f) underfoot = o;
    }
    return underfoot == nullptr;
  });
  ASSERT_NE(underfoot, nullptr) << "no " << standing.patch << " under the robot";

  DrawNow();
  Keep(fmt::format("underfoot-{}", standing.patch));
  const nlohmann::json shown = ShownRobot("Player1");
  ASSERT_TRUE(shown.is_object());
  const nlohmann::json& at = shown["centre"]["window"];
  ASSERT_TRUE(at.is_array());
  const glm::vec2 centre(at[0].get<float>(), at[1].get<float>());
  ASSERT_TRUE(Inside(centre));
  const glm::vec3 own = Colour(shown["colour"]);
  const glm::vec3 patchColour = underfoot->GetComponent<engine::ShapeLook>()->colour;
  const int standingIn = ShadesAround(centre, own, 20, patchColour);
  underfoot->SetActive(false);
  DrawNow();
  const int bare = ShadesAround(centre, own, 20, patchColour);
  ASSERT_GT(bare, 20) << "the robot does not show even on bare floor";
  EXPECT_GT(standingIn, bare * 0.9f) << "on bare floor " << bare;
}

INSTANTIATE_TEST_SUITE_P(Patches, HazardUnderfoot,
                         ::testing::Values(StandingIn{"ArmOil", "BulletOil"},
                                           StandingIn{"ArmWater", "BulletWater"},
                                           StandingIn{"ArmAcid", "BulletAcid"}),
                         [](const auto& info) { return std::string(info.param.patch); });

// A muzzle flash, a hit and a blast are big enough to see from where the camera stands when the
// battle begins, from their first drawn frame on.
TEST_F(BattleReading, EffectsAreBigEnoughToSeeAtTheStartDistance) {
  ASSERT_TRUE(StartBattle(0, 1));
  session.Run(4.0);
  auto* resources = world().GetService<engine::Resources>();
  ASSERT_NE(resources, nullptr);
  const glm::vec3 between =
      (world().Find("Player1")->position() + world().Find("Player2")->position()) * 0.5f +
      glm::vec3(0.0f, 1.0f, 0.0f);
  constexpr float kLeast = 12.0f;  // pixels across, each way
  for (const char* effect : {"ParticleEffect_MuzzleFlash", "ParticleEffect_BulletHit",
                             "TurretBulletExplode", "RocketExplode"}) {
    SCOPED_TRACE(effect);
    DrawNow();
    const std::vector<std::uint8_t> before = pixels;
    engine::Object* shown = resources->Instantiate(effect, between);
    ASSERT_NE(shown, nullptr);
    for (const auto& component : shown->components()) {
      if (auto* particles = dynamic_cast<engine::ParticleEffect*>(component.get()))
        particles->Play();
    }
    DrawNow();
    Keep(fmt::format("effect-{}", effect));
    glm::vec2 least(kFrameWidth, kFrameHeight), most(-1.0f);
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * kFrameWidth + x) * 4;
        int change = 0;
        for (int c = 0; c < 3; ++c)
          change = std::max(change, std::abs(pixels[i + c] - before[i + c]));
        if (change < 30) continue;
        least = glm::min(least, glm::vec2(x, y));
        most = glm::max(most, glm::vec2(x, y));
      }
    }
    const glm::vec2 across = most - least + 1.0f;
    EXPECT_GE(across.x, kLeast);
    EXPECT_GE(across.y, kLeast);
    world().Destroy(*shown);
    world().Frame(BattleSession::kFrameDelta);
  }
}

// The won battle's result: its text on a backdrop that hides the panels' readings behind it, and
// review buttons that say what they do.
TEST_F(BattleReading, TheResultStandsOnABackdropWithLabelledReviewButtons) {
  ASSERT_TRUE(StartBattle(0, 1));
  const BattleOutcome outcome = session.Run(100.0);
  ASSERT_EQ(outcome.loser, "Player2");
  world().Frame(BattleSession::kFrameDelta);
  const auto* localization = world().GetService<engine::ui::Localization>();
  ASSERT_NE(localization, nullptr);
  engine::Object* text = world().FindPath("UI Root/UI_gameover/Label");
  ASSERT_NE(text, nullptr);
  const auto* label = text->GetComponent<engine::ui::UILabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "YOU WIN!");
  // Readings as a head that measures distances leaves them when the battle ends.
  for (const char* panel : {"Player1Panel", "Player2Panel"}) {
    engine::Object* info = world().FindPath(fmt::format("UI Root/{}", panel));
    ASSERT_NE(info, nullptr);
    world().Send(*info, "DistanceInfo", 12.3f);
    world().Send(*info, "DistanceWallInfo", 4.5f);
  }
  DrawNow();
  Keep("result");
  const std::vector<std::uint8_t> withReadings = pixels;
  int readings = 0;
  for (const char* panel : {"Player1Panel", "Player2Panel"}) {
    if (engine::Object* distance = world().FindPath(fmt::format("UI Root/{}/Distance", panel))) {
      distance->SetActive(false);
      ++readings;
    }
  }
  ASSERT_GT(readings, 0) << "the distances are not shown, so nothing could show through";
  DrawNow();
  const PixelRect textRect = screen.RectOf(*label);
  int showThrough = 0;
  for (int y = static_cast<int>(textRect.min.y); y < static_cast<int>(textRect.max.y); ++y) {
    for (int x = static_cast<int>(textRect.min.x); x < static_cast<int>(textRect.max.x); ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * kFrameWidth + x) * 4;
      for (int c = 0; c < 3; ++c) showThrough += std::abs(pixels[i + c] - withReadings[i + c]) > 40;
    }
  }
  EXPECT_EQ(showThrough, 0) << "the distance readings show through the result text";

  for (const char* review : {"Good", "Normal", "Bad"}) {
    SCOPED_TRACE(review);
    engine::Object* button =
        world().FindPath(fmt::format("UI Root/UI_gameover/UI_WinReviewPanel/{}", review));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());
    engine::Object* captionObject = button->FindChild("Label");
    ASSERT_NE(captionObject, nullptr);
    const auto* caption = captionObject->GetComponent<engine::ui::UILabel>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), localization->Get(fmt::format("UI_Battle_Review_{}", review)));
    const PixelRect rect = screen.RectOf(*button->GetComponent<engine::ui::UISprite>());
    EXPECT_GT(CountNear(pixels, rect, glm::vec3(caption->color()) * 255.0f), 30)
        << "the caption is drawn on the button";
  }
}

// Each side's panel is framed in its robot's colour, its readings carry captions, and a rule's
// square is green when the rule held at its last check and grey when it did not.
TEST_F(BattleReading, EachPanelShowsItsSideItsCaptionsAndWhichRulesHeld) {
  ASSERT_TRUE(StartBattle(0, 1));
  session.Run(10.0);
  DrawNow();
  Keep("panels");
  const auto* localization = world().GetService<engine::ui::Localization>();
  ASSERT_NE(localization, nullptr);
  int ammoCaptionsShown = 0;
  for (const char* side : {"Player1", "Player2"}) {
    SCOPED_TRACE(side);
    const std::string panel = fmt::format("UI Root/{}Panel", side);
    const glm::vec3 own = world().Find(side)->GetComponent<engine::LookTint>()->colour * 255.0f;
    const auto* frame =
        world().FindPath(panel + "/SideColour")->GetComponent<engine::ui::UISprite>();
    ASSERT_NE(frame, nullptr);
    const PixelRect edge = screen.RectOf(*frame);
    EXPECT_GT(CountNear(pixels, {edge.min, {edge.max.x, edge.min.y + 3}}, own), 300)
        << "the frame's top edge in the robot's colour";

    // An ammunition caption stands only beside a reported count: an arm without ammunition
    // reports none, and its caption stays hidden rather than over an empty reading.
    for (const auto& [caption, reading] :
         {std::pair{"LeftAmmoCaption", "LeftAmmo"}, std::pair{"RightAmmoCaption", "RightAmmo"}}) {
      engine::Object* panelObject = world().FindPath(panel);
      ASSERT_NE(panelObject, nullptr);
      const engine::Object* object = panelObject->FindChild(caption);  // found even when hidden
      ASSERT_NE(object, nullptr) << caption;
      const auto* count = panelObject->FindChild(reading)->GetComponent<engine::ui::UILabel>();
      EXPECT_EQ(object->activeInHierarchy(), !count->text().empty()) << caption;
      if (!object->activeInHierarchy()) continue;
      ++ammoCaptionsShown;
      const auto* label = object->GetComponent<engine::ui::UILabel>();
      EXPECT_EQ(label->text(), localization->Get("UI_Battle_Ammo")) << caption;
      EXPECT_GT(CountNear(pixels, screen.RectOf(*label), glm::vec3(label->color()) * 255.0f), 20)
          << caption;
    }
    for (const auto& [caption, key] : {std::pair{"RulesCaption", "UI_Battle_RuleMarks"}}) {
      engine::Object* object = world().FindPath(fmt::format("{}/{}", panel, caption));
      ASSERT_NE(object, nullptr) << caption;
      const auto* label = object->GetComponent<engine::ui::UILabel>();
      EXPECT_EQ(label->text(), localization->Get(key)) << caption;
      EXPECT_GT(CountNear(pixels, screen.RectOf(*label), glm::vec3(label->color()) * 255.0f), 20)
          << caption;
    }

    int held = 0;
    int failed = 0;
    for (int rule = 1; rule <= 8; ++rule) {
      engine::Object* mark = world().FindPath(fmt::format("{}/Rules/If{}", panel, rule));
      if (!mark) continue;  // a rule without cards is hidden
      const auto* button = mark->GetComponent<engine::ui::UIButton>();
      const auto* sprite = mark->GetComponent<engine::ui::UISprite>();
      const bool passed = button->state() == engine::ui::ButtonState::Normal;
      (passed ? held : failed)++;
      const PixelRect square = screen.RectOf(*sprite);
      const glm::vec3 drawn = PixelAt(square.centre());
      // Green where the rule held; grey, with no colour of its own, where it did not.
      const bool green = drawn.y > drawn.x + 60.0f && drawn.y > drawn.z + 60.0f;
      const bool grey = glm::abs(drawn.x - drawn.y) < 16.0f && glm::abs(drawn.y - drawn.z) < 16.0f;
      EXPECT_TRUE(passed ? green : grey)
          << "rule " << rule << (passed ? " held" : " failed") << ", drawn " << drawn.x << " "
          << drawn.y << " " << drawn.z;
    }
    EXPECT_GT(held + failed, 0);
  }
  EXPECT_GT(ammoCaptionsShown, 0) << "some arm has reported its ammunition by now";
}

bool Intersect(const PixelRect& a, const PixelRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The buff row stands apart from the bars, whichever buffs a battle brings.
TEST_F(BattleReading, BuffIconsStayClearOfTheBars) {
  ASSERT_TRUE(StartBattle(9, 8));
  int seen = 0;
  session.Run(60.0, [&](double) {
    for (const char* side : {"Player1", "Player2"}) {
      const std::string panel = fmt::format("UI Root/{}Panel", side);
      engine::Object* buffs = world().FindPath(panel + "/Buffs");
      if (!buffs) continue;
      std::vector<PixelRect> bars;
      for (const char* bar : {"/HP", "/MP", "/SideColour"}) {
        if (engine::Object* o = world().FindPath(panel + bar))
          bars.push_back(screen.RectOf(*o->GetComponent<engine::ui::UISprite>()));
      }
      for (const engine::Object* icon : buffs->children()) {
        const auto* sprite = icon->GetComponent<engine::ui::UISprite>();
        if (!sprite || !icon->activeInHierarchy()) continue;
        ++seen;
        for (const PixelRect& bar : bars) {
          EXPECT_FALSE(Intersect(screen.RectOf(*sprite), bar)) << icon->Path();
        }
      }
    }
    return !HasFailure();
  });
  EXPECT_GT(seen, 0) << "the battle brought no buff to look at";
}

}  // namespace
}  // namespace kestrom::testing
