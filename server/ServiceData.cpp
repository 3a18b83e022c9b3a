#include "server/ServiceData.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace kestrom::server {

namespace {

std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file, std::string* why) {
  std::ifstream in(file, std::ios::binary);
  nlohmann::json document = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!document.is_object()) {
    if (why) *why = "the server data file " + file.string() + " is missing or not a JSON object";
    return std::nullopt;
  }
  return document;
}

// A whole non-negative number at `key`, or the fallback (logged) when it is something else.
int Count(const nlohmann::json& object, const char* key, int fallback, const std::string& where) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number_integer() || it->get<long long>() < 0 ||
      it->get<long long>() > 1'000'000'000) {
    engine::LogError("{}: \"{}\" is not a whole number from 0; {} is used", where, key, fallback);
    return fallback;
  }
  return it->get<int>();
}

std::vector<ShopGoods> Goods(const nlohmann::json& document, const char* key,
                             std::initializer_list<int> types, const std::string& where) {
  std::vector<ShopGoods> goods;
  const auto list = document.find(key);
  if (list == document.end() || !list->is_array()) {
    engine::LogError("{}: \"{}\" is not a list; the shop sells none", where, key);
    return goods;
  }
  for (const auto& row : *list) {
    const std::string at = where + " " + key + "[" + std::to_string(goods.size()) + "]";
    if (!row.is_object()) {
      engine::LogError("{}: not an object; left out", at);
      continue;
    }
    ShopGoods entry;
    entry.type = Count(row, "type", -1, at);
    entry.item = Count(row, "item", -1, at);
    entry.price = Count(row, "price", -1, at);
    entry.star = Count(row, "star", 0, at);
    if (types.size() == 0) entry.type = 9;  // plans carry no kind of their own
    const bool known =
        std::find(types.begin(), types.end(), entry.type) != types.end() || types.size() == 0;
    if (!known || entry.item < 0 || entry.price < 0) {
      engine::LogError("{}: needs a known type, an item id and a price; left out", at);
      continue;
    }
    goods.push_back(entry);
  }
  return goods;
}

}  // namespace

std::optional<ServiceData> ServiceData::Load(const std::filesystem::path& folder,
                                             std::string* why) {
  ServiceData data;
  const std::filesystem::path shopFile = folder / "shop.json";
  const auto shop = ReadObject(shopFile, why);
  if (!shop) return std::nullopt;
  const std::string where = shopFile.string();
  data.shop.parts = Goods(*shop, "parts", {0, 1, 2, 5, 6}, where);
  data.shop.cards = Goods(*shop, "cards", {3, 4}, where);
  data.shop.plans = Goods(*shop, "plans", {}, where);
  if (const auto offer = shop->find("offer"); offer != shop->end() && offer->is_object()) {
    data.shop.offerParts = Count(*offer, "parts", data.shop.offerParts, where);
    data.shop.offerCards = Count(*offer, "cards", data.shop.offerCards, where);
    data.shop.offerPlans = Count(*offer, "plans", data.shop.offerPlans, where);
  }
  data.shop.refreshHours = Count(*shop, "refreshHours", data.shop.refreshHours, where);
  data.shop.refreshGems = Count(*shop, "refreshGems", data.shop.refreshGems, where);
  data.shop.renewalGems = Count(*shop, "renewalGems", data.shop.renewalGems, where);

  const std::filesystem::path arenaFile = folder / "arena.json";
  const auto arena = ReadObject(arenaFile, why);
  if (!arena) return std::nullopt;
  ArenaRules& a = data.arena;
  const std::string arenaWhere = arenaFile.string();
  for (auto [key, value] : {std::pair{"createGold", &a.createGold},
                            {"uploadGold", &a.uploadGold},
                            {"fightGold", &a.fightGold},
                            {"enterRefreshes", &a.enterRefreshes},
                            {"ownerBonus", &a.ownerBonus},
                            {"winnerBonus", &a.winnerBonus},
                            {"runOutGems", &a.runOutGems},
                            {"defendHours", &a.defendHours},
                            {"offered", &a.offered},
                            {"rankLength", &a.rankLength}}) {
    *value = Count(*arena, key, *value, arenaWhere);
  }

  const std::filesystem::path challengeFile = folder / "challenge.json";
  const auto challenge = ReadObject(challengeFile, why);
  if (!challenge) return std::nullopt;
  data.challenge.enterRefreshes =
      Count(*challenge, "enterRefreshes", data.challenge.enterRefreshes, challengeFile.string());
  const auto robots = challenge->find("robots");
  if (robots != challenge->end() && robots->is_array() && robots->size() == 3 &&
      std::all_of(robots->begin(), robots->end(), [](const nlohmann::json& n) {
        return n.is_number_integer() && n.get<long long>() >= 1 && n.get<long long>() <= 1000;
      })) {
    for (std::size_t i = 0; i < 3; ++i) data.challenge.robots[i] = (*robots)[i].get<int>();
  } else {
    engine::LogError("{}: \"robots\" is not three stage numbers; the defaults are used",
                     challengeFile.string());
  }

  const std::filesystem::path advertFile = folder / "advert.json";
  const auto advert = ReadObject(advertFile, why);
  if (!advert) return std::nullopt;
  data.advert.gems = Count(*advert, "gems", data.advert.gems, advertFile.string());
  data.advert.perDay = Count(*advert, "perDay", data.advert.perDay, advertFile.string());
  return data;
}

}  // namespace kestrom::server
