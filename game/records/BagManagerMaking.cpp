/*
 * Turns a plan and three chosen parts into a making request and later applies the outcome.
 * MakePLan lets PrepareMake check and work out everything, sends the result and keeps it in
 * `pendingMake`, which FinishMake then adopts or drops. In between, this code leaves the placement
 * and the lists untouched, so a failed making needs no undoing. Consumed parts leave gaps that
 * close up, so AdjBagID lowers the equipped positions to keep them on the same items.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/net/MakePartRequest.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/shell/UIGetRewardManager.h"

namespace kestrom {

namespace {

constexpr DataItemPlan::ItemType kPartKinds[] = {
    DataItemPlan::ItemType::Body, DataItemPlan::ItemType::Arm,  DataItemPlan::ItemType::Leg,
    DataItemPlan::ItemType::Head, DataItemPlan::ItemType::Back,
};

struct Material {
  DataItemPlan::ItemType kind;
  int catalogueId;
};

std::array<Material, 3> MaterialsOf(const DataItemPlan& plan) {
  return {Material{plan.materialType_1, plan.materialID_1},
          Material{plan.materialType_2, plan.materialID_2},
          Material{plan.materialType_3, plan.materialID_3}};
}

}  // namespace

int BagManager::CheckIfCanMake(DataItemPlan::ItemType kind, int catalogueId,
                               std::span<const int> taken) const {
  const std::vector<BagItem>* list = PartList(kind);
  if (!list) return -1;
  int answer = -1;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const BagItem& item = (*list)[i];
    const int position = static_cast<int>(i);
    if (item.isEquipped || item.id != catalogueId) continue;
    if (std::find(taken.begin(), taken.end(), position) != taken.end()) continue;
    // There is no break, so a later match replaces an earlier one. With matches at 1, 4 and 6 and
    // 6 already taken, the answer is 4. A high position also leaves fewer items above it that move
    // down once it is consumed.
    answer = position;
  }
  return answer;
}

std::array<int, 3> BagManager::FindMaterials(const DataItemPlan& plan) const {
  const auto materials = MaterialsOf(plan);
  std::array<int, 3> found{-1, -1, -1};
  for (std::size_t k = 0; k < materials.size(); ++k) {
    // Two materials of one kind must be two items: skip what an earlier material took.
    std::vector<int> taken;
    for (std::size_t j = 0; j < k; ++j) {
      // Positions of different kinds index different lists, so body 2 and arm 2 are two items and
      // do not exclude each other. Materials that were not found hold -1 and are not passed on.
      if (materials[j].kind == materials[k].kind && found[j] != -1) taken.push_back(found[j]);
    }
    found[k] = CheckIfCanMake(materials[k].kind, materials[k].catalogueId, taken);
  }
  return found;
}

std::optional<MakeOrder> BagManager::PrepareMake(int material1, int material2, int material3,
                                                 int planPosition) const {
  const DataBase* catalogue = FindDataBase();
  if (!catalogue) {
    engine::LogError("MakePLan: no item catalogue; nothing made");
    return std::nullopt;
  }
  if (planPosition < 0 || static_cast<std::size_t>(planPosition) >= BagPlan.size()) {
    engine::LogError("MakePLan: there is no plan at position {}; nothing made", planPosition);
    return std::nullopt;
  }
  const BagItem& planItem = BagPlan[static_cast<std::size_t>(planPosition)];
  const DataItemPlan* plan = catalogue->FindPlan(planItem.id);
  if (!plan) {
    engine::LogError("MakePLan: the plan's catalogue id {} names no plan; nothing made",
                     planItem.id);
    return std::nullopt;
  }

  MakeOrder order;
  order.planRow = planItem.index;
  const auto materials = MaterialsOf(*plan);
  const std::array<int, 3> positions{material1, material2, material3};
  for (std::size_t k = 0; k < materials.size(); ++k) {
    const std::vector<BagItem>* list = PartList(materials[k].kind);
    if (!list) continue;  // not a part: no row is consumed for it
    const int position = positions[k];
    if (position < 0 || static_cast<std::size_t>(position) >= list->size()) {
      engine::LogError("MakePLan: material {} has no item at position {}; nothing made", k + 1,
                       position);
      return std::nullopt;
    }
    const BagItem& item = (*list)[static_cast<std::size_t>(position)];
    // An equipped part must be refused here, because AdjBagID counts only consumed positions
    // strictly below the equipped one. Consuming the equipped item at 3 would leave the placement
    // at 3, which by then names the item that followed it.
    if (item.isEquipped || item.id != materials[k].catalogueId) {
      engine::LogError("MakePLan: the item at position {} cannot be material {}; nothing made",
                       position, k + 1);
      return std::nullopt;
    }
    // Naming one item twice would consume a single row but count as two in AdjBagID, moving the
    // equipped position one place too far.
    for (std::size_t j = 0; j < k; ++j) {
      if (materials[j].kind == materials[k].kind && positions[j] == position) {
        engine::LogError("MakePLan: materials {} and {} name the same item; nothing made", j + 1,
                         k + 1);
        return std::nullopt;
      }
    }
    order.materialRows[k] = item.index;
  }

  order.result.InventoryID = plan->resultID;
  order.result.InventoryType = static_cast<int>(WireCodeOf(plan->resultType));

  // A copy is shifted, so `dataPlayerBag` goes on matching the present lists until the making has
  // succeeded.
  order.placement = dataPlayerBag;
  // Goes by kind and not by material, so that each equipped position is shifted once, with all the
  // consumed positions of its list at hand. For a kind that no material uses, `consumed` is empty
  // and nothing moves.
  for (DataItemPlan::ItemType kind : kPartKinds) {
    std::vector<int> consumed;
    for (std::size_t k = 0; k < materials.size(); ++k) {
      if (materials[k].kind == kind) consumed.push_back(positions[k]);
    }
    AdjBagID(order.placement, kind, consumed);
  }
  // Made from the shifted placement, so the record sent along fits the lists as they will be
  // without the materials.
  order.bag = DataToBagDB(order.placement);
  return order;
}

void BagManager::AdjBagID(DataPlayerBag& placement, DataItemPlan::ItemType kind,
                          std::span<const int> consumed) {
  // The count is finished before the subtraction, so each comparison sees the original position.
  // An equipped arm at 5 with 2 and 4 consumed drops by two to 3. Taking them one after the other
  // would go wrong: 2 lowers it to 4, and then 4 no longer counts as below it.
  const auto shift = [consumed](int& position) {
    if (position < 0) return;  // an empty head or back stays empty
    position -= static_cast<int>(
        std::count_if(consumed.begin(), consumed.end(), [&](int c) { return c < position; }));
  };
  switch (kind) {
    case DataItemPlan::ItemType::Body:
      shift(placement.body_bag_id);
      break;
    case DataItemPlan::ItemType::Arm:
      shift(placement.left_bag_id);
      shift(placement.right_bag_id);
      break;
    case DataItemPlan::ItemType::Leg:
      shift(placement.leg_bag_id);
      break;
    case DataItemPlan::ItemType::Head:
      shift(placement.head_bag_id);
      break;
    case DataItemPlan::ItemType::Back:
      shift(placement.back_bag_id);
      break;
  }
}

void BagManager::MakePLan(int material1, int material2, int material3, int planPosition) {
  // Only one making can wait at a time, since a second order would be worked out from a placement
  // and lists that the first is about to change.
  if (pendingMake) {
    engine::LogError("MakePLan: a making is still waiting for its reply; nothing sent");
    return;
  }
  std::optional<MakeOrder> order = PrepareMake(material1, material2, material3, planPosition);
  if (!order) return;
  engine::Object* holder = world().Get(makePartRequest);
  MakePartRequest* request = holder ? holder->GetComponent<MakePartRequest>() : nullptr;
  if (!request) {
    engine::LogError("MakePLan: no making request object; nothing sent");
    return;
  }
  request->bag = order->bag;
  request->res = order->result;
  request->planid = order->planRow;
  request->part1id = order->materialRows[0];
  request->part2id = order->materialRows[1];
  request->part3id = order->materialRows[2];
  request->DefaultRequest();
  // The order is held only if the request went out. Otherwise no reply would come to clear it, and
  // the test at the top would turn away later makings. The move comes last because the request
  // fields are filled from the order.
  if (request->lastSent) pendingMake = std::move(order);
}

void BagManager::FinishMake(ReturnCode code) {
  if (!pendingMake) {
    engine::LogWarning("FinishMake: no making is waiting for a reply");
    return;
  }
  // Taken out and cleared before the code is looked at, so either outcome leaves nothing waiting
  // and the next making can start.
  MakeOrder order = std::move(*pendingMake);
  pendingMake.reset();
  if (code != ReturnCode::Success) {
    engine::LogWarning("FinishMake: the making failed (code {}); the placement stays",
                       static_cast<int>(code));
    return;
  }
  // The placement is adopted before the panel is looked up, so a missing panel costs only the
  // popup.
  dataPlayerBag = std::move(order.placement);
  engine::Object* holder = world().Get(makeItemPanel);
  if (UIGetRewardManager* panel = holder ? holder->GetComponent<UIGetRewardManager>() : nullptr) {
    panel->InitItem(order.result);
  } else {
    engine::LogError("FinishMake: no made-item panel to show the part in");
  }
  // The AI programs are kept, because they name cards and a making moves only part positions.
  ResetGearBuild();
}

}  // namespace kestrom
