/*
 * Answers what a protocol code is called, what travels with it and whether a raw number is a known
 * code, from constant tables that nothing changes at run time. Operations, parameters and return
 * code names share one linear search by code, while sub code names are indexed by their number. A
 * number from the wire goes through the matching FromWire function first; the code it yields can
 * then be named or looked up, and an operation's spec passed to RepliedParameters. The spans,
 * pointers and names handed out point into static storage, so callers may keep them and never free
 * them.
 */
#include "game/records/ProtocolTable.h"

#include <algorithm>

namespace kestrom {
namespace {

using O = OperationCode;
using P = ParameterCode;
using R = ReturnCode;
using V = ParameterValue;
using W = ReadWhen;

// What each request sends and what the client takes from each reply: the wire contract with the
// server, kept as data so the request objects and the local server both follow it.
constexpr OperationSpec kOperations[] = {
    {O::Login,
     "Login",
     "LoginRequest",
     false,
     {P::Username, P::Password, P::Version},
     {{P::User}, {P::Robot}, {P::RobotEnemy}, {P::RefreshTime, W::OutsideTutorial}}},
    {O::Register,
     "Register",
     "RegisterRequest",
     false,
     {P::Username, P::Password, P::Robot, P::Bag, P::ItemList},
     {}},
    {O::Default, "Default", "", false, {}, {}},
    {O::AddRobot, "AddRobot", "AddRobotRequest", true, {P::Robot}, {}},
    {O::GetBag,
     "GetBag",
     "BagRequest",
     false,
     {P::UserID},
     {{P::Robot}, {P::Bag}, {P::ItemList}, {P::AIBuild}, {P::GearBuild}},
     {}},
    {O::UpdateBag,
     "UpdateBag",
     "BagUpdateRequest",
     false,
     {P::UserID, P::Robot, P::Bag, P::AIBuild, P::GearBuild},
     {}},
    {O::EnterShop,
     "EnterShop",
     "EnterShopRequest",
     false,
     {P::UserID},
     {{P::User, W::OnRefresh},
      {P::GetGem, W::OnRefresh},
      {P::ShopPartList},
      {P::ShopAIPartList},
      {P::ShopPlanList},
      {P::ShopAllAIPartList},
      {P::ShopAllPartList},
      {P::RefreshTime}},
     {}},
    {O::BuyPart, "BuyPart", "BuyPartRequest", false, {P::UserID, P::BuyPartID}, {{P::User}}},
    {O::BuyAIPart,
     "BuyAIPart",
     "BuyAIPartRequest",
     false,
     {P::BuyAIPartID},
     {{P::User}, {P::ShopAIPartList}}},
    {O::BuyPlan,
     "BuyPlan",
     "BuyPlanRequest",
     false,
     {P::BuyPlanID},
     {{P::User}, {P::ShopPlanList}}},
    {O::EnterMake,
     "EnterMake",
     "EnterMakeRequest",
     false,
     {P::UserID},
     {{P::Robot}, {P::Bag}, {P::ItemList}},
     {}},
    {O::MakePlan,
     "MakePlan",
     "MakePartRequest",
     false,
     {P::UserID, P::MakePartID1, P::MakePartID2, P::MakePartID3, P::MakePlanID, P::MakeRes, P::Bag},
     {{P::ItemList}},
     {}},
    {O::UpdateBasicRobot,
     "UpdateBasicRobot",
     "UpdateBasicRobotRequest",
     true,
     {P::Robot, P::BasicRobotID},
     {}},
    {O::GameWin,
     "GameWin",
     "WinRequest",
     false,
     {P::Robot, P::RetryTime, P::RobotReviewData, P::UserID},
     {{P::User},
      {P::RobotEnemy, W::UnlessTodayDone},
      {P::GetItem, W::WithItemWon},
      {P::GetGold, W::WithGoldWon},
      {P::GetGem, W::WithGemsWon}},
     {R::Success, R::TodayDone, R::GetItem, R::GetGold, R::GetGem}},
    {O::DeleteUser, "DeleteUser", "DeleteUserRequest", false, {}, {}},
    {O::SkipEnemy,
     "SkipEnemy",
     "SkipRequest",
     false,
     {P::UserID},
     {{P::User}, {P::RobotEnemy}},
     {}},
    {O::AddFriend, "AddFriend", "AddFriendRequest", false, {P::FriendID}, {{P::FriendList}}},
    {O::AcceptFriend,
     "AcceptFriend",
     "AcceptFriendRequest",
     false,
     {P::FriendID},
     {{P::FriendList}}},
    {O::DeleteFriend,
     "DeleteFriend",
     "DeleteFriendRequest",
     false,
     {P::FriendID},
     {{P::FriendList}}},
    {O::ChangeFriendName,
     "ChangeFriendName",
     "ChangeFriendNameRequest",
     false,
     {P::FriendName, P::FriendID},
     {{P::FriendList}}},
    {O::GetFriendRobot, "GetFriendRobot", "", false, {}, {}},
    {O::EnterFriend, "EnterFriend", "EnterFriendRequest", false, {}, {{P::FriendList}}, {}},
    {O::FightFriend, "FightFriend", "FightFriendRequest", false, {P::FriendID}, {{P::RobotEnemy}}},
    {O::RefreshShop,
     "RefreshShop",
     "RefreshShopRequest",
     false,
     {P::UserID},
     {{P::User}, {P::ShopPartList}, {P::ShopAIPartList}, {P::ShopPlanList}}},
    {O::ExitShop, "ExitShop", "ExitShopRequest", false, {}, {{P::Bag}, {P::ItemList}}, {}},
    {O::ArenaCreate, "ArenaCreate", "ArenaCreateRequest", false, {}, {{P::User}}},
    {O::ArenaUpload,
     "ArenaUpload",
     "ArenaUploadRequest",
     false,
     {P::UserID, P::ArenaName, P::ArenaRobotRule, P::FriendID},
     {{P::User}, {P::Arena}}},
    {O::ArenaChallenge,
     "ArenaChallenge",
     "ArenaFightRequest",
     false,
     {P::ArenaFightID},
     {{P::User}, {P::RobotEnemy}, {P::RobotEnemy2, W::WithSecondRobot}}},
    {O::ArenaWin,
     "ArenaWin",
     "ArenaWinRequest",
     false,
     {P::ArenaFightID, P::UserID},
     {{P::User}, {P::GetGold}}},
    {O::ArenaEnter,
     "ArenaEnter",
     "ArenaEnterRequest",
     false,
     {},
     {{P::Arena},
      {P::ArenaEnemy, W::WithEnemyArena},
      {P::ArenaList},
      {P::FriendList},
      {P::ArenaRankList}},
     {R::Success, R::ArenaNoEnemy}},
    {O::ArenaGet,
     "ArenaGet",
     "ArenaGetRequest",
     false,
     {P::UserID},
     {{P::User}, {P::Arena}, {P::GetGold}, {P::GetGem}}},
    {O::ArenaReplay,
     "ArenaReplay",
     "ArenaReplayRequest",
     false,
     {},
     {{P::Robot}, {P::RobotEnemy}, {P::RobotEnemy2, W::WithSecondRobot}}},
    {O::AD, "AD", "ADRequest", false, {}, {{P::User}, {P::GetGem}}},
    {O::EnterChallenge,
     "EnterChallenge",
     "EnterChallengeRequest",
     false,
     {P::UserID},
     {{P::ChallengeRobot1},
      {P::ChallengeRobot2},
      {P::ChallengeRobot3},
      {P::ChallengeUser},
      {P::ChallengeList}},
     {}},
    {O::ChallengeWin,
     "ChallengeWin",
     "ChallengeWinRequest",
     false,
     {P::RobotScore, P::UserID},
     {{P::User}, {P::ChallengeUser}, {P::GetGem}},
     {}},
    {O::EnterHandbook, "EnterHandbook", "EnterHandbookRequest", false, {}, {{P::Handbook}}, {}},
    {O::Reconnect, "Reconnect", "ReconnectRequest", false, {P::UserID}, {}},
    {O::AIDelete,
     "AIDelete",
     "AIDeleteRequest",
     false,
     {P::AIDeleteList, P::UserID},
     {{P::Bag}, {P::ItemList}, {P::AIBuild}, {P::Robot}, {P::User}},
     {}},
    {O::BuyAllAIPart, "BuyAllAIPart", "BuyAllAIPartRequest", false, {P::BuyAIPartID}, {{P::User}}},
    {O::ReconnectNew, "ReconnectNew", "ReconnectRequest", false, {P::UserID}, {}},
    {O::CopyRobotToDB, "CopyRobotToDB", "CopyRobotToDBRequest", true, {}, {}},
    {O::BuyAllPart, "BuyAllPart", "BuyPartRequest", false, {P::UserID, P::BuyPartID}, {{P::User}}},
    {O::ResetRobotDBReview, "ResetRobotDBReview", "ResetRobotRequest", true, {}, {}},
};

// The third column tells how the value travels and the fourth is filled for Json rows alone, since
// plain values need no further description. Two rows use the very words RecordCodec puts in its
// read errors: "list of int" for AIDeleteList and "date-time" for RefreshTime. Lookup goes by code
// and returns the first match, so a second row with the same code would never be found.
constexpr ParameterSpec kParameters[] = {
    {P::Username, "Username", V::String, ""},
    {P::Password, "Password", V::String, ""},
    {P::Robot, "Robot", V::Json, "Robot"},
    {P::SubCode, "SubCode", V::Unused, ""},
    {P::OperationCode, "OperationCode", V::Unused, ""},
    {P::RoleID, "RoleID", V::Unused, ""},
    {P::User, "User", V::Json, "User"},
    {P::Bag, "Bag", V::Json, "Bag"},
    {P::ItemList, "ItemList", V::Json, "list of InventoryItemDB"},
    {P::ShopPartList, "ShopPartList", V::Json, "list of TempShopPart"},
    {P::ShopAIPartList, "ShopAIPartList", V::Json, "list of TempShopAIPart"},
    {P::ShopPlanList, "ShopPlanList", V::Json, "list of TempShopPlan"},
    {P::BuyPartID, "BuyPartID", V::Int, ""},
    {P::BuyAIPartID, "BuyAIPartID", V::Int, ""},
    {P::BuyPlanID, "BuyPlanID", V::Int, ""},
    {P::MakePartID1, "MakePartID1", V::Int, ""},
    {P::MakePartID2, "MakePartID2", V::Int, ""},
    {P::MakePartID3, "MakePartID3", V::Int, ""},
    {P::MakePlanID, "MakePlanID", V::Int, ""},
    {P::MakeRes, "MakeRes", V::Json, "InventoryItemDB"},
    {P::BasicRobotID, "BasicRobotID", V::Int, ""},
    {P::RobotEnemy, "RobotEnemy", V::Json, "Robot"},
    {P::GetItem, "GetItem", V::Json, "InventoryItemDB"},
    {P::GetGold, "GetGold", V::Int, ""},
    {P::GetGem, "GetGem", V::Int, ""},
    {P::RetryTime, "RetryTime", V::Int, ""},
    {P::Version, "Version", V::Float, ""},
    {P::FriendID, "FriendID", V::Int, ""},
    {P::FriendList, "FriendList", V::Json, "list of FriendList"},
    {P::FriendName, "FriendName", V::String, ""},
    {P::FriendRobot, "FriendRobot", V::Unused, ""},
    {P::AIBuild, "AIBuild", V::Json, "list of AIBuild"},
    {P::RefreshTime, "RefreshTime", V::Json, "date-time"},
    {P::ArenaEnemy, "ArenaEnemy", V::Json, "Arena"},
    {P::ArenaFriend, "ArenaFriend", V::Unused, ""},
    {P::Arena, "Arena", V::Json, "Arena"},
    {P::ArenaFightID, "ArenaFightID", V::Int, ""},
    {P::ArenaRobotRule, "ArenaRobotRule", V::Int, ""},
    {P::ArenaList, "ArenaList", V::Json, "list of Arena"},
    {P::ArenaName, "ArenaName", V::String, ""},
    {P::ChallengeUser, "ChallengeUser", V::Json, "Challenge"},
    {P::ChallengeList, "ChallengeList", V::Json, "list of Challenge"},
    {P::ChallengeRobot1, "ChallengeRobot1", V::Json, "Robot"},
    {P::ChallengeRobot2, "ChallengeRobot2", V::Json, "Robot"},
    {P::ChallengeRobot3, "ChallengeRobot3", V::Json, "Robot"},
    {P::RobotScore, "RobotScore", V::Int, ""},
    {P::Handbook, "Handbook", V::Json, "list of ShopPlan"},
    {P::AIDeleteList, "AIDeleteList", V::Json, "list of int"},
    {P::ShopAllAIPartList, "ShopAllAIPartList", V::Json, "list of ShopAIPart"},
    {P::UserID, "UserID", V::Int, ""},
    {P::ArenaReplay, "ArenaReplay", V::Unused, ""},
    {P::RobotEnemy2, "RobotEnemy2", V::Json, "Robot"},
    {P::GearBuild, "GearBuild", V::Json, "list of GearBuild"},
    {P::ShopAllPartList, "ShopAllPartList", V::Json, "list of ShopPart"},
    {P::ArenaRankList, "ArenaRankList", V::Json, "list of Arena"},
    {P::RobotReviewData, "RobotReviewData", V::Int, ""},
};

// The member has to be called `code`, because FindByCode compares `spec.code` for whatever row
// type it is given.
struct ReturnName {
  ReturnCode code;
  std::string_view name;
};
// Found by value, so the order of rows does not matter. A return code without a row here still
// passes through the program but is named "unknown return code".
constexpr ReturnName kReturnNames[] = {
    {R::Success, "Success"}, {R::Failed, "Failed"},         {R::TodayDone, "TodayDone"},
    {R::GetItem, "GetItem"}, {R::GetGold, "GetGold"},       {R::GetGem, "GetGem"},
    {R::Refresh, "Refresh"}, {R::NeedUpdate, "NeedUpdate"}, {R::ArenaNoEnemy, "ArenaNoEnemy"},
};

// The position in this array is the numeric value of the sub code: "GetRole" answers for 0 and
// "SyncBossAnimation" for 24. A name inserted or removed in the middle shifts the names of the
// codes after it, so this list and the SubCode enum have to change together.
constexpr std::string_view kSubCodeNames[] = {
    "GetRole",
    "AddRole",
    "SelectRole",
    "UpdateRole",
    "AddTaskDB",
    "UpdateTaskDB",
    "GetTaskDB",
    "GetInventoryItemDB",
    "AddInventoryItemDB",
    "UpdateInventoryItemDB",
    "UpdateInventoryItemDBList",
    "UpgradeEquip",
    "Add",
    "Update",
    "Get",
    "Upgrade",
    "SendTeam",
    "CancelTeam",
    "GetTeam",
    "SyncPositionAndRotation",
    "SyncMoveAnimation",
    "CreateEnemy",
    "SyncAnimation",
    "SendGameState",
    "SyncBossAnimation",
};

// Works for any row type with a `code` member, and scans from the front because the tables are
// short and codes have gaps that rule out plain indexing. A missing code gives null, which the
// NameOf and FromWire functions turn into their own "unknown" answers.
template <typename Spec, typename Code>
const Spec* FindByCode(std::span<const Spec> specs, Code code) {
  const auto it =
      std::find_if(specs.begin(), specs.end(), [&](const Spec& spec) { return spec.code == code; });
  // The span only views the table, so the address taken here is that of the row itself and stays
  // valid after the span is gone.
  return it == specs.end() ? nullptr : &*it;
}

// Judges one read condition by the return code alone; the operation is not known here. Whether the
// operation accepts the code at all is tested earlier, in RepliedParameters. There is no default
// case, so a compiler that warns about unhandled enumerators can point here when ReadWhen grows.
bool CarriedOn(ReadWhen when, ReturnCode code) {
  switch (when) {
    case W::OnRefresh:
      return code == R::Refresh;
    // Stated as an exclusion, so a further return code accepted by the operation would carry the
    // parameter too. UnlessTodayDone works the same way, whereas the conditions on winnings name
    // the codes they allow.
    case W::WithEnemyArena:
      return code != R::ArenaNoEnemy;
    case W::UnlessTodayDone:
      return code != R::TodayDone;
    // Success counts as an item win too: a GameWin reply with Success carries User, RobotEnemy and
    // GetItem.
    case W::WithItemWon:
      return code == R::Success || code == R::GetItem;
    case W::WithGoldWon:
      return code == R::GetGold;
    // TodayDone brings gems although it suppresses the next enemy, so a GameWin reply with that
    // code carries just User and GetGem.
    case W::WithGemsWon:
      return code == R::GetGem || code == R::TodayDone;
    // The last two of these depend on the content of the reply, which a return code cannot settle.
    // They count as carried, so a true answer means the parameter may still have to be checked
    // against the content.
    case W::Always:
    case W::OutsideTutorial:
    case W::WithSecondRobot:
      return true;
  }
  // Reached only by a value outside the enum, made by a cast; such a condition carries nothing.
  return false;
}

}  // namespace

// Applies two filters in turn: first the operation's accepted return codes, then the condition on
// each parameter. For ArenaEnter, Success gives all five parameters, ArenaNoEnemy gives four
// because ArenaEnemy drops out, and Failed gives none because it is not in the accepted list.
FixedList<ParameterCode, 8> RepliedParameters(const OperationSpec& operation,
                                              ReturnCode returnCode) {
  // Has the same capacity as the `reads` list it is filled from, and each read adds at most one
  // entry, so push_back cannot run past the end. FixedList does not check this itself, so the two
  // capacities must stay in step.
  FixedList<ParameterCode, 8> carried;
  // An empty accepted list means no filter, not that nothing is accepted. EnterShop relies on
  // this: its list is empty, so the shop lists are taken on any code, while User and GetGem still
  // wait for Refresh.
  if (!operation.readOn.empty() && !operation.readOn.contains(returnCode)) return carried;
  for (const ReplyRead& read : operation.reads.items()) {
    if (CarriedOn(read.when, returnCode)) carried.push_back(read.code);
  }
  return carried;
}

// The view covers the whole array, including rows with an empty component name, such as Default
// and GetFriendRobot. Code that walks it to build requests has to skip those.
std::span<const OperationSpec> Operations() {
  return kOperations;
}
std::span<const ParameterSpec> Parameters() {
  return kParameters;
}

// The result is null for a code without a row, so it needs a test before use unless the code came
// out of OperationCodeFromWire, which has already made this lookup.
const OperationSpec* FindOperation(OperationCode code) {
  return FindByCode(Operations(), code);
}
const ParameterSpec* FindParameter(ParameterCode code) {
  return FindByCode(Parameters(), code);
}

// Gives a printable text for every input, so log and error messages need no null test. The
// fallback is the same for all unknown codes; a message that must tell them apart has to print the
// number as well.
std::string_view NameOf(OperationCode code) {
  const OperationSpec* spec = FindOperation(code);
  return spec ? spec->name : "unknown operation";
}
std::string_view NameOf(ParameterCode code) {
  const ParameterSpec* spec = FindParameter(code);
  return spec ? spec->name : "unknown parameter";
}
std::string_view NameOf(ReturnCode code) {
  // The span is spelled out because the template cannot deduce its row type from a plain array;
  // the operation and parameter lookups already pass spans.
  const ReturnName* entry = FindByCode(std::span<const ReturnName>(kReturnNames), code);
  return entry ? entry->name : "unknown return code";
}
std::string_view NameOf(SubCode code) {
  // Taken as a signed number so that a negative value made by a cast is caught by the first test
  // instead of indexing before the array.
  const auto index = static_cast<std::int32_t>(code);
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(kSubCodeNames))) {
    return "unknown sub code";
  }
  return kSubCodeNames[index];
}

