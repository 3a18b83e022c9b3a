/*
 * Serves the requests that show an account's bag and change it: saving the equipment and builds,
 * making a part from a plan, and deleting cards. Each handler takes the user bound to the
 * connection, loads that account's rows through the account store and checks what the client sent
 * against them. The changing handlers finish their checks before they open a Transaction, then
 * write through the inventory store with Commit as the last step, so a refused request has written
 * nothing. The bag's program holds positions among the card rows, so a row deletion and the bag
 * that matches it belong in one transaction.
 */
#include "server/InventoryOperations.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Utf8.h"
#include "server/BagCheck.h"
#include "server/Database.h"
#include "server/OperationKit.h"

namespace kestrom::server {

namespace {

constexpr std::size_t kMostBuilds = 5;
constexpr std::size_t kLongestBuildName = 5;

// A build's name as the server keeps it: a null name is an empty one.
template <typename Build>
std::optional<std::string> CheckBuilds(std::vector<Build>& builds, const char* what) {
  // Five builds pass and six are refused; the whole list is turned down rather than cut to the
  // limit.
  if (builds.size() > kMostBuilds) {
    return fmt::format("{} {} sent, at most {} are kept", builds.size(), what, kMostBuilds);
  }
  for (Build& build : builds) {
    // Filled in place, before the count below dereferences the name. The callers save this same
    // vector, so the empty name is also what gets stored.
    if (!build.Name) build.Name = std::string();
    // Code points are counted, not bytes: five characters of three bytes each are 15 bytes long
    // and still pass.
    if (engine::ui::utf8::CodePointCount(*build.Name) > kLongestBuildName) {
      return fmt::format("a name of the {} is longer than {} characters", what, kLongestBuildName);
    }
  }
  return std::nullopt;
}

// Holds no account data between requests, only the reference to the game; each handler loads
// afresh what it needs.
class InventoryOperations {
 public:
  explicit InventoryOperations(GameServer& game) : game_(game) {}

  Reply GetBag(OperationContext& context) {
    // The dereference relies on the handler being registered as bound, so that the guard has
    // already turned away connections without a user.
    const int user = *context.userId;
    Reply reply;
    auto robot = game_.store().LoadRobot(user);
    auto bag = game_.store().LoadBag(user);
    // The reply still has its default code here, so a missing robot or bag gives `Failed` with no
    // parameters.
    if (!robot || !bag) return reply;
    reply.code = ReturnCode::Success;
    Put(reply, ParameterCode::Robot, *robot);
    Put(reply, ParameterCode::Bag, *bag);
    Put(reply, ParameterCode::ItemList, game_.store().LoadItems(user));
    Put(reply, ParameterCode::AIBuild, game_.inventory().LoadAIBuilds(user));
    Put(reply, ParameterCode::GearBuild, game_.inventory().LoadGearBuilds(user));
    return reply;
  }

  // The same account data as GetBag without the saved builds.
  Reply EnterMake(OperationContext& context) {
    const int user = *context.userId;
    Reply reply;
    auto robot = game_.store().LoadRobot(user);
    auto bag = game_.store().LoadBag(user);
    if (!robot || !bag) return reply;
    reply.code = ReturnCode::Success;
    Put(reply, ParameterCode::Robot, *robot);
    Put(reply, ParameterCode::Bag, *bag);
    Put(reply, ParameterCode::ItemList, game_.store().LoadItems(user));
    return reply;
  }

  Reply UpdateBag(OperationContext& context) {
    const int user = *context.userId;
    Reply reply;
    auto robot = ReadSent<Robot>(context, ParameterCode::Robot);
    auto bag = ReadSent<Bag>(context, ParameterCode::Bag);
    auto programs = ReadSent<std::vector<AIBuild>>(context, ParameterCode::AIBuild);
    auto gears = ReadSent<std::vector<GearBuild>>(context, ParameterCode::GearBuild);
    // All four records must read. Saving just some of them could leave a robot and a bag that do
    // not fit each other.
    if (!robot || !bag || !programs || !gears) {
      Refuse(context, "a record does not read");
      return reply;
    }
    if (auto problem = CheckBuilds(programs.value(), "AI programs")) {
      Refuse(context, *problem);
      return reply;
    }
    if (auto problem = CheckBuilds(gears.value(), "gear builds")) {
      Refuse(context, *problem);
      return reply;
    }
    const auto stored = game_.store().LoadRobot(user);
    const std::vector<InventoryItemDB> items = game_.store().LoadItems(user);
    std::string problem;
    // The robot and bag sent are checked against the item rows as stored, not against any list
    // from the client. The contents that come back supply the parts to score and the rows to mark
    // as equipped.
    auto contents =
        CheckRobotAgainstBag(robot.value(), bag.value(), items, *game_.data().catalogue, &problem);
    if (!stored || !contents) {
      Refuse(context, problem);
      return reply;
    }
    Transaction transaction(game_.store().database());
    // The && chain stops at the first write that fails, and Commit is then not reached. The code
    // turns to Success only once the commit itself has worked.
    if (SaveEquipment(user, robot.value(), *stored, bag.value(), *contents) &&
        game_.inventory().SaveAIBuilds(user, programs.value()) &&
        game_.inventory().SaveGearBuilds(user, gears.value()) && transaction.Commit()) {
      reply.code = ReturnCode::Success;
    }
    return reply;
  }

