#pragma once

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

// What the server's own data folder ("server" in the data set) says about prices, rewards and
// offers.
struct ServiceData {
  ShopRules shop;

  // None, with the reason, when a file is missing or unreadable; a bad row is logged and left
  // out.
  static std::optional<ServiceData> Load(const std::filesystem::path& folder, std::string* why);
};

}  // namespace kestrom::server
