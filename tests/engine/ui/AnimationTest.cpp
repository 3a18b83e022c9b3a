/*
 * Drives tweens, timelines and the typewriter frame by frame and checks the values they leave on
 * widgets, objects and receivers. Progress follows scaled game time, 0.02 s a frame at normal
 * speed, so each expected number is frames times step times scale. Where a component reads its
 * setup at creation, the tests add it deferred, fill its fields through the descriptor and only
 * then call RunCreation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/ui/UIAlphaTween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPositionTween.h"
#include "engine/ui/UIScaleTween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITimeline.h"
#include "engine/ui/UITypewriter.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine::ui {
namespace {

using testing::UiTestWorld;

class TweenTest : public UiTestWorld {
 protected:
  // A hint that fades out over 0.1 s, as the energy-short hints do.
  UIAlphaTween& FadingHint(float duration = 0.1f) {
    Object& hint = Make("hint");
    // The alpha tween needs a widget on its own object to fade; without one it switches itself
    // off.
    hint.AddComponent<UISprite>();
    auto& tween = *hint.AddComponent<UIAlphaTween>();
    tween.SetRange(1.0f, 0.0f);
    tween.SetDuration(duration);
    return tween;
  }
};

TEST_F(TweenTest, AlphaAdvancesInGameTimeAndStopsAtTheEnd) {
  UIAlphaTween& tween = FadingHint();
  int finished = 0;
  tween.onFinished().Add([&] { ++finished; });
  Frames(2);  // 0.04 s
  // 0.04 s of 0.1 s is a factor of 0.4, and from 1 to 0 that leaves an alpha of 0.6.
  EXPECT_NEAR(driver.SpriteAlpha("UI Root/hint"), 0.6f, 1e-5f);
  world.time().SetTimeScale(0.0f);
  Frames(3);
  EXPECT_NEAR(driver.SpriteAlpha("UI Root/hint"), 0.6f, 1e-5f) << "a paused game pauses tweens";
  world.time().SetTimeScale(3.0f);
  // One frame at triple speed adds 0.06 s to the 0.04 s already played, which reaches the end
  // exactly. The tween then disables itself, so later frames cannot report the finish again.
  Frames(1);
  EXPECT_NEAR(driver.SpriteAlpha("UI Root/hint"), 0.0f, 1e-5f);
  EXPECT_FALSE(tween.enabled());
  EXPECT_EQ(finished, 1);
  Frames(2);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ResetToBeginningAppliesFromAndPlayForwardRunsAgain) {
  UIAlphaTween& tween = FadingHint();
  Frames(10);
  ASSERT_FALSE(tween.enabled());
  tween.ResetToBeginning();
  // No frame has run since the reset, so the start value must be applied by the call itself.
  EXPECT_FLOAT_EQ(driver.SpriteAlpha("UI Root/hint"), 1.0f);
  EXPECT_FALSE(tween.enabled()) << "resetting alone does not play";
  Frames(2);
  EXPECT_FLOAT_EQ(driver.SpriteAlpha("UI Root/hint"), 1.0f);
  tween.PlayForward();
  Frames(1);
  EXPECT_NEAR(driver.SpriteAlpha("UI Root/hint"), 0.8f, 1e-5f);
}

TEST_F(TweenTest, DisabledOrHiddenTweenDoesNotMove) {
  UIAlphaTween& tween = FadingHint();
  tween.SetEnabled(false);
  Frames(3);
  EXPECT_FLOAT_EQ(driver.SpriteAlpha("UI Root/hint"), 1.0f);
  tween.SetEnabled(true);
  // Hidden before a frame can run with the tween enabled, so the factor must still be 0
  // afterwards.
  tween.object().SetActive(false);
  Frames(3);
  EXPECT_FLOAT_EQ(tween.factor(), 0.0f);
}

struct StyleCase {
  TweenStyle style;
  int frames;  // of 0.02 s on a 0.1 s tween
  float factor;
};

class TweenStyles : public TweenTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TweenStyles, FactorFollowsTheStyle) {
  Object& o = Make("digit");
  auto* tween = o.AddComponent<UIScaleTween>();
  // A field's read returns an error text, so empty means the value was accepted.
  ASSERT_TRUE(
      tween->info().Field("style")->read(*tween, static_cast<int>(GetParam().style), {}).empty());
  tween->SetDuration(0.1f);
  tween->SetRange(glm::vec3(2.0f), glm::vec3(1.0f));
  Frames(GetParam().frames);
  EXPECT_NEAR(tween->factor(), GetParam().factor, 1e-4f);
  // The range runs from 2 down to 1, so the scale is 2 minus the factor: 1.6 at a factor of 0.4.
  EXPECT_NEAR(o.localScale().x, 2.0f - GetParam().factor, 1e-4f);
}

// Seven frames are 0.14 s, or 1.4 durations: Once stops at 1, Loop wraps to 0.4 and PingPong is on
// its way back at 2 - 1.4 = 0.6. Twelve frames are 2.4 durations, which puts PingPong on its
// second forward pass at 0.4.
INSTANTIATE_TEST_SUITE_P(Cases, TweenStyles,
                         ::testing::Values(StyleCase{TweenStyle::Once, 7, 1.0f},
                                           StyleCase{TweenStyle::Loop, 7, 0.4f},
                                           StyleCase{TweenStyle::PingPong, 7, 0.6f},
                                           StyleCase{TweenStyle::PingPong, 12, 0.4f}));

TEST_F(TweenTest, PositionTweenWithZeroDurationJumpsToItsEnd) {
  Object& o = Make("panel");
  auto* tween = o.AddComponent<UIPositionTween>();
  tween->SetDuration(0.0f);
  tween->SetRange({0, 0, 0}, {0, 200, 0});
  Frames(1);
  EXPECT_EQ(o.localPosition(), glm::vec3(0, 200, 0));
  EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenTest, AlphaTweenWithoutAWidgetStopsWithALogLine) {
  LogCapture log;
  auto* tween = Make("empty").AddComponent<UIAlphaTween>();
  Frames(1);
  EXPECT_FALSE(tween->enabled());
  EXPECT_TRUE(log.Contains("no widget", LogLevel::Warning));
}

// Receives the count's events, as the battle screen controller does.
class CountReceiver : public Component {
 public:
  // Timeline messages arrive by name, so each method has to be listed here under the name used in
  // the "messages" field.
  static void Describe(ComponentDescriptor<CountReceiver>& d) {
    d.Operation("Appear3", &CountReceiver::Appear3)
        .Operation("Appear2", &CountReceiver::Appear2)
        .Operation("GameStart", &CountReceiver::GameStart);
  }
  void Appear3() { Note("Appear3"); }
  void Appear2() { Note("Appear2"); }
  void GameStart() {
    Note("GameStart");
    if (count) count->SetActive(false);  // the count hides itself when done
  }
  // Records the game time with the name, so one comparison checks both the order and the moment of
  // the events.
  void Note(const char* name) { heard.push_back(fmt::format("{}@{:.2f}", name, time().now())); }
  std::vector<std::string> heard;
  Object* count = nullptr;
};
KESTROM_REGISTER_COMPONENT(CountReceiver);

class TimelineTest : public UiTestWorld {
 protected:
  TimelineTest() {
    Object& screen = Make("UI_battle");
    receiver = screen.AddComponent<CountReceiver>();
    count = &Make("startCountDown", &screen);
    // Hidden before the timeline is added, so that it cannot start until a test activates the
    // object.
    count->SetActive(false);
    timeline = static_cast<UITimeline*>(
        count->AddComponentDeferred(*ComponentRegistry::Instance().InfoFor<UITimeline>()));
    // Ignores the path it is given and answers with the screen, which is what ".." means for a
    // child of the screen.
    const auto resolve = [&](const std::string&) { return screen.handle(); };
    const auto& info = timeline->info();
    // The times are out of order on purpose: Appear2 is listed first at 0.1 s but must be sent
    // after Appear3 at 0.0 s.
    EXPECT_TRUE(info.Field("times")->read(*timeline, {0.1, 0.0, 0.3}, {}).empty());
    EXPECT_TRUE(
        info.Field("messages")->read(*timeline, {"Appear2", "Appear3", "GameStart"}, {}).empty());
    EXPECT_TRUE(info.Field("target")->read(*timeline, "..", resolve).empty());
    world.RunCreation(*count);
    receiver->count = count;
  }
  CountReceiver* receiver = nullptr;
  Object* count = nullptr;
  UITimeline* timeline = nullptr;
};

TEST_F(TimelineTest, StartsWhenItsObjectActivatesAndSendsEventsInTimeOrder) {
  Frames(5);
  EXPECT_TRUE(receiver->heard.empty()) << "a hidden timeline waits";
  count->SetActive(true);  // at 0.10 s: the timeline's 0.1 s is the game's 0.20 s
  Frames(20);
  // Activated at 0.10 s, the event at 0.0 s goes out in the next frame, at 0.12 s, and the one at
  // 0.3 s at 0.40 s.
  EXPECT_EQ(receiver->heard,
            (std::vector<std::string>{"Appear3@0.12", "Appear2@0.20", "GameStart@0.40"}));
  EXPECT_FALSE(count->activeSelf());
}

TEST_F(TimelineTest, ShowingItAgainRestartsFromTheBeginning) {
  count->SetActive(true);
  Frames(3);  // Appear3 only
  count->SetActive(false);
  count->SetActive(true);
  Frames(20);
  // Appear3 is heard twice, at 0.02 s and 0.08 s, followed by the other two. A timeline that
  // merely resumed would give three entries.
  ASSERT_EQ(receiver->heard.size(), 4u);
  EXPECT_EQ(receiver->heard[1], "Appear3@0.08");
}

TEST_F(UiTestWorld, TimelineEventWithoutReceiverIsAnError) {
  Object& o = Make("anim");
  auto* timeline = o.AddComponent<UITimeline>();
  timeline->AddEvent(0.0f, "HitGround");
  o.SetActive(false);
  // Switching the object off and on starts the timeline from the beginning with the event just
  // added.
  o.SetActive(true);
  LogCapture log;
  Frames(1);
  EXPECT_TRUE(log.Contains("\"HitGround\"", LogLevel::Error));
}

TEST_F(UiTestWorld, TimelineDropsUnusableEvents) {
  LogCapture log;
  Object& o = Make("anim");
  auto* timeline = static_cast<UITimeline*>(
      o.AddComponentDeferred(*ComponentRegistry::Instance().InfoFor<UITimeline>()));
  ASSERT_TRUE(timeline->info().Field("times")->read(*timeline, {0.1, -1.0}, {}).empty());
  ASSERT_TRUE(timeline->info().Field("messages")->read(*timeline, {"A"}, {}).empty());
  // Each list is accepted on its own above; the mismatch in length is reported only when creation
  // sees both.
  world.RunCreation(o);
  EXPECT_TRUE(log.Contains("2 times for 1 messages", LogLevel::Error));
  timeline->AddEvent(-1.0f, "B");
  EXPECT_TRUE(log.Contains("\"B\" at -1 s is not usable", LogLevel::Error));
}

class TypewriterTest : public UiTestWorld {
 protected:
  TypewriterTest() {
    Object& o = Make("labelComment");
    label = o.AddComponent<UILabel>();
    typewriter = o.AddComponent<UITypewriter>();
    Frames(1);  // started
  }
  // The reset is needed for a new sentence: SetText alone keeps the number of characters already
  // revealed.
  void Say(const char* text) {
    label->SetText(text);
    typewriter->ResetToBeginning();
  }
  UILabel* label = nullptr;
  UITypewriter* typewriter = nullptr;
};

TEST_F(TypewriterTest, FullTextIsSetAtOnceAndRevealedInGameTime) {
  // Colour tags are not counted and do not appear in the shown text.
  Say("欢迎来到[ff0000]机器人[-]!");  // 8 visible characters at 20 per second
  EXPECT_EQ(label->text(), "欢迎来到[ff0000]机器人[-]!");
  EXPECT_EQ(label->shownText(), "");
  Frames(5);  // 0.1 s: 2 characters
  EXPECT_EQ(label->shownText(), "欢迎");
  EXPECT_TRUE(typewriter->isTyping());
  world.time().SetTimeScale(2.0f);
  Frames(5);  // 0.2 s more: 6
  EXPECT_EQ(label->shownText(), "欢迎来到机器");
  // Another 0.2 s would allow ten characters, but the count stops at the eight there are and
  // typing ends.
  Frames(5);
  EXPECT_EQ(label->shownText(), "欢迎来到机器人!");
  EXPECT_FALSE(typewriter->isTyping());
}

TEST_F(TypewriterTest, RestartsAndKeepsItsCountWhenTheTextChanges) {
  Say("abcdefgh");
  Frames(10);
  EXPECT_EQ(label->shownText(), "abcd");
  label->SetText("ABCDEFGH");  // a language switch mid-sentence
  // Four characters were out after 0.2 s; 0.1 s more makes six, now taken from the new text.
  Frames(5);
  EXPECT_EQ(label->shownText(), "ABCDEF");
  Say("xyz");
  EXPECT_EQ(label->shownText(), "");
  typewriter->Finish();
  EXPECT_EQ(label->shownText(), "xyz");
}

}  // namespace
}  // namespace engine::ui