  Reply MakePlan(OperationContext& context) {
    const int user = *context.userId;
    Reply reply;
    std::vector<InventoryItemDB> items = game_.store().LoadItems(user);
    // The client reloads its lists from the reply whatever its code.
    Put(reply, ParameterCode::ItemList, items);
    std::string problem;
    if (!Make(context, user, items, &problem)) {
      Refuse(context, problem);
      return reply;
    }
    reply.code = ReturnCode::Success;
    // Drops the list put in before the making, so that the reply carries just the one read after
    // the commit, with the materials gone and the new part in it.
    reply.parameters = {};
    Put(reply, ParameterCode::ItemList, game_.store().LoadItems(user));
    return reply;
  }

  Reply AIDelete(OperationContext& context) {
    const int user = *context.userId;
    Reply reply;
    std::string problem;
    // A refusal does not end the handler: the records are still loaded and sent below, with the
    // code left at `Failed`.
    if (DeleteCards(context, user, &problem)) {
      reply.code = ReturnCode::Success;
    } else {
      Refuse(context, problem);
    }
    // Read whatever the code: the account as it now stands.
    auto bag = game_.store().LoadBag(user);
    auto robot = game_.store().LoadRobot(user);
    auto account = game_.store().LoadUser(user);
    if (!bag || !robot || !account) return Reply{};
    Put(reply, ParameterCode::Bag, *bag);
    Put(reply, ParameterCode::ItemList, game_.store().LoadItems(user));
    Put(reply, ParameterCode::AIBuild, game_.inventory().LoadAIBuilds(user));
    Put(reply, ParameterCode::Robot, *robot);
    Put(reply, ParameterCode::User, *account);
    return reply;
  }

 private:
  // The robot as sent, with what the server works out or keeps itself: the score, the battle
  // rule and the review.
  bool SaveEquipment(int user, Robot robot, const Robot& stored, const Bag& bag,
                     const BagContents& contents) {
    // The robot came in by value, so these assignments change a local copy. The score comes from
    // the parts the check resolved, so a score sent by the client has no effect.
    robot.Score = game_.data().catalogue->RobotScore(contents.parts);
    robot.Rules = stored.Rules;
    robot.Review = stored.Review;
    return game_.inventory().SaveRobot(user, robot) && game_.inventory().SaveBag(user, bag) &&
           game_.inventory().SetEquipped(user, contents.equippedRows);
  }

  // The rows the stored bag equips; none when the stored bag does not resolve.
  std::optional<std::vector<int>> EquippedRows(int user, std::span<const InventoryItemDB> items,
                                               std::string* problem) {
    // Works from the bag in the store, not one sent with the request: what counts as equipped is
    // what was last saved.
    const auto bag = game_.store().LoadBag(user);
    if (!bag) return std::nullopt;
    auto contents = ResolveBag(*bag, items, *game_.data().catalogue, problem);
    if (!contents) return std::nullopt;
    return contents->equippedRows;
  }

