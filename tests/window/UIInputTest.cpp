// Input as the window receives it: real SDL events pushed into the queue, read by the window and
// handed to the UI, through the same routing rules as the test driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/ui/Keyboard.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIModal.h"
#include "engine/ui/UIScrollView.h"
#include "engine/window/UIInputFeed.h"
#include "engine/window/WindowDevice.h"
#include "tests/window/DrawnUi.h"

namespace engine::window::testing {
namespace {

// Events take the real path: Push puts them in the SDL queue and Deliver polls the window and
// hands the result on. ClickAt delivers by itself; TypeText and Key only queue, so a test must
// call Deliver before it checks their effect.
class UIInputFromEvents : public DrawnUi {
 protected:
  void SetUp() override {
    DrawnUi::SetUp();
    // A fatal failure in the base SetUp only returns from that function, and the lines below
    // dereference the window.
    if (HasFatalFailure()) return;
    // Events left from opening the window or from an earlier test would otherwise arrive with the
    // first Deliver and upset the counts.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    device.emplace(*window);
  }

  // Every button adds to the one clicks counter, so a test tells which button was hit by which
  // click raised the count.
  Object& MakeButton(std::string name, glm::vec2 position, Object* parent = nullptr) {
    Object& o = Make(std::move(name), position, parent);
    o.AddComponent<ui::UISprite>()->SetSize({200, 80});
    o.AddComponent<ui::UICollider>()->SetSize({200, 80, 0});
    o.AddComponent<ui::UIButton>()->onClick().Add([this] { ++clicks; });
    return o;
  }

  ui::UIInput& MakeField(std::string name, glm::vec2 position) {
    Object& o = Make(std::move(name), position);
    o.AddComponent<ui::UISprite>()->SetSize({400, 80});
    o.AddComponent<ui::UICollider>()->SetSize({400, 80, 0});
    auto& input = *o.AddComponent<ui::UIInput>();
    auto& label = *o.AddComponent<ui::UILabel>();
    label.SetSize({400, 80});
    label.SetColor({0, 0, 0, 1});
    // The label reference is set through the type's field table. The resolver ignores the name it
    // is given and returns this same object, which carries both the field and its label; an empty
    // string back means success.
    const std::string error = input.info().Field("label")->read(
        input, "Field", [&](const std::string&) { return o.handle(); });
    EXPECT_TRUE(error.empty()) << error;
    return input;
  }

  // A failed assertion leaves only Push, so the caller still runs on. SDL copies the event into
  // its queue, which lets callers pass locals.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // Takes window pixels, not UI units. Press and release are queued together and arrive in a
  // single poll.
  void ClickAt(glm::vec2 pixel) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(pixel.x);
      e.button.y = static_cast<int>(pixel.y);
      Push(e);
    }
    Deliver();
  }
  void TypeText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event is zeroed and one byte is held back, so the text stays terminated; longer text is
    // cut at that byte, even inside a UTF-8 character.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    Push(e);
  }
  void Key(SDL_Keycode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = key;
      Push(e);
    }
  }
  void Deliver() {
    // Polled once and shared: polling takes events off the queue, so the feed and the device must
    // work from the same input.
    const WindowInput input = window->Poll();
    feed.Deliver(world, input, screen);
    device->Deliver(input);
  }
  glm::vec2 CentreOf(const Object& o) {
    PixelRect rect;
    EXPECT_TRUE(screen.ColliderRect(o, rect));
    return rect.centre();
  }

  UIInputFeed feed;
  // Optional because the device needs an open window, which exists only once the base SetUp has
  // run.
  std::optional<WindowDevice> device;
  int clicks = 0;
};

TEST_F(UIInputFromEvents, AClickReachesTheButtonUnderItAndNotOneBehindAModal) {
  Object& button = MakeButton("Start", {200, 100});
  ClickAt(CentreOf(button));
  EXPECT_EQ(clicks, 1);
  // The button is 200 units wide, 100 pixels at two units per pixel, so 150 pixels from its centre
  // is well clear of its 50 pixel half width.
  ClickAt(CentreOf(button) + glm::vec2(150, 0));  // beside it
  EXPECT_EQ(clicks, 1);

  Object& popup = Make("Popup", {0, 0});
  popup.AddComponent<ui::UIModal>();
  Object& inside = MakeButton("Close", {-200, -100}, &popup);
  ClickAt(CentreOf(button));
  EXPECT_EQ(clicks, 1) << "the modal blocks what lies outside it";
  ClickAt(CentreOf(inside));
  EXPECT_EQ(clicks, 2) << "and lets its own buttons through";
}

