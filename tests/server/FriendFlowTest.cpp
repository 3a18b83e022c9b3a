/*
 * Drives the friend screen by clicks against a server in the same process, with a second account
 * on its own link as the other side. Each side of a relation has its own status: 0 for the one who
 * asked, 1 for the one who may accept, 2 on both once they are friends. Some tests build a
 * relation through the screen, others write it straight into the store. The latter must do so
 * before Enter, since the entry's reply is what fills the client's friendBag and its rows. Results
 * are then read from the screen, from the bag, from the store or through the other player's link.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "OtherPlayer.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/net/AcceptFriendRequest.h"
#include "game/records/RecordCodec.h"
#include "game/shell/UIFriendManager.h"
#include "game/shell/UIItemFriendList.h"
#include "server/FriendStore.h"
#include "support/ScreenFixture.h"

namespace kestrom::server {
namespace {

using P = ParameterCode;

class FriendFlowTest : public kestrom::testing::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SignInByClicks("asker", 0, 0, 0));
    other = std::make_unique<OtherPlayer>(server, LinkSettings());
    otherId = other->SignUp("其他人");
    ASSERT_NE(otherId, 0);
    friends = &Find<UIFriendManager>();
  }

  // The friend screen from the main menu, left first when it is open; true once the entry's
  // reply is handled.
  bool Enter() {
    screen.On("UI_Friend");
    if (screen.Shown() && !Click("Exit")) return false;
    screen.On("UI_main_menu");
    // Exactly one more arrival is required, so a click that sends the request twice fails as well.
    // Whether the friend screen really opened isn't part of the result; the test with a failing
    // entry code relies on that.
    const std::size_t before = ArrivalsOf(OperationCode::EnterFriend);
    const bool clicked = Click("Friend");
    screen.On("UI_Friend");
    return clicked && ArrivalsOf(OperationCode::EnterFriend) == before + 1;
  }

  // The add panel opened, `text` typed as the id; the send button not yet pressed.
  void TypeId(const std::string& text) {
    // The panel may still be open from an earlier id, as in the loop of BadIdsSendNothing, so Add
    // is pressed only when it is hidden.
    if (!screen.Shown("AddPanel")) {
      ASSERT_TRUE(Click("Add"));
    }
    ASSERT_TRUE(Type("AddPanel/Id", text));
  }

  // A press that the client's own check must stop: no overlay, nothing reaches the server.
  bool PressSendsNothing(std::string_view button) {
    // The overlay is read right after the press, before a frame could change it. Then 0.1 s passes
    // as five 20 ms frames, each servicing the server, so a request that was sent has time to
    // arrive. Arrivals of every operation count, not just the one the button stands for.
    const std::size_t before = server.arrivals().size();
    if (!screen.Click(button)) return false;
    const bool overlay = Shown(shell->UI_Loading);
    Advance(0.1);
    return !overlay && server.arrivals().size() == before;
  }

  // The relation as the server reports it to the other player: where the asker's row has status 0,
  // this one has 1 and names the asker.
  std::vector<FriendList> OthersList() {
    const auto reply = other->Call(OperationCode::EnterFriend, {});
    const auto text = reply->parameters.GetString(OtherPlayer::Key(P::FriendList));
    return ReadList<FriendList>(*text).value();
  }

  // Destroyed before the inherited server it was built with, since a derived class's members go
  // first.
  std::unique_ptr<OtherPlayer> other;
  int otherId = 0;
  UIFriendManager* friends = nullptr;
};

TEST_F(FriendFlowTest, ARequestItsAcceptanceAndAFightOfTheFriendsRobot) {
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(screen.Shown("NoFriend"));
  EXPECT_EQ(screen.Label("UserId"), std::to_string(userId));
  TypeId(std::to_string(otherId));
  ASSERT_TRUE(Click("AddPanel/Send"));
  ASSERT_EQ(friends->friendBag.size(), 1u);
  EXPECT_EQ(friends->friendBag[0].FriendIDint, otherId);
  EXPECT_EQ(friends->friendBag[0].Status, 0);
  EXPECT_EQ(friends->friendBag[0].FriendName, "其他人");
  EXPECT_FALSE(screen.Shown("AddPanel"));
  EXPECT_FALSE(screen.Shown("AddPanel/Error"));
  EXPECT_FALSE(screen.Shown("NoFriend"));
  EXPECT_EQ(screen.Label("List/UIItemFriendList/Name"), "其他人");
  const auto list = OthersList();
  // The mirrored entry: the same request, seen from the side that may accept it.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Status, 1);
  EXPECT_EQ(list[0].FriendIDint, userId);
  // The other side accepts; both become friends.
  engine::link::ParameterDictionary accept;
  accept.Add(OtherPlayer::Key(P::FriendID), std::int32_t{userId});
  ASSERT_EQ(other->Call(OperationCode::AcceptFriend, accept)->returnCode, 0);
  // The acceptance went over the other player's link, so the asker enters the screen anew to fetch
  // the changed status.
  ASSERT_TRUE(Enter());
  ASSERT_EQ(friends->friendBag.size(), 1u);
  EXPECT_EQ(friends->friendBag[0].Status, 2);
  EXPECT_TRUE(Shown(shell->UI_Friend));
  Advance(0.02);
  ASSERT_EQ(friends->object().children().size(), 1u);
  EXPECT_TRUE(screen.Shown("List/UIItemFriendList/Fight"));
  // The fight brings the friend's robot with rules 0.
  auto robot = store.LoadRobot(otherId);
  // The stored rules are made 2 first; otherwise the 0 expected in the fight could simply be the
  // stored value.
  robot->Rules = 2;
  Statement write(store.database(), "UPDATE robots SET robot_json = ?2 WHERE user_id = ?1");
  ASSERT_TRUE(write.Bind(1, otherId).Bind(2, WriteRecord(*robot)).Run());
  ASSERT_TRUE(screen.ClickRow("List", 0, "Fight"));
  // A hidden overlay alone isn't enough: the robot is read from slot 2 below, so the wait also
  // needs that slot filled.
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading) && players->Slot(2); }));
  EXPECT_EQ(SentInt(P::FriendID), otherId);
  EXPECT_EQ(players->gameType, PlayerManager::GameType::Friendly);
  EXPECT_EQ(players->Slot(2)->robotRules, 0);
}

TEST_F(FriendFlowTest, OnlyAPendingRequestToThisAccountIsAcceptedAndDeletionTakesBothSides) {
  ASSERT_TRUE(Enter());
  TypeId(std::to_string(otherId));
  ASSERT_TRUE(Click("AddPanel/Send"));
  // The asker's row offers no accept; the server refuses one all the same.
  EXPECT_FALSE(screen.Shown("List/UIItemFriendList/Accept"));
  EXPECT_TRUE(screen.Shown("List/UIItemFriendList/Applying"));
  // Pressing a row's button is what normally sets friendID. This row has no Accept to press, so
  // the id is set by hand and the request sent directly, past the screen's own rule.
  friends->friendID = otherId;
  ASSERT_TRUE(Send(Find<AcceptFriendRequest>()));
  EXPECT_EQ(friends->friendBag[0].Status, 0);
  ASSERT_TRUE(screen.ClickRow("List", 0, "Delete"));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading) && friends->friendBag.empty(); }));
  // One delete by the asker must also remove the entry the other player sees.
  EXPECT_TRUE(OthersList().empty());
  Advance(0.02);
  EXPECT_TRUE(screen.Shown("NoFriend"));
  EXPECT_FALSE(screen.Exists("List/UIItemFriendList"));
}

// One relation of each kind: each row shows the one control that fits it.
TEST_F(FriendFlowTest, EachRowShowsTheControlOfItsRelation) {
  OtherPlayer asked(server, LinkSettings());
  OtherPlayer asking(server, LinkSettings());
  const int askedId = asked.SignUp("等回复");
  const int askingId = asking.SignUp("来请求");
  ASSERT_NE(askedId, 0);
  ASSERT_NE(askingId, 0);
  FriendStore pairs(store.database());
  ASSERT_TRUE(pairs.AddPair(userId, askedId));   // ours waits: 0
  ASSERT_TRUE(pairs.AddPair(askingId, userId));  // theirs to accept: 1
  ASSERT_TRUE(pairs.AddPair(userId, otherId));
  ASSERT_TRUE(pairs.SetStatusBoth(userId, otherId, 2));  // friends: 2
  ASSERT_TRUE(Enter());
  Advance(0.02);
  EXPECT_FALSE(screen.Shown("NoFriend"));
  engine::Object* list = screen.Find("List");
  ASSERT_EQ(list->children().size(), 3u);
  int waiting = 0, accepting = 0, fighting = 0;
  for (engine::Object* row : list->children()) {
    auto shown = [&](const char* part) { return row->FindChild(part)->activeSelf(); };
    const std::string id = row->FindChild("Id")->GetComponent<engine::ui::UILabel>()->text();
    const bool wait = shown("Applying"), accept = shown("Accept"), fight = shown("Fight");
    // The three flags add up as 0 or 1 each, so a row with no control fails just as one with two
    // does.
    EXPECT_EQ(wait + accept + fight, 1) << id;
    waiting += wait;
    accepting += accept;
    fighting += fight;
    // The list's order isn't assumed: the control that shows decides whose id the row must carry.
    // A row with Accept, for instance, has to hold askingId.
    const int expected = wait ? askedId : accept ? askingId : otherId;
    EXPECT_EQ(id, std::to_string(expected));
  }
  EXPECT_EQ(waiting, 1);
  EXPECT_EQ(accepting, 1);
  EXPECT_EQ(fighting, 1);
  // Accepting by the row's button makes the asker a friend on both sides.
  for (std::size_t i = 0; i < list->children().size(); ++i) {
    if (list->child(i)->FindChild("Accept")->activeSelf()) {
      // The loop stops after this press, as accepting may change the very list it walks.
      ASSERT_TRUE(screen.ClickRow("List", i, "Accept"));
      break;
    }
  }
  ASSERT_TRUE(Settle());
  // Each direction is a record of its own, so both are looked up.
  EXPECT_EQ(pairs.Find(userId, askingId)->status, 2);
  EXPECT_EQ(pairs.Find(askingId, userId)->status, 2);
}

// The limit is seven code points. Seven Chinese characters take 21 bytes in UTF-8 and still pass,
// while eight letters take 8 bytes and don't, so a count of bytes would fail here. The relation is
// still a pending one, which doesn't hinder renaming.
TEST_F(FriendFlowTest, RenamesCountCodePointsAndAnEmptyNameShowsTheAccountName) {
  FriendStore pairs(store.database());
  ASSERT_TRUE(pairs.AddPair(userId, otherId));
  ASSERT_TRUE(Enter());
  struct Case {
    const char* name;
    bool sent;
    // Null where nothing is sent; that branch doesn't read it.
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
    // A refused name leaves the panel open and the next case types over it; a sent one closes it,
    // so the row's button has to open it again.
    if (!screen.Shown("RenamePanel")) {
      ASSERT_TRUE(screen.ClickRow("List", 0, "Rename"));
    }
    ASSERT_TRUE(Type("RenamePanel/Name", c.name));
    if (c.sent) {
      const std::size_t before = ArrivalsOf(OperationCode::ChangeFriendName);
      ASSERT_TRUE(Click("RenamePanel/Send"));
      EXPECT_EQ(ArrivalsOf(OperationCode::ChangeFriendName), before + 1);
      // For the empty name the bag holds the account name, not an empty string.
      EXPECT_EQ(friends->friendBag[0].FriendName, c.shown);
      EXPECT_FALSE(screen.Shown("RenamePanel"));
      Advance(0.02);
      EXPECT_EQ(screen.Label("List/UIItemFriendList/Name"), c.shown);
    } else {
      EXPECT_TRUE(PressSendsNothing("RenamePanel/Send"));
      EXPECT_TRUE(screen.Shown("RenamePanel/Error"));
    }
  }
}

// The row pressed last chooses the friend: a rename opened on one row, then a delete on another,
// deletes the other.
TEST_F(FriendFlowTest, RenamingOneFriendThenDeletingAnotherDeletesTheOther) {
  OtherPlayer second(server, LinkSettings());
  const int secondId = second.SignUp("第二个");
  ASSERT_NE(secondId, 0);
  FriendStore pairs(store.database());
  ASSERT_TRUE(pairs.AddPair(userId, otherId));
  ASSERT_TRUE(pairs.AddPair(userId, secondId));
  ASSERT_TRUE(Enter());
  Advance(0.02);
  ASSERT_EQ(screen.Find("List")->children().size(), 2u);
  // Ids are taken from the rows themselves, so the test holds in whichever order the two friends
  // are listed.
  const auto idOf = [&](std::size_t row) {
    return screen.Find("List")->child(row)->GetComponent<UIItemFriendList>()->friendID;
  };
  ASSERT_TRUE(screen.ClickRow("List", 0, "Rename"));
  EXPECT_EQ(friends->friendID, idOf(0));
  ASSERT_TRUE(Click("RenamePanel/Close"));
  // Read before the press, since the row may be gone afterwards.
  const int deleted = idOf(1);
  ASSERT_TRUE(screen.ClickRow("List", 1, "Delete"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(SentInt(P::FriendID), deleted);
  EXPECT_FALSE(pairs.Find(userId, deleted));
  // The survivor is whichever of the two wasn't in row 1.
  EXPECT_TRUE(pairs.Find(userId, deleted == otherId ? secondId : otherId));
}

// Ids that name nobody to ask send nothing; own and empty ones show the error.
TEST_F(FriendFlowTest, BadIdsSendNothing) {
  ASSERT_TRUE(Enter());
  struct Case {
    std::string text;
    bool error;
  };
  // A lenient parser would read "12ab" as 12 and " 5" as 5. 4294967296 is 2^32 and would wrap to 0
  // in 32 bits; 2147483648 is one past the largest signed 32-bit value.
  const Case cases[] = {
      {std::to_string(userId), true}, {"", true},    {"12ab", false}, {"4294967296", false},
      {"2147483648", false},          {" 5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TypeId(c.text);
    EXPECT_TRUE(PressSendsNothing("AddPanel/Send"));
    // The order of the cases matters: the empty id shows the error, and "12ab" after it must find
    // it hidden again.
    EXPECT_EQ(screen.Shown("AddPanel/Error"), c.error);
  }
  // An id of no account is refused by the server and shows the error.
  TypeId("2147483647");
  // 2147483647 is the largest id that fits, so the client lets it through and the refusal has to
  // come from the server.
  const std::size_t before = ArrivalsOf(OperationCode::AddFriend);
  ASSERT_TRUE(Click("AddPanel/Send"));
  EXPECT_EQ(ArrivalsOf(OperationCode::AddFriend), before + 1);
  EXPECT_TRUE(screen.Shown("AddPanel/Error"));
}

TEST_F(FriendFlowTest, TheListIsStoredOnAnyCodeAndTheScreenStaysClosed) {
  FriendStore pairs(store.database());
  ASSERT_TRUE(pairs.AddPair(userId, otherId));
  // The entry's reply carries a failing code, yet its list must still reach the bag; only the
  // opening of the screen depends on the code.
  Fail(OperationCode::EnterFriend, 1);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(friends->friendBag.size(), 1u);
  EXPECT_FALSE(Shown(shell->UI_Friend));
  screen.On("UI_main_menu");
  EXPECT_TRUE(screen.Shown());
}

TEST_F(FriendFlowTest, NoFriendEntryCarriesAPassword) {
  FriendStore pairs(store.database());
  ASSERT_TRUE(pairs.AddPair(userId, otherId));
  const auto reply = other->Call(OperationCode::EnterFriend, {});
  const std::string text(*reply->parameters.GetString(OtherPlayer::Key(P::FriendList)));
  // The search runs on the JSON text as sent, before any decoding. The field has to be present and
  // null, and the quotes in the second search make it match a whole value, not letters inside a
  // longer one.
  EXPECT_NE(text.find("\"Password\":null"), std::string::npos);
  EXPECT_EQ(text.find("\"pw\""), std::string::npos);
}

}  // namespace
}  // namespace kestrom::server