  // Checks the plan, then the three materials, then the result, then the bag sent, and only after
  // that writes. A false return at any point leaves the account's rows as they were before the
  // request.
  bool Make(const OperationContext& context, int user, std::span<const InventoryItemDB> items,
            std::string* problem) {
    auto ids = std::array{ReadSent<int>(context, ParameterCode::MakePartID1),
                          ReadSent<int>(context, ParameterCode::MakePartID2),
                          ReadSent<int>(context, ParameterCode::MakePartID3)};
    auto planId = ReadSent<int>(context, ParameterCode::MakePlanID);
    auto result = ReadSent<InventoryItemDB>(context, ParameterCode::MakeRes);
    auto bag = ReadSent<Bag>(context, ParameterCode::Bag);
    if (!ids[0] || !ids[1] || !ids[2] || !planId || !result || !bag) {
      *problem = "a parameter does not read";
      return false;
    }
    // Finds an item by its row id. The pointer leads into the caller's list, so that list must not
    // change while a row found here is in use.
    auto row = [&](int id) -> const InventoryItemDB* {
      const auto at = std::find_if(items.begin(), items.end(),
                                   [id](const InventoryItemDB& i) { return i.ID == id; });
      return at == items.end() ? nullptr : &*at;
    };
    const InventoryItemDB* plan = row(planId.value());
    // The id is looked up among the account's own rows, so another account's plan is refused just
    // like an unknown id. The kind is compared too, because any item's row id could be sent.
    if (!plan || plan->InventoryType != static_cast<int>(InventoryTypeCode::Plan)) {
      *problem = "the plan is not one of the account's plans";
      return false;
    }
    const DataBase& catalogue = *game_.data().catalogue;
    const DataItemPlan* recipe = catalogue.FindPlan(plan->InventoryID);
    if (!recipe) {
      *problem = "the plan names no recipe";
      return false;
    }
    const auto equipped = EquippedRows(user, items, problem);
    if (!equipped) return false;
    // The order matters: MakePartID1 is held against the first need, MakePartID2 against the
    // second, and so on. The right materials sent in another order are refused unless the needs
    // happen to be the same.
    const std::array<std::pair<DataItemPlan::ItemType, int>, 3> needs{
        std::pair{recipe->materialType_1, recipe->materialID_1},
        std::pair{recipe->materialType_2, recipe->materialID_2},
        std::pair{recipe->materialType_3, recipe->materialID_3}};
    std::vector<int> consumed;
    for (std::size_t k = 0; k < needs.size(); ++k) {
      const int id = ids[k].value();
      const InventoryItemDB* material = row(id);
      if (!material || material->InventoryType != static_cast<int>(WireCodeOf(needs[k].first)) ||
          material->InventoryID != needs[k].second) {
        *problem = fmt::format("material {} is not an owned item of the recipe", k + 1);
        return false;
      }
      // Equipped means equipped in the stored bag. A part that the bag in this same request takes
      // off still cannot be used up; the change has to be saved first.
      if (std::find(equipped->begin(), equipped->end(), id) != equipped->end()) {
        *problem = fmt::format("material {} is equipped", k + 1);
        return false;
      }
      // A recipe may need the same material twice, and then two rows are required. With ids 12, 12
      // and 30, the first 12 is accepted and the second is refused as material 2.
      if (std::find(consumed.begin(), consumed.end(), id) != consumed.end()) {
        *problem = fmt::format("material {} names an item already named", k + 1);
        return false;
      }
      consumed.push_back(id);
    }
    const InventoryItemDB& made = result.value();
    // The client names the part it expects, but the recipe decides: both kind and id must agree
    // with it.
    if (made.InventoryType != static_cast<int>(WireCodeOf(recipe->resultType)) ||
        made.InventoryID != recipe->resultID) {
      *problem = "the part to be made is not the recipe's";
      return false;
    }
    // The account's rows without the materials, in their old order. The part to be made is not
    // among them, so the bag sent cannot already equip it.
    std::vector<InventoryItemDB> left;
    for (const InventoryItemDB& item : items) {
      if (std::find(consumed.begin(), consumed.end(), item.ID) == consumed.end()) {
        left.push_back(item);
      }
    }
    // The robot does not change: the bag sent must name it in the items that are left.
    const auto robot = game_.store().LoadRobot(user);
    if (!robot) return false;
    auto contents = CheckRobotAgainstBag(*robot, bag.value(), left, catalogue, problem);
    if (!contents) return false;

    Transaction transaction(game_.store().database());
    for (int id : consumed) {
      if (!game_.inventory().DeleteItem(user, id)) return false;
    }
    // Only kind and id are taken over from the record sent. Its other fields are ignored, and the
    // row gets its own id from the database.
    InventoryItemDB added;
    added.InventoryType = made.InventoryType;
    added.InventoryID = made.InventoryID;
    // AddItem returns an optional row id, and the chain tests only whether there is one.
    // SetEquipped comes after the deletions and marks rows that the check found among those left.
    return game_.inventory().AddItem(user, added) && game_.inventory().SaveBag(user, bag.value()) &&
           game_.inventory().SetEquipped(user, contents->equippedRows) && transaction.Commit();
  }