TEST_F(UIInputFromEvents, TypedTextReachesTheFocusedFieldOnly) {
  ui::UIInput& name = MakeField("Name", {0, 150});
  ui::UIInput& other = MakeField("Other", {0, -150});
  TypeText("lost");
  Deliver();
  EXPECT_EQ(name.value(), "") << "nothing has the focus yet";

  ClickAt(CentreOf(name.object()));
  TypeText("ab");
  TypeText("中文");  // what an input method composes arrives as text
  // Text and keys keep their queue order: the field holds four characters when the backspace
  // comes, and it removes the whole last one, not a single byte of it.
  Key(SDLK_BACKSPACE);
  Deliver();
  EXPECT_EQ(name.value(), "ab中");
  EXPECT_EQ(other.value(), "");

  ClickAt(CentreOf(other.object()));
  TypeText("x");
  Deliver();
  EXPECT_EQ(name.value(), "ab中");
  EXPECT_EQ(other.value(), "x");
}

TEST_F(UIInputFromEvents, AMaskedFieldDrawsNoPlainCharacters) {
  ui::UIInput& password = MakeField("Password", {0, 0});
  password.SetKind(ui::InputKind::Password);
  ClickAt(CentreOf(password.object()));
  TypeText("secret");
  Deliver();
  ASSERT_EQ(password.value(), "secret");
  const PixelRect rect = screen.RectOf(*password.object().GetComponent<ui::UILabel>());
  // The label is black, so a channel sum under 200 out of 765 picks out its glyphs.
  const auto dark = [](glm::vec3 c) { return c.x + c.y + c.z < 200; };
  const auto maskOf = [&](const Frame& f) {
    std::vector<bool> mask;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y)
      for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x)
        mask.push_back(dark(f.At({static_cast<float>(x), static_cast<float>(y)})));
    return mask;
  };
  const auto masked = maskOf(Draw());
  password.SetKind(ui::InputKind::Standard);
  const auto plain = maskOf(Draw());
  // Written straight to the label, past the field, as the reference picture: six stars for the six
  // letters typed.
  password.object().GetComponent<ui::UILabel>()->SetText("******");
  const auto stars = maskOf(Draw());
  EXPECT_EQ(Differences(masked, stars), 0) << "the field shows one mask character per letter";
  EXPECT_GT(Differences(masked, plain), 40) << "and not the letters";
}

TEST_F(UIInputFromEvents, KeysReachTheKeyboardStateAndFocusReachesTheDevice) {
  bool focus = true;
  int changes = 0;
  device->AddFocusListener([&](bool focused) {
    focus = focused;
    ++changes;
  });
  EXPECT_EQ(device->screenSize().width, kWidth);
  EXPECT_EQ(device->screenSize().height, kHeight);

  // No key up follows, so space must still count as held, even though the focus is lost in the
  // same delivery.
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = SDLK_SPACE;
  Push(down);
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(lost);
  Deliver();
  const auto* keyboard = world.GetService<ui::Keyboard>();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_TRUE(keyboard->IsHeld("space"));
  EXPECT_FALSE(focus);
  EXPECT_EQ(changes, 1);
}

// A press that moves drags the list it began in and clicks nothing; the wheel scrolls the list
// under the pointer; neither moves it past its content.
TEST_F(UIInputFromEvents, DragAndWheelScrollTheListUnderThePointer) {
  Object& list = Make("List", {0, 0});
  auto& scroll = *list.AddComponent<ui::UIScrollView>();
  scroll.SetView({400, 200});
  for (int i = 0; i < 6; ++i) MakeButton("Row" + std::to_string(i), {0, 60.0f - 80.0f * i}, &list);
  // Taken once, before the drag moves the row; the later positions are all offsets from this
  // point.
  const glm::vec2 start = CentreOf(*list.child(0));
  auto mouse = [&](Uint32 type, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.x = static_cast<int>(at.x);
      e.motion.y = static_cast<int>(at.y);
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(at.x);
      e.button.y = static_cast<int>(at.y);
    }
    Push(e);
  };
  mouse(SDL_MOUSEBUTTONDOWN, start);
  mouse(SDL_MOUSEMOTION, start + glm::vec2(0, -30));  // up 30 pixels: 60 units
  mouse(SDL_MOUSEMOTION, start + glm::vec2(0, -50));
  mouse(SDL_MOUSEBUTTONUP, start + glm::vec2(0, -50));
  Deliver();
  // The positions are absolute, so the drag totals 50 pixels, not 80: at two units per pixel that
  // is 100 units.
  EXPECT_EQ(scroll.offset(), glm::vec2(0, 100));
  EXPECT_EQ(clicks, 0) << "a drag is no click";

  // The wheel at the list's centre: the rows span 100 down to -380, so a view of 200 (from 100 to
  // -100) shows the last one with the content up 280, and three notches back take 180 of that.
  for (const int notches : {-5, 3}) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.mouseX = 320;
    e.wheel.mouseY = 240;
    Push(e);
    Deliver();
    // A notch is 60 units. Five down from 100 would reach 400 but stop at the limit of 280; three
    // up give 280 - 180 = 100.
    EXPECT_EQ(scroll.offset(), glm::vec2(0, notches < 0 ? 280 : 100)) << notches;
  }
}

}  // namespace
}  // namespace engine::window::testing
