#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MenusFixture.h"
#include "OtherPlayer.h"
#include "game/net/AcceptFriendRequest.h"
#include "game/net/AddFriendRequest.h"
#include "game/net/ChangeFriendNameRequest.h"
#include "game/net/DeleteFriendRequest.h"
#include "game/net/EnterFriendRequest.h"
#include "game/net/FightFriendRequest.h"
#include "game/records/RecordCodec.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIFriendManager.h"
#include "server/FriendStore.h"

namespace kestrom::server {
namespace {

using P = ParameterCode;

class FriendFlowTest : public MenusTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SignIn("asker", 0, 0, 0));
    other = std::make_unique<OtherPlayer>(server, LinkSettings());
    otherId = other->SignUp("其他人");
    ASSERT_NE(otherId, 0);
    friends = &Find<UIFriendManager>();
    add = &Find<AddFriendRequest>();
  }

  void TypeId(const std::string& text) { Type(add->idInput, text); }

  std::vector<FriendList> OthersList() {
    const auto reply = other->Call(OperationCode::EnterFriend, {});
    const auto text = reply->parameters.GetString(OtherPlayer::Key(P::FriendList));
    return ReadList<FriendList>(*text).value();
  }

  std::unique_ptr<OtherPlayer> other;
  int otherId = 0;
  UIFriendManager* friends = nullptr;
  AddFriendRequest* add = nullptr;
};

TEST_F(FriendFlowTest, ARequestItsAcceptanceAndAFightOfTheFriendsRobot) {
  TypeId(std::to_string(otherId));
  ASSERT_TRUE(Send(*add));
  ASSERT_EQ(friends->friendBag.size(), 1u);
  EXPECT_EQ(friends->friendBag[0].FriendIDint, otherId);
  EXPECT_EQ(friends->friendBag[0].Status, 0);
  EXPECT_EQ(friends->friendBag[0].FriendName, "其他人");
  EXPECT_FALSE(Shown(friends->panelAddFriend));
  EXPECT_FALSE(Shown(add->labelError));
  const auto list = OthersList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Status, 1);
  EXPECT_EQ(list[0].FriendIDint, userId);
  // The other side accepts; both become friends.
  engine::link::ParameterDictionary accept;
  accept.Add(OtherPlayer::Key(P::FriendID), std::int32_t{userId});
  ASSERT_EQ(other->Call(OperationCode::AcceptFriend, accept)->returnCode, 0);
  ASSERT_TRUE(Send(Find<EnterFriendRequest>()));
  ASSERT_EQ(friends->friendBag.size(), 1u);
  EXPECT_EQ(friends->friendBag[0].Status, 2);
  EXPECT_TRUE(Shown(shell->UI_Friend));
  Advance(0.02);
  ASSERT_EQ(friends->object().children().size(), 1u);
  // The fight brings the friend's robot with rules 0.
  auto robot = store.LoadRobot(otherId);
  robot->Rules = 2;
  Statement write(store.database(), "UPDATE robots SET robot_json = ?2 WHERE user_id = ?1");
  ASSERT_TRUE(write.Bind(1, otherId).Bind(2, WriteRecord(*robot)).Run());
  friends->FightFriend(otherId);
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading) && players->Slot(2); }));
  EXPECT_EQ(SentInt(P::FriendID), otherId);
  EXPECT_EQ(players->gameType, PlayerManager::GameType::Friendly);
  EXPECT_EQ(players->Slot(2)->robotRules, 0);
}

TEST_F(FriendFlowTest, OnlyAPendingRequestToThisAccountIsAcceptedAndDeletionTakesBothSides) {
  TypeId(std::to_string(otherId));
  ASSERT_TRUE(Send(*add));
  // The asker cannot accept its own request.
  friends->friendID = otherId;
  const std::size_t before = server.arrivals().size();
  friends->AcceptFriend(otherId);
  ASSERT_TRUE(
      SettleUntil([&] { return server.arrivals().size() > before && !Shown(shell->UI_Loading); }));
  EXPECT_EQ(friends->friendBag[0].Status, 0);
  friends->DeleteFriend(otherId);
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading) && friends->friendBag.empty(); }));
  EXPECT_TRUE(OthersList().empty());
}

TEST_F(FriendFlowTest, RenamesCountCodePointsAndAnEmptyNameShowsTheAccountName) {
  FriendStore pairs(store.database());
  ASSERT_TRUE(pairs.AddPair(userId, otherId));
  ASSERT_TRUE(Send(Find<EnterFriendRequest>()));
  auto& rename = Find<ChangeFriendNameRequest>();
  friends->OpenChangeNamePanel(otherId);
  struct Case {
    const char* name;
    bool sent;
    const char* shown;
  };
  const Case cases[] = {
      {"七个中文字名字", true, "七个中文字名字"},
      {"八个中文字的名字", false, nullptr},
      {"sevenab", true, "sevenab"},
      {"eightabc", false, nullptr},
      {"", true, "其他人"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type(rename.nameInput, c.name);
    if (c.sent) {
      ASSERT_TRUE(Send(rename));
      EXPECT_EQ(friends->friendBag[0].FriendName, c.shown);
      EXPECT_FALSE(Shown(rename.labelError));
    } else {
      EXPECT_TRUE(SendsNothing(rename));
      EXPECT_TRUE(Shown(rename.labelError));
    }
  }
}

// Ids that name nobody to ask send nothing; own and empty ones show the error.
TEST_F(FriendFlowTest, BadIdsSendNothing) {
  struct Case {
    std::string text;
    bool error;
  };
  const Case cases[] = {
      {std::to_string(userId), true}, {"", true},    {"12ab", false}, {"4294967296", false},
      {"2147483648", false},          {" 5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TypeId(c.text);
    EXPECT_TRUE(SendsNothing(*add));
    EXPECT_EQ(Shown(add->labelError), c.error);
  }
  // An id of no account is refused by the server and shows the error.
  TypeId("2147483647");
  ASSERT_TRUE(Send(*add));
  EXPECT_TRUE(Shown(add->labelError));
}

TEST_F(FriendFlowTest, TheListIsStoredOnAnyCodeAndTheScreenStaysClosed) {
  FriendStore pairs(store.database());
  ASSERT_TRUE(pairs.AddPair(userId, otherId));
  Fail(OperationCode::EnterFriend, 1);
  ASSERT_TRUE(Send(Find<EnterFriendRequest>()));
  EXPECT_EQ(friends->friendBag.size(), 1u);
  EXPECT_FALSE(Shown(shell->UI_Friend));
}

TEST_F(FriendFlowTest, NoFriendEntryCarriesAPassword) {
  FriendStore pairs(store.database());
  ASSERT_TRUE(pairs.AddPair(userId, otherId));
  const auto reply = other->Call(OperationCode::EnterFriend, {});
  const std::string text(*reply->parameters.GetString(OtherPlayer::Key(P::FriendList)));
  EXPECT_NE(text.find("\"Password\":null"), std::string::npos);
  EXPECT_EQ(text.find("\"pw\""), std::string::npos);
}

}  // namespace
}  // namespace kestrom::server
