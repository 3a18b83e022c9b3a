/*
 * Checks a robot against the bag that is said to make it. ResolveBag turns the bag's positions
 * into owned rows and those into catalogue names, building a second robot; CompareRobot then
 * matches the two, and CheckRobotAgainstBag runs both. One Resolver serves a whole bag, since it
 * holds the rows already used and the first problem met. Items and catalogue are only read, and
 * failure is reported as text.
 */
#include "server/BagCheck.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrom::server {

namespace {

// Lives for one bag. `problem` and `used` build up over the calls to Name and are read once all
// places are done.
class Resolver {
 public:
  Resolver(std::span<const InventoryItemDB> items, const DataBase& catalogue)
      : items_(items), catalogue_(catalogue) {}

  // The template of the row at `position` of `kind`; none for -1 when `optional`. Sets
  // `problem` on a refusal.
  std::optional<std::string> Name(InventoryTypeCode kind, int position, bool optional,
                                  const char* place, int* catalogueId = nullptr) {
    // After the first problem each later call does nothing, so the caller can resolve every place
    // without checking and the first message is the one kept.
    if (problem) return std::nullopt;
    if (position == -1 && optional) return std::nullopt;
    const std::vector<InventoryItemDB> rows = RowsOfKind(items_, kind);
    // The sign is tested before the cast, as a negative number would turn into a huge index. With
    // 3 rows, positions 0 to 2 pass, while 3 is refused, and so is -1 in a required place.
    if (position < 0 || static_cast<std::size_t>(position) >= rows.size()) {
      problem = fmt::format("{} names bag position {} of {} owned", place, position, rows.size());
      return std::nullopt;
    }
    const InventoryItemDB& row = rows[static_cast<std::size_t>(position)];
    // Compares row ids, not catalogue ids. Two rows of the same arm model may fill both arms, but
    // position 0 named for both is refused, because both arms count in one list.
    if (std::find(used.begin(), used.end(), row.ID) != used.end()) {
      problem = fmt::format("{} names an item already placed", place);
      return std::nullopt;
    }
    const std::string* name = TemplateOf(kind, row.InventoryID);
    if (!name) {
      problem =
          fmt::format("{}'s item has catalogue id {}, which names nothing", place, row.InventoryID);
      return std::nullopt;
    }
    // Recorded only once every check has passed. An empty place adds no row and leaves
    // `catalogueId` untouched.
    used.push_back(row.ID);
    if (catalogueId) *catalogueId = row.InventoryID;
    return *name;
  }

  std::optional<std::string> problem;
  std::vector<int> used;

 private:
  // Cards have their own catalogue lookups and every other kind is looked up as a part. The
  // pointer leads into the catalogue and is null when the id is unknown.
  const std::string* TemplateOf(InventoryTypeCode kind, int id) const {
    switch (kind) {
      case InventoryTypeCode::IfCard:
        if (const auto* card = catalogue_.FindIf(id)) return &card->attachment;
        return nullptr;
      case InventoryTypeCode::ThenCard:
        if (const auto* card = catalogue_.FindThen(id)) return &card->attachment;
        return nullptr;
      default:
        if (const auto* part = catalogue_.FindPart(kind, id)) return &part->attachment;
        return nullptr;
    }
  }

  std::span<const InventoryItemDB> items_;
  const DataBase& catalogue_;
};

std::string Shown(const std::optional<std::string>& name) {
  return name ? *name : std::string("none");
}

}  // namespace

std::vector<InventoryItemDB> RowsOfKind(std::span<const InventoryItemDB> items,
                                        InventoryTypeCode kind) {
  std::vector<InventoryItemDB> rows;
  for (const InventoryItemDB& item : items) {
    if (item.InventoryType == static_cast<int>(kind)) rows.push_back(item);
  }
  // A bag position means a place in this order, so it cannot depend on how the items arrive: rows
  // 9, 4 and 7 become 4, 7, 9, and position 1 is row 7.
  std::sort(rows.begin(), rows.end(),
            [](const InventoryItemDB& a, const InventoryItemDB& b) { return a.ID < b.ID; });
  return rows;
}

