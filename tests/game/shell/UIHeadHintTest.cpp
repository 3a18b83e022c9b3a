/*
 * Checks that a head hint lasts one second from its first showing.
 */
#include "RobotPanelFixture.h"

namespace kestrom::testing {
namespace {

TEST_F(RobotPanelTest, TheHeadHintShowsForASecondAndIgnoresRepeats) {
  engine::Object& owner = Make("HeadHint");
  auto& hint = *owner.AddComponent<UIHeadHint>();
  engine::Object& shown = Make("Hint", &owner);
  shown.SetActive(false);
  hint.hint = shown.handle();
  hint.ViewHint();
  EXPECT_TRUE(shown.activeSelf());
  Seconds(0.6);
  // A repeat at 0.6 s that restarted the second would keep the hint up until 1.6 s; the check
  // comes at 1.02 s.
  hint.ViewHint();
  Seconds(0.42);
  EXPECT_FALSE(shown.activeSelf());
  EXPECT_FALSE(hint.hintIsView);
}

}  // namespace
}  // namespace kestrom::testing
