// A friend's name is another player's text, or the player's own typing: whatever brackets it
// holds, every label that shows it shows it as typed, never as the labels' markup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OtherPlayer.h"
#include "server/FriendStore.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

enum class NameFrom {
  Account,  // the friend's own account name
  Typed,    // typed by the player in the rename panel
  Stored,   // a stored name past what the panel takes (an older server's, say)
};

struct NameCase {
  const char* what;
  const char* name;
  NameFrom from;
};

const NameCase kNames[] = {
    {"colour", "[ff0000]红色[-]", NameFrom::Stored},
    {"colour_with_alpha", "[00ff00ff]x", NameFrom::Stored},
    {"bold", "[b]粗[/b]", NameFrom::Stored},
    {"bold_typed", "[b]粗[-]", NameFrom::Typed},
    {"link", "[url=x]", NameFrom::Typed},
    {"link_closed", "[url=http://a]b[/url]", NameFrom::Stored},
    {"escape", "[[]x", NameFrom::Typed},
    {"strike", "[s]x[/s]", NameFrom::Stored},
    {"account_name", "[i]友[-]", NameFrom::Account},
};

class FriendNameMarkupTest : public ScreenTest, public ::testing::WithParamInterface<NameCase> {
 protected:
  void SetUp() override {
    const NameCase& c = GetParam();
    ASSERT_TRUE(SignInByClicks("player"));
    other = std::make_unique<server::OtherPlayer>(server, LinkSettings());
    const std::string account = c.from == NameFrom::Account ? c.name : "friend";
    otherId = other->SignUp(account);
    ASSERT_NE(otherId, 0);
    server::FriendStore pairs(store.database());
    ASSERT_TRUE(pairs.AddPair(userId, otherId));
    ASSERT_TRUE(pairs.SetStatusBoth(userId, otherId, 2));
    if (c.from == NameFrom::Stored) {
      ASSERT_TRUE(pairs.Rename(userId, otherId, c.name));
    }
  }

  std::unique_ptr<server::OtherPlayer> other;
  int otherId = 0;
};

TEST_P(FriendNameMarkupTest, EveryLabelShowingAFriendsNameShowsItAsTyped) {
  const std::string name = GetParam().name;
  ASSERT_TRUE(Open({"UI_Friend", "UI_main_menu", "Friend"}));
  if (GetParam().from == NameFrom::Typed) {
    ASSERT_TRUE(screen.ClickRow("List", 0, "Rename"));
    ASSERT_TRUE(Type("RenamePanel/Name", name));
    EXPECT_EQ(screen.ShownText("RenamePanel/Name"), name) << "the typing itself";
    ASSERT_TRUE(Click("RenamePanel/Send"));
    ASSERT_FALSE(screen.Shown("RenamePanel/Error"));
  }
  EXPECT_EQ(screen.ShownText("List/UIItemFriendList/Name"), name) << "the friend list's row";

  // The arena's second-robot picker lists the same friend under the same name.
  ASSERT_TRUE(Click("Exit"));
  screen.On("UI_main_menu");
  ASSERT_TRUE(Click("ArenaCreate"));
  ASSERT_TRUE(Click("OpenArenaPanel/Confirm"));
  ASSERT_TRUE(Click("ArenaEnter"));
  screen.On("UI_Arena");
  ASSERT_TRUE(Click("ButtonUpdate"));
  ASSERT_TRUE(Click("SetRulesPanel/Normal"));
  ASSERT_TRUE(screen.Shown("FriendPanel"));
  EXPECT_EQ(screen.ShownText("FriendPanel/List/UIItemArenaFriend/Name"), name)
      << "the arena's friend picker";
  EXPECT_EQ(screen.Label("FriendPanel/List/UIItemArenaFriend/Id"), std::to_string(otherId));
  EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Names, FriendNameMarkupTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kestrom::testing
