/*
 * Sends clicks and presses through the UI driver and checks which object receives them and why
 * others are refused. A click must find an active object with its collider on, not covered at its
 * centre and not behind a modal; only then do button handlers, bound messages or listeners run.
 * Tests use the inherited driver where input should arrive and the recording one where a refusal
 * is expected, so its reason can be read from the failures list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentDescriptor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInputRouter.h"
#include "engine/ui/UIModal.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine::ui {
namespace {

using testing::UiTestWorld;

// A screen controller whose operation a template binds to a button.
class ClickCounter : public Component {
 public:
  static void Describe(ComponentDescriptor<ClickCounter>& d) {
    d.Operation("ChangeTimeScale", &ClickCounter::ChangeTimeScale);
  }
  void ChangeTimeScale() { ++calls; }
  int calls = 0;
};
KESTROM_REGISTER_COMPONENT(ClickCounter);

class InputRoutingTest : public UiTestWorld {
 protected:
  // Counts clicks through a pointer to the caller's variable, which must live as long as the
  // button can be clicked. The collider is what makes the object clickable at all.
  UIButton& MakeButton(const char* name, Object* parent, int* clicks) {
    Object& o = Make(name, parent);
    o.AddComponent<UICollider>();
    auto& button = *o.AddComponent<UIButton>();
    button.onClick().Add([clicks] { ++*clicks; });
    return button;
  }

  // A driver that records failures instead of failing, to check the reasons it gives.
  std::vector<std::string> failures;
  // Declared after the failures list it writes to, because members are built in the order they are
  // declared.
  UIDriver recording{world, [this](const std::string& f) { failures.push_back(f); }};
};

TEST_F(InputRoutingTest, ClickReachesAnActiveButtonWithItsColliderOn) {
  int clicks = 0;
  MakeButton("ok", nullptr, &clicks);
  EXPECT_TRUE(driver.Click("UI Root/ok"));
  EXPECT_EQ(clicks, 1);
}

// The pointer goes to the centre of the collider: a touchable widget drawn over it there takes
// the click, one beside it or with its collider off does not.
TEST_F(InputRoutingTest, AClickLandsOnWhatIsDrawnOnTopAtTheWidgetsCentre) {
  int under = 0, over = 0;
  MakeButton("under", nullptr, &under);
  Object& cover = MakeButton("cover", nullptr, &over).object();
  // Both buttons sit at the same place, so the sprite's depth puts the cover in front.
  cover.AddComponent<UISprite>()->SetDepth(5);
  EXPECT_FALSE(recording.Click("UI Root/under"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("lands on \"UI Root/cover\""), std::string::npos) << failures[0];

  cover.SetLocalPosition({100.0f, 0.0f, 0.0f});  // edge to edge: the centre is free
  EXPECT_TRUE(driver.Click("UI Root/under"));
  // Being drawn in front is not enough to take a click: with its collider off the cover lets it
  // through to the button below.
  cover.GetComponent<UICollider>()->SetEnabled(false);
  cover.SetLocalPosition({0.0f, 0.0f, 0.0f});  // drawn over but untouchable
  EXPECT_TRUE(driver.Click("UI Root/under"));
  EXPECT_EQ(under, 2);
  EXPECT_EQ(over, 0);
}

// One way to block a click: arrange changes a single thing in a scene where the click would
// otherwise work, and reason is a part of the text the driver must report. The lambdas capture
// nothing, so they convert to the plain function pointer.
struct BlockCase {
  const char* name;
  void (*arrange)(Object& screen, Object& button, Object& modal);
  InputBlock block;
  const char* reason;
};

class ClickBlocked : public InputRoutingTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ClickBlocked, FailsWithTheReasonAndDeliversNothing) {
  Object& screen = Make("UI_main_menu");
  int clicks = 0;
  UIButton& button = MakeButton("shop", &screen, &clicks);
  Object& loading = Make("UI_Loading");
  loading.AddComponent<UIModal>();
  // Starts hidden, so that only the case that activates it is blocked by the modal.
  loading.SetActive(false);
  GetParam().arrange(screen, button.object(), loading);

  // The router's own answer is checked as well as the driver's text, so the two cannot drift apart
  // unnoticed.
  EXPECT_EQ(UIInputRouter::Check(button.object()), GetParam().block);
  EXPECT_FALSE(recording.Click("UI Root/UI_main_menu/shop"));
  EXPECT_EQ(clicks, 0);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find(GetParam().reason), std::string::npos) << failures[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickBlocked,
    ::testing::Values(
        BlockCase{"HiddenParent", [](Object& screen, Object&, Object&) { screen.SetActive(false); },
                  InputBlock::Inactive, "inactive (\"UI Root/UI_main_menu\" is hidden)"},
        BlockCase{"ColliderOff",
                  [](Object&, Object& button, Object&) {
                    button.GetComponent<UICollider>()->SetEnabled(false);
                  },
                  InputBlock::ColliderOff, "collider off"},
        BlockCase{"ModalOverlay", [](Object&, Object&, Object& modal) { modal.SetActive(true); },
                  InputBlock::BlockedByModal, "blocked by the modal \"UI Root/UI_Loading\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputRoutingTest, DisabledLookDoesNotBlockAndColliderOffDoesNotChangeTheLook) {
  int clicks = 0;
  UIButton& button = MakeButton("make", nullptr, &clicks);
  // The state only changes the look. Whether a click gets through depends on the collider, so code
  // that wants a dead button has to switch that off too.
  button.SetState(ButtonState::Disabled);
  EXPECT_TRUE(driver.Click("UI Root/make"));
  EXPECT_EQ(clicks, 1);
  button.SetState(ButtonState::Normal);
  button.object().GetComponent<UICollider>()->SetEnabled(false);
  EXPECT_EQ(button.state(), ButtonState::Normal);
  EXPECT_EQ(driver.ButtonStateOf("UI Root/make"), ButtonState::Normal);
  EXPECT_FALSE(driver.ColliderEnabled("UI Root/make"));
}

TEST_F(InputRoutingTest, ButtonStateSwapsItsSprite) {
  Object& o = Make("tab");
  o.AddComponent<UISprite>()->SetSpriteName("tab_on");
  o.AddComponent<UICollider>();
  auto& button = *o.AddComponent<UIButton>();
  // Fields as a template would set them, before the creation hook.
  ASSERT_TRUE(button.info().Field("normalSprite")->read(button, "tab_on", {}).empty());
  ASSERT_TRUE(button.info().Field("disabledSprite")->read(button, "tab_off", {}).empty());
  // SetState picks the sprite named for the new state and puts it on the sprite of the same
  // object, at once and without a frame.
  button.SetState(ButtonState::Disabled);
  EXPECT_EQ(driver.SpriteName("UI Root/tab"), "tab_off");
  button.SetState(ButtonState::Normal);
  EXPECT_EQ(driver.SpriteName("UI Root/tab"), "tab_on");
}

// The pressed look lasts while the pointer holds the button, and a button hidden while held
// (it never hears the release) shows again unpressed.
TEST_F(InputRoutingTest, AButtonLooksPressedWhileHeldAndNotAfterBeingHidden) {
  int clicks = 0;
  UIButton& button = MakeButton("ok", nullptr, &clicks);
  ASSERT_TRUE(driver.Press("UI Root/ok"));
  EXPECT_TRUE(button.pressed());
  ASSERT_TRUE(driver.Release("UI Root/ok"));
  EXPECT_FALSE(button.pressed());
  ASSERT_TRUE(driver.Press("UI Root/ok"));
  // Hiding the button while it is held means no release reaches it, so the pressed flag must be
  // cleared by the hiding or the showing.
  button.object().SetActive(false);
  button.object().SetActive(true);
  EXPECT_FALSE(button.pressed());
  // A Press followed by a Release does not count as a click here; the driver's Click is a separate
  // action.
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputRoutingTest, ModalLetsItsOwnSubtreeThroughAndTheLastActivatedIsOnTop) {
  int menuClicks = 0, popupClicks = 0, loadingClicks = 0;
  Object& menu = Make("UI_main_menu");
  MakeButton("shop", &menu, &menuClicks);
  Object& popup = Make("UI_GetReward");
  popup.AddComponent<UIModal>();
  MakeButton("close", &popup, &popupClicks);
  Object& loading = Make("UI_Loading");
  loading.AddComponent<UIModal>();
  MakeButton("cancel", &loading, &loadingClicks);
  // Hidden again, so the popup is the only active modal for the first two clicks.
  loading.SetActive(false);

  EXPECT_TRUE(driver.Click("UI Root/UI_GetReward/close"));
  // The menu lies outside the popup's subtree, so its button is blocked even though nothing is
  // drawn over it.
  EXPECT_FALSE(recording.Click("UI Root/UI_main_menu/shop"));

  loading.SetActive(true);  // the overlay covers the popup
  EXPECT_FALSE(recording.Click("UI Root/UI_GetReward/close"));
  EXPECT_TRUE(driver.Click("UI Root/UI_Loading/cancel"));

  popup.SetActive(false);
  // Order among modals follows the latest activation, not the order of creation: loading was made
  // last and is still active, yet the popup now wins.
  popup.SetActive(true);  // reopened: on top again
  EXPECT_TRUE(driver.Click("UI Root/UI_GetReward/close"));
  EXPECT_FALSE(recording.Click("UI Root/UI_Loading/cancel"));

  loading.SetActive(false);
  popup.SetActive(false);
  EXPECT_TRUE(driver.Click("UI Root/UI_main_menu/shop"));
  EXPECT_EQ(menuClicks, 1);
  EXPECT_EQ(popupClicks, 2);
  EXPECT_EQ(loadingClicks, 1);
  // One refusal each for shop behind the popup, close behind loading, and cancel behind the
  // reopened popup.
  EXPECT_EQ(failures.size(), 3u);
}

TEST_F(InputRoutingTest, ClickListMayRemoveItsOwnHandlerAndAddOthersWhileRunning) {
  Object& o = Make("target");
  o.AddComponent<UICollider>();
  auto& button = *o.AddComponent<UIButton>();
  std::vector<std::string> calls;
  button.onClick().Add([&] { calls.push_back("own work"); });
  // Declared before the handlers because the hook captures both ids by reference; they get their
  // values only when Add returns, well before the first click.
  EventList<>::Id hook = 0;
  EventList<>::Id later = 0;
  hook = button.onClick().Add([&] {
    calls.push_back("tutorial hook");
    // The hook edits the list while it is being run. Removing itself must not disturb the pass,
    // the handler removed before its turn must be skipped, and the one added must wait for the
    // next click.
    button.onClick().Remove(hook);
    button.onClick().Remove(later);
    button.onClick().Add([&] { calls.push_back("added during the run"); });
  });
  later = button.onClick().Add([&] { calls.push_back("removed before its turn"); });

  ASSERT_TRUE(driver.Click("UI Root/target"));
  EXPECT_EQ(calls, (std::vector<std::string>{"own work", "tutorial hook"}));
  // The second click shows the edits lasted: the hook is gone and its replacement runs once.
  calls.clear();
  ASSERT_TRUE(driver.Click("UI Root/target"));
  EXPECT_EQ(calls, (std::vector<std::string>{"own work", "added during the run"}));
}

TEST_F(InputRoutingTest, TemplateBindingSendsItsMessageToTheTarget) {
  Object& manager = world.CreateObject("UIRoot manager");
  auto* counter = manager.AddComponent<ClickCounter>();
  Object& o = Make("speed");
  o.AddComponent<UICollider>();
  // Added deferred so that the target and message are in place before RunCreation runs the
  // creation hook.
  auto* button = static_cast<UIButton*>(
      o.AddComponentDeferred(*ComponentRegistry::Instance().InfoFor<UIButton>()));
  // Answers with the manager whatever path is asked for, so the path text in the field is not
  // tested here.
  const auto resolve = [&](const std::string&) { return manager.handle(); };
  ASSERT_TRUE(button->info().Field("clickTarget")->read(*button, "manager", resolve).empty());
  ASSERT_TRUE(button->info().Field("clickMessage")->read(*button, "ChangeTimeScale", {}).empty());
  world.RunCreation(o);

  EXPECT_TRUE(driver.Click("UI Root/speed"));
  EXPECT_EQ(counter->calls, 1);
}

TEST_F(InputRoutingTest, EventListenerGetsClicksAndPresses) {
  Object& icon = Make("buffIcon");
  icon.AddComponent<UICollider>();
  auto& listener = UIEventListener::Get(icon);
  // Get creates the listener on first use and returns the same one later, so separate callers
  // share its handler lists.
  EXPECT_EQ(&UIEventListener::Get(icon), &listener) << "one listener per object";
  int clicks = 0;
  std::vector<bool> presses;
  listener.onClick().Add([&] { ++clicks; });
  listener.onPress().Add([&](bool down) { presses.push_back(down); });

  EXPECT_TRUE(driver.Press("UI Root/buffIcon"));
  EXPECT_TRUE(driver.Release("UI Root/buffIcon"));
  EXPECT_TRUE(driver.Click("UI Root/buffIcon"));
  // Click adds no press events, and the press and release add no click, so each list holds only
  // its own kind.
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputRoutingTest, DriverNamesMissingObjectsAndWidgets) {
  Make("plain");
  EXPECT_FALSE(recording.Click("UI Root/nothing"));
  EXPECT_FALSE(recording.Click("UI Root/plain"));
  // A failed query still returns a value, here an empty text, so the reason is found only in the
  // failures.
  EXPECT_EQ(recording.LabelText("UI Root/plain"), "");
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_NE(failures[0].find("no object at that path"), std::string::npos);
  EXPECT_NE(failures[1].find("has no UI collider"), std::string::npos);
  EXPECT_NE(failures[2].find("has no label"), std::string::npos);
  EXPECT_FALSE(recording.IsActive("UI Root/nothing"));
}

}  // namespace
}  // namespace engine::ui
