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

// How a new account starts.
struct NewAccountRules {
  // In the tutorial (its own first enemies and the menu's guide), or past it, at the day's first
  // stage enemy with every menu button open.
  bool tutorial = true;
};

struct AdvertRules {
  int gems = 50;
  int perDay = 3;  // adverts an account may claim a day
};

class ServerDataFiles;

// What the server's own data folder ("server" in the data set) says about prices, rewards,
// offers and new accounts.
struct ServiceData {
  ShopRules shop;
  ArenaRules arena;
  ChallengeRules challenge;
  AdvertRules advert;
  NewAccountRules newAccounts;  // "accounts.json", which may be left out

  // None, with the reason, when a file is missing or unreadable. A bad value of the data set's
  // own files is logged and left out (or its default used); one of a file the overlay brings,
  // or of "accounts.json", is a reason too.
  static std::optional<ServiceData> Load(const ServerDataFiles& files, std::string* why);
};

}  // namespace kestrom::server
