/*
 * Loads the reward table from JSON and looks up what a stage pays. Load accepts the file as a
 * whole or not at all: one bad entry or amount makes it return nothing, with the reason in why.
 */
#include "server/Rewards.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace kestrom::server {

namespace {

std::optional<int> Amount(const nlohmann::json& object, const char* key) {
  // An absent key counts as 0, but one that is present must be a whole number from 0 to 1,000,000;
  // 2.0 is refused as a float.
  if (!object.contains(key)) return 0;
  const nlohmann::json& value = object[key];
  if (!value.is_number_integer()) return std::nullopt;
  // Read wide and range-checked before narrowing, since 4294967297 cast straight to int would
  // typically turn into 1.
  const auto amount = value.get<long long>();
  if (amount < 0 || amount > 1'000'000) return std::nullopt;
  return static_cast<int>(amount);
}

std::optional<StageReward> ReadStage(const nlohmann::json& entry) {
  if (!entry.is_object()) return std::nullopt;
  StageReward reward;
  const auto gold = Amount(entry, "gold");
  const auto gems = Amount(entry, "gems");
  if (!gold || !gems) return std::nullopt;
  reward.gold = *gold;
  reward.gems = *gems;
  if (entry.contains("item")) {
    const nlohmann::json& item = entry["item"];
    if (!item.is_object()) return std::nullopt;
    const auto type = Amount(item, "InventoryType");
    const auto id = Amount(item, "InventoryID");
    if (!type || !id || !InventoryTypeFromWire(*type)) return std::nullopt;
    reward.item = InventoryItemDB{0, *type, *id, false, std::nullopt};
  }
  // Exactly one kind of payment per stage.
  const int kinds = (reward.item ? 1 : 0) + (reward.gold > 0 ? 1 : 0) + (reward.gems > 0 ? 1 : 0);
  if (kinds != 1) return std::nullopt;
  return reward;
}

}  // namespace

const StageReward* Rewards::Stage(int stage) const {
  // Stage 1 reads index 0. The pointer returned is into the vector, so it lasts only while stages
  // is unchanged.
  if (stage < 1 || static_cast<std::size_t>(stage) > stages.size()) return nullptr;
  return &stages[static_cast<std::size_t>(stage - 1)];
}

std::optional<Rewards> Rewards::Load(const std::filesystem::path& file, std::string* why) {
  auto fail = [&](const std::string& text) -> std::optional<Rewards> {
    if (why) *why = file.string() + ": " + text;
    return std::nullopt;
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot be read");
  // With exceptions switched off, a syntax error yields a discarded value, tested next.
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return fail("is not a JSON object");
  Rewards rewards;
  const auto stages = document.find("stages");
  if (stages == document.end() || !stages->is_array()) return fail("has no \"stages\" list");
  for (std::size_t i = 0; i < stages->size(); ++i) {
    auto stage = ReadStage((*stages)[i]);
    if (!stage) return fail("stage " + std::to_string(i + 1) + " is not one item, gold or gems");
    rewards.stages.push_back(*stage);
  }
  const auto done = Amount(document, "todayDoneGems");
  const auto arena = Amount(document, "arenaWinGold");
  const auto challenge = Amount(document, "challengeWinGems");
  if (!done || !arena || !challenge) return fail("a win reward is not a count of 0 or more");
  rewards.todayDoneGems = *done;
  rewards.arenaWinGold = *arena;
  rewards.challengeWinGems = *challenge;
  return rewards;
}

}  // namespace kestrom::server