// Turns an untrusted number into a code that is certain to have a row. The two tests are both
// needed: the range test refuses numbers that cannot be a one-byte code, and the lookup refuses
// the gaps between codes.
std::optional<OperationCode> OperationCodeFromWire(std::int64_t value) {
  // Tested on the full 64-bit value before the cast, since a narrowing cast could turn a large
  // number such as 256 into some other, valid code.
  if (value < 0 || value > 255) return std::nullopt;
  const auto code = static_cast<OperationCode>(value);
  return FindOperation(code) ? std::optional(code) : std::nullopt;
}

// Follows the same two steps as OperationCodeFromWire. Parameters marked Unused have rows too, so
// they are accepted here; a caller that cares has to look at the `value` column.
std::optional<ParameterCode> ParameterCodeFromWire(std::int64_t value) {
  if (value < 0 || value > 255) return std::nullopt;
  const auto code = static_cast<ParameterCode>(value);
  return FindParameter(code) ? std::optional(code) : std::nullopt;
}

// Checks the range only and does not consult kReturnNames. This holds as long as the return codes
// run without a gap from 0 and ArenaNoEnemy is the highest; a code added after it is refused until
// this bound moves.
std::optional<ReturnCode> ReturnCodeFromWire(std::int64_t value) {
  if (value < 0 || value > static_cast<std::int64_t>(ReturnCode::ArenaNoEnemy)) {
    return std::nullopt;
  }
  return static_cast<ReturnCode>(value);
}

// Bounded by the last enumerator, as for return codes. The same bound has to agree with the length
// of kSubCodeNames, or an accepted code would be named "unknown sub code".
std::optional<SubCode> SubCodeFromWire(std::int64_t value) {
  if (value < 0 || value > static_cast<std::int64_t>(SubCode::SyncBossAnimation)) {
    return std::nullopt;
  }
  return static_cast<SubCode>(value);
}

}  // namespace kestrom
