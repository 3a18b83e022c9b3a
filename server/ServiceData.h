#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrom::server {

// A row the shop sells: an inventory kind, a catalogue id within it and a price (gold for parts
// and cards, gems for plans).
struct ShopGoods {
  int type = 0;
  int item = 0;
  int price = 0;
  int star = 0;  // plans only: the handbook's star
};

struct ShopRules {
  std::vector<ShopGoods> parts;  // the full part catalogue, in list order
  std::vector<ShopGoods> cards;  // the full card catalogue
  std::vector<ShopGoods> plans;  // every plan: the handbook, and the pool of the plan offer
  int offerParts = 4;
  int offerCards = 4;
  int offerPlans = 3;
  int refreshHours = 22;  // the offer renews this long after its last renewal
  int refreshGems = 200;  // a paid refresh
  int renewalGems = 10;   // what a renewal on its own time brings
};

struct ArenaRules {
  int createGold = 1000;   // opening an arena
  int uploadGold = 100;    // more than this is needed to put robots up
  int fightGold = 20;      // more than this is needed to fight
  int enterRefreshes = 5;  // refreshes the arena screen needs
  int ownerBonus = 50;
  int winnerBonus = 30;
  int runOutGems = 300;  // an arena whose run ends unbeaten pays these with both bonuses
  int defendHours = 24;  // a run's length
  int offered = 3;       // arenas offered for a fight
  int rankLength = 10;
};

struct ChallengeRules {
  int enterRefreshes = 3;
  // The three challenge robots, as stage numbers (1-based, as the day's enemies count).
  std::array<int, 3> robots{4, 7, 10};
};

struct AdvertRules {
  int gems = 50;
  int perDay = 3;  // adverts an account may claim a day
};

// What the server's own data folder ("server" in the data set) says about prices, rewards and
// offers.
struct ServiceData {
  ShopRules shop;
  ArenaRules arena;
  ChallengeRules challenge;
  AdvertRules advert;

  // None, with the reason, when a file is missing or unreadable; a bad row is logged and left
  // out.
  static std::optional<ServiceData> Load(const std::filesystem::path& folder, std::string* why);
};

}  // namespace kestrom::server