std::optional<BagContents> ResolveBag(const Bag& bag, std::span<const InventoryItemDB> items,
                                      const DataBase& catalogue, std::string* problem) {
  Resolver r(items, catalogue);
  BagContents contents;
  Robot& robot = contents.robot;
  RobotPartIds& parts = contents.parts;
  // Held apart from `parts` so that an empty head or back keeps the default of RobotPartIds
  // instead of this -1.
  int head = -1;
  int back = -1;
  // The order of these calls decides which problem is reported when there are several, and the
  // order of equippedRows: body, arms, leg, head, back, then the cards rule by rule.
  robot.Body = r.Name(InventoryTypeCode::Body, bag.BodyId, false, "the body", &parts.body);
  robot.LeftArm =
      r.Name(InventoryTypeCode::Arm, bag.LeftArmId, false, "the left arm", &parts.leftArm);
  robot.RightArm =
      r.Name(InventoryTypeCode::Arm, bag.RightArmId, false, "the right arm", &parts.rightArm);
  robot.Leg = r.Name(InventoryTypeCode::Leg, bag.LegId, false, "the leg", &parts.leg);
  robot.Head = r.Name(InventoryTypeCode::Head, bag.HeadId, true, "the head", &head);
  robot.Back = r.Name(InventoryTypeCode::Back, bag.BackId, true, "the back module", &back);
  if (robot.Head) parts.head = head;
  if (robot.Back) parts.back = back;
  for (int n = 0; n < kRulesPerProgram; ++n) {
    const BagRule& slot = bag.program[n];
    RobotRule& rule = robot.program[n];
    rule.If = r.Name(InventoryTypeCode::IfCard, slot.IfId, true, "a condition A");
    rule.If1 = r.Name(InventoryTypeCode::IfCard, slot.If1Id, true, "a condition B");
    // A switch, not an owned item, so it is copied without a lookup.
    rule.Iftype = slot.Iftype;
    for (int c = 0; c < kActionsPerRule; ++c) {
      rule.actions[c].Then = r.Name(InventoryTypeCode::ThenCard, slot.ThenId[c], true, "an action");
    }
  }
  // The one check for all the calls above; a robot filled in only partly never leaves this
  // function. `problem` may be null.
  if (r.problem) {
    if (problem) *problem = *r.problem;
    return std::nullopt;
  }
  // Takes in the card rows as well as the parts.
  contents.equippedRows = std::move(r.used);
  return contents;
}

// Looks at part names, card names and switches only; other fields, such as Score or Rules, are not
// compared. Two empty places are equal, while an empty and a filled one differ. The first
// difference is returned.
std::optional<std::string> CompareRobot(const Robot& robot, const Robot& named) {
  // Pointers, so the table copies no strings.
  const std::pair<const char*,
                  std::pair<const std::optional<std::string>*, const std::optional<std::string>*>>
      parts[] = {{"body", {&robot.Body, &named.Body}},
                 {"left arm", {&robot.LeftArm, &named.LeftArm}},
                 {"right arm", {&robot.RightArm, &named.RightArm}},
                 {"leg", {&robot.Leg, &named.Leg}},
                 {"head", {&robot.Head, &named.Head}},
                 {"back module", {&robot.Back, &named.Back}}};
  for (const auto& [place, pair] : parts) {
    if (*pair.first != *pair.second) {
      return fmt::format("the robot's {} is {}, its bag names {}", place, Shown(*pair.first),
                         Shown(*pair.second));
    }
  }
  for (int n = 0; n < kRulesPerProgram; ++n) {
    const RobotRule& a = robot.program[n];
    const RobotRule& b = named.program[n];
    bool same = a.If == b.If && a.If1 == b.If1 && a.Iftype == b.Iftype;
    for (int c = 0; same && c < kActionsPerRule; ++c) same = a.actions[c].Then == b.actions[c].Then;
    // Rules are counted from 1 in the message: a difference at index 0 is reported as rule 1.
    if (!same) return fmt::format("rule {} of the robot is not the cards its bag names", n + 1);
  }
  return std::nullopt;
}

// The bag is resolved first, so a bad bag is reported before any mismatch. The result is built
// from the bag's rows, not copied from `robot`.
std::optional<BagContents> CheckRobotAgainstBag(const Robot& robot, const Bag& bag,
                                                std::span<const InventoryItemDB> items,
                                                const DataBase& catalogue, std::string* problem) {
  auto contents = ResolveBag(bag, items, catalogue, problem);
  if (!contents) return std::nullopt;
  if (auto mismatch = CompareRobot(robot, contents->robot)) {
    if (problem) *problem = *mismatch;
    return std::nullopt;
  }
  return contents;
}

}  // namespace kestrom::server