  bool DeleteCards(const OperationContext& context, int user, std::string* problem) {
    auto list = ReadSent<std::vector<int>>(context, ParameterCode::AIDeleteList);
    if (!list) {
      *problem = "the deletion list does not read";
      return false;
    }
    const std::vector<InventoryItemDB> items = game_.store().LoadItems(user);
    auto bag = game_.store().LoadBag(user);
    const auto equipped = EquippedRows(user, items, problem);
    if (!bag || !equipped) return false;
    // Cards are placed by position within their own kind, so If and Then cards get separate lists.
    // Both are built before anything is deleted, because the stored bag's positions refer to the
    // rows as they are now.
    const std::vector<InventoryItemDB> ifs = RowsOfKind(items, InventoryTypeCode::IfCard);
    const std::vector<InventoryItemDB> thens = RowsOfKind(items, InventoryTypeCode::ThenCard);
    auto positionIn = [](const std::vector<InventoryItemDB>& rows, int id) {
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].ID == id) return static_cast<int>(i);
      }
      return -1;
    };
    std::vector<int> ifGone;
    std::vector<int> thenGone;
    std::vector<int> seen;
    for (int id : list.value()) {
      const int ifAt = positionIn(ifs, id);
      const int thenAt = positionIn(thens, id);
      if (ifAt < 0 && thenAt < 0) {
        *problem = "a row is not one of the account's cards";
        return false;
      }
      // This check is also what the shift below builds on: a placed card is never deleted, so no
      // placed position loses its row.
      if (std::find(equipped->begin(), equipped->end(), id) != equipped->end()) {
        *problem = "a card to delete is placed in the robot's program";
        return false;
      }
      // A repeated id would be counted twice in the shift, and its second deletion would find no
      // row.
      if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
        *problem = "a card is named twice";
        return false;
      }
      seen.push_back(id);
      (ifAt >= 0 ? ifGone : thenGone).push_back(ifAt >= 0 ? ifAt : thenAt);
    }
    // The placed cards keep their rows; their positions drop by the rows deleted before them.
    auto shift = [](int& position, const std::vector<int>& gone) {
      // A negative position points to no row and stays as it is.
      if (position < 0) return;
      // With positions 1 and 4 deleted, a card at 3 has one deleted row before it and moves to 2,
      // while a card at 5 has two and moves to 3. The count is finished before the subtraction
      // changes the position it compares with.
      position -= static_cast<int>(
          std::count_if(gone.begin(), gone.end(), [&](int g) { return g < position; }));
    };
    Bag moved = *bag;
    for (BagRule& rule : moved.program) {
      // Both conditions of a rule count along the If cards, its actions along the Then cards.
      shift(rule.IfId, ifGone);
      shift(rule.If1Id, ifGone);
      for (int& then : rule.ThenId) shift(then, thenGone);
    }
    Transaction transaction(game_.store().database());
    for (int id : seen) {
      if (!game_.inventory().DeleteItem(user, id)) return false;
    }
    // The equipped marks need no update, since none of the deleted rows was equipped and the
    // others keep their row ids.
    return game_.inventory().SaveBag(user, moved) && transaction.Commit();
  }

  GameServer& game_;
};

}  // namespace

void AddInventoryOperations(GameServer& game) {
  // The handlers share one object, and each lambda holds a shared pointer to it, so it lives as
  // long as any of them is registered. It refers back to the game, which owns those handlers.
  auto operations = std::make_shared<InventoryOperations>(game);
  game.SetHandler(OperationCode::GetBag,
                  [operations](OperationContext& c) { return operations->GetBag(c); });
  game.SetHandler(OperationCode::UpdateBag,
                  [operations](OperationContext& c) { return operations->UpdateBag(c); });
  game.SetHandler(OperationCode::EnterMake,
                  [operations](OperationContext& c) { return operations->EnterMake(c); });
  game.SetHandler(OperationCode::MakePlan,
                  [operations](OperationContext& c) { return operations->MakePlan(c); });
  game.SetHandler(OperationCode::AIDelete,
                  [operations](OperationContext& c) { return operations->AIDelete(c); });
}

}  // namespace kestrom::server
