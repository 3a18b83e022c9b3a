/*
 * Fills a BagManager from the starter JSON file: first the item lists, then the card and part
 * placement. LoadStarterBag finds and reads the file, then hands its document to a StarterReader,
 * whose methods check each value's type before storing it. A wrong type is logged against its key
 * and the reader goes on to the next key, so one slip does not cost the rest of the kit. Absent
 * keys are passed over without a log line.
 */
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/DataFile.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "game/records/BagManager.h"
#include "game/records/DataFolder.h"

namespace kestrom {

namespace {

using Json = nlohmann::json;

// nlohmann's get<int>() throws on a string and quietly truncates a fraction, so the callers below
// ask here before they convert.
bool IsInt(const Json& value) {
  return engine::JsonInt(value).has_value();
}

// The starter kit is our own data, but a slip in it must show as a clear line, not a crash.
class StarterReader {
 public:
  explicit StarterReader(std::string source) : source_(std::move(source)) {}

  // A key that is absent or holds the wrong type leaves out as the caller set it.
  void Int(const Json& object, const char* key, int& out) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (IsInt(*it)) {
      out = it->get<int>();
    } else {
      Report(key, "an int");
    }
  }

  // N comes from the target array, so the JSON array must have exactly that many elements; a
  // shorter one is refused rather than padded.
  template <typename T, std::size_t N>
  void Array(const Json& object, const char* key, std::array<T, N>& out) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_array() || it->size() != N) return Report(key, "an array of 8");
    for (std::size_t i = 0; i < N; ++i) {
      const Json& value = (*it)[i];
      // Chosen at compile time by element type. JSON 0 and 1 are not taken for bools.
      if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return Report(key, "bools");
        out[i] = value.get<bool>();
      } else {
        if (!IsInt(value)) return Report(key, "ints");
        out[i] = value.get<int>();
      }
    }
  }

  void ActionLists(const Json& object, DataPlayerBag& placement) {
    const auto it = object.find("AI_then_bag_id");
    if (it == object.end()) return;
    if (!it->is_array() || it->size() != placement.AI_then_bag_id.size()) {
      return Report("AI_then_bag_id", "an array of 8 lists");
    }
    for (std::size_t n = 0; n < it->size(); ++n) {
      const Json& list = (*it)[n];
      // Null leaves this rule's list as it was, while an empty array goes on and stores an empty
      // list.
      if (list.is_null()) continue;
      std::vector<int> positions;
      if (!list.is_array()) return Report("AI_then_bag_id", "lists of ints");
      for (const Json& value : list) {
        if (!IsInt(value)) return Report("AI_then_bag_id", "lists of ints");
        positions.push_back(value.get<int>());
      }
      placement.AI_then_bag_id[n] = std::move(positions);
    }
  }

  // The target is replaced whole or not at all: one bad id drops the new list and leaves the old
  // one in place.
  void Items(const Json& document, const char* key, std::vector<BagItem>& list, bool isPlan) {
    const auto it = document.find(key);
    if (it == document.end()) return;
    if (!it->is_array()) return Report(key, "a list of catalogue ids");
    std::vector<BagItem> items;
    for (const Json& value : *it) {
      if (!IsInt(value)) return Report(key, "a list of catalogue ids");
      // Outside the plan list an item's position is its index, so ids 4, 9, 4 get positions 0, 1,
      // 2 and the repeated id stays a separate item.
      const int position = isPlan ? 0 : static_cast<int>(items.size());
      items.push_back(BagItem{value.get<int>(), false, 0, position});
    }
    // Assigning instead of appending means a second load does not double the items.
    list = std::move(items);
  }

 private:
  void Report(const char* key, const char* expected) {
    engine::LogError("starter bag {}: \"{}\" is not {}; it keeps its default", source_, key,
                     expected);
  }
  std::string source_;
};

}  // namespace

// A missing data folder, an unreadable file or a document that is not an object returns before
// anything in the bag is written.
void BagManager::LoadStarterBag() {
  const auto file = DataFile(world(), starterBag);
  if (!file) {
    engine::LogError("BagManager: no data folder to read the starter bag \"{}\" from", starterBag);
    return;
  }
  const engine::JsonRead fileRead = engine::ReadDataFile(*file);
  if (!fileRead.ok() || !fileRead.value.is_object()) {
    engine::LogError("starter bag {}: {}; the bag stays empty", file->string(),
                     fileRead.ok() ? "not a JSON object" : fileRead.error);
    return;
  }
  const Json& document = fileRead.value;
  StarterReader read(file->string());
  read.Items(document, "BagBody", BagBody, false);
  read.Items(document, "BagArm", BagArm, false);
  read.Items(document, "BagLeg", BagLeg, false);
  read.Items(document, "BagHead", BagHead, false);
  read.Items(document, "BagBack", BagBack, false);
  read.Items(document, "BagIf", BagIf, false);
  read.Items(document, "BagThen", BagThen, false);
  read.Items(document, "BagPlan", BagPlan, true);
  // Without a placement object the item lists read above stay loaded and dataPlayerBag keeps its
  // defaults.
  const auto placement = document.find("dataPlayerBag");
  if (placement == document.end() || !placement->is_object()) return;
  DataPlayerBag& bag = dataPlayerBag;
  read.Int(*placement, "id", bag.id);
  read.Int(*placement, "body_bag_id", bag.body_bag_id);
  read.Int(*placement, "left_bag_id", bag.left_bag_id);
  read.Int(*placement, "right_bag_id", bag.right_bag_id);
  read.Int(*placement, "leg_bag_id", bag.leg_bag_id);
  read.Int(*placement, "head_bag_id", bag.head_bag_id);
  read.Int(*placement, "back_bag_id", bag.back_bag_id);
  read.Array(*placement, "AI_If_bag_id", bag.AI_If_bag_id);
  read.Array(*placement, "AI_If1_bag_id", bag.AI_If1_bag_id);
  read.Array(*placement, "AI_If_bag_type", bag.AI_If_bag_type);
  read.ActionLists(*placement, bag);
}

}  // namespace kestrom
