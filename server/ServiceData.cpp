/*
 * Builds a ServiceData from the JSON files of the server's folder, one after another, and gives up
 * at the first file that fails. Each file gets a FileReader of its own: Object parses it, Count,
 * Flag and Goods pull values out and report bad ones through Problem, and Good then says whether
 * loading may go on. Good has to be asked after the last value of a file, because in a strict file
 * Problem only notes the fault and reading continues with the fallback. Single settings that the
 * JSON leaves out keep the defaults of the structs in the header.
 */
#include "server/ServiceData.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/assets/DataFile.h"
#include "engine/core/Log.h"
#include "server/ServerDataFiles.h"

namespace kestrom::server {

namespace {

// One file of the server's folder. A bad value is logged and passed over, or, in a strict file
// (one written for this server alone), kept as the reason the server cannot start.
class FileReader {
 public:
  // where_ is built from file_, not from the parameter, which has been moved from by then; this
  // relies on file_ being declared before where_.
  FileReader(std::filesystem::path file, bool strict)
      : file_(std::move(file)), where_(file_.string()), strict_(strict) {}

  // The file's JSON object; none, with the reason, when it is missing or not an object.
  std::optional<nlohmann::json> Object(std::string* why) {
    const engine::JsonRead read = engine::ReadDataFile(file_);
    if (!read.ok() || !read.value.is_object()) {
      if (why) {
        *why = "the server data file " + where_ + " is missing or not a JSON object" +
               (read.ok() ? std::string() : " (" + read.error + ")");
      }
      return std::nullopt;
    }
    return read.value;
  }

  // `fault` says what is wrong, `fallback` what is done instead where the file is not strict.
  void Problem(const std::string& fault, std::string_view fallback = {}) {
    if (strict_) {
      engine::LogError("{}", fault);
      // Only the first fault is kept as the reason; later ones still reach the log.
      if (firstProblem_.empty()) firstProblem_ = fault;
    } else {
      engine::LogError("{}; {}", fault, fallback);
    }
  }
  // False, with the reason, when a strict file had a bad value.
  bool Good(std::string* why) const {
    if (firstProblem_.empty()) return true;
    if (why) *why = firstProblem_;
    return false;
  }
  const std::string& where() const { return where_; }

  // A whole non-negative number at `key`, or the fallback when it is something else.
  int Count(const nlohmann::json& object, const char* key, int fallback,
            const std::string& at = {}) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    // The upper bound keeps the value inside an int for the conversion below. An absent key is no
    // fault and has already given the fallback silently, while 2.0, -1 or "5" is reported first.
    if (!it->is_number_integer() || it->get<long long>() < 0 ||
        it->get<long long>() > 1'000'000'000) {
      Problem(fmt::format("{}: \"{}\" is not a whole number from 0", at.empty() ? where_ : at, key),
              fmt::format("{} is used", fallback));
      return fallback;
    }
    return it->get<int>();
  }

  bool Flag(const nlohmann::json& object, const char* key, bool fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) {
      Problem(fmt::format("{}: \"{}\" is not true or false", where_, key),
              fmt::format("{} is used", fallback));
      return fallback;
    }
    return it->get<bool>();
  }

 private:
  std::filesystem::path file_;
  std::string where_;
  bool strict_;
  std::string firstProblem_;
};

// An empty `types` marks the plan list, where a row needs only an item and a price; otherwise it
// must also name one of `types`. Kept rows close up, so a row left out moves the later ones: if
// row 1 of rows 0 to 2 is dropped, row 2 of the file becomes position 1 of the result, and that is
// the position a purchase names.
std::vector<ShopGoods> Goods(FileReader& reader, const nlohmann::json& document, const char* key,
                             std::initializer_list<int> types) {
  std::vector<ShopGoods> goods;
  const auto list = document.find(key);
  if (list == document.end() || !list->is_array()) {
    reader.Problem(fmt::format("{}: \"{}\" is not a list", reader.where(), key),
                   "the shop sells none");
    return goods;
  }
  std::size_t index = 0;
  for (const auto& row : *list) {
    // The index goes up for skipped rows too, so a message names the row's place in the file.
    const std::string at = fmt::format("{} {}[{}]", reader.where(), key, index++);
    if (!row.is_object()) {
      reader.Problem(at + ": not an object", "left out");
      continue;
    }
    ShopGoods entry;
    // -1 stands for a missing or bad number and is refused below; a missing star is simply 0.
    entry.type = reader.Count(row, "type", -1, at);
    entry.item = reader.Count(row, "item", -1, at);
    entry.price = reader.Count(row, "price", -1, at);
    entry.star = reader.Count(row, "star", 0, at);
    if (types.size() == 0) entry.type = 9;  // plans carry no kind of their own
    const bool known =
        std::find(types.begin(), types.end(), entry.type) != types.end() || types.size() == 0;
    if (!known || entry.item < 0 || entry.price < 0) {
      reader.Problem(at + ": needs a known type, an item id and a price", "left out");
      continue;
    }
    goods.push_back(entry);
  }
  return goods;
}

}  // namespace

std::optional<ServiceData> ServiceData::Load(const ServerDataFiles& files, std::string* why) {
  ServiceData data;
  // Find picks the file to use; one that comes from the overlay is read strictly.
  const auto reader = [&](const char* name) {
    const std::filesystem::path file = files.Find(std::filesystem::path("server") / name);
    return FileReader(file, files.FromOverlay(file));
  };

  FileReader shopFile = reader("shop.json");
  const auto shop = shopFile.Object(why);
  if (!shop) return std::nullopt;
  data.shop.parts = Goods(shopFile, *shop, "parts", {0, 1, 2, 5, 6});
  data.shop.cards = Goods(shopFile, *shop, "cards", {3, 4});
  data.shop.plans = Goods(shopFile, *shop, "plans", {});
  if (const auto offer = shop->find("offer"); offer != shop->end() && offer->is_object()) {
    // Each current value is passed as its own fallback, so an absent or bad number leaves the
    // default standing.
    data.shop.offerParts = shopFile.Count(*offer, "parts", data.shop.offerParts);
    data.shop.offerCards = shopFile.Count(*offer, "cards", data.shop.offerCards);
    data.shop.offerPlans = shopFile.Count(*offer, "plans", data.shop.offerPlans);
  }
  data.shop.refreshHours = shopFile.Count(*shop, "refreshHours", data.shop.refreshHours);
  data.shop.refreshGems = shopFile.Count(*shop, "refreshGems", data.shop.refreshGems);
  data.shop.renewalGems = shopFile.Count(*shop, "renewalGems", data.shop.renewalGems);
  if (!shopFile.Good(why)) return std::nullopt;

  FileReader arenaFile = reader("arena.json");
  const auto arena = arenaFile.Object(why);
  if (!arena) return std::nullopt;
  ArenaRules& a = data.arena;
  // Writing through pointers into data.arena lets one loop fill the fields. The first entry is
  // spelled as a std::pair so that the list's type can be deduced; the others follow it.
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
    *value = arenaFile.Count(*arena, key, *value);
  }
  if (!arenaFile.Good(why)) return std::nullopt;

  FileReader challengeFile = reader("challenge.json");
  const auto challenge = challengeFile.Object(why);
  if (!challenge) return std::nullopt;
  data.challenge.enterRefreshes =
      challengeFile.Count(*challenge, "enterRefreshes", data.challenge.enterRefreshes);
  // Absent robots count as a fault here, unlike an absent number. All three are checked before one
  // is copied, so a list such as [4, 0, 10] changes nothing and the defaults 4, 7, 10 stay.
  const auto robots = challenge->find("robots");
  if (robots != challenge->end() && robots->is_array() && robots->size() == 3 &&
      std::all_of(robots->begin(), robots->end(), [](const nlohmann::json& n) {
        return n.is_number_integer() && n.get<long long>() >= 1 && n.get<long long>() <= 1000;
      })) {
    for (std::size_t i = 0; i < 3; ++i) data.challenge.robots[i] = (*robots)[i].get<int>();
  } else {
    challengeFile.Problem(challengeFile.where() + ": \"robots\" is not three stage numbers",
                          "the defaults are used");
  }
  if (!challengeFile.Good(why)) return std::nullopt;

  FileReader advertFile = reader("advert.json");
  const auto advert = advertFile.Object(why);
  if (!advert) return std::nullopt;
  data.advert.gems = advertFile.Count(*advert, "gems", data.advert.gems);
  data.advert.perDay = advertFile.Count(*advert, "perDay", data.advert.perDay);
  if (!advertFile.Good(why)) return std::nullopt;

  // New; the data set may leave it out, and a server that cannot tell how accounts start would
  // start them wrongly, so any fault in it stops the server.
  const std::filesystem::path accountsPath = files.Find("server/accounts.json");
  std::error_code noFile;
  if (std::filesystem::exists(accountsPath, noFile)) {
    FileReader accountsFile(accountsPath, true);
    const auto accounts = accountsFile.Object(why);
    if (!accounts) return std::nullopt;
    data.newAccounts.tutorial = accountsFile.Flag(*accounts, "tutorial", true);
    // An unknown key is a fault, so that a misspelt "tutorial" stops the start instead of quietly
    // leaving new accounts with the default.
    for (const auto& [key, value] : accounts->items()) {
      if (key != "tutorial") {
        accountsFile.Problem(
            fmt::format("{}: \"{}\" is not a setting of new accounts", accountsFile.where(), key));
      }
    }
    if (!accountsFile.Good(why)) return std::nullopt;
  }
  return data;
}

}  // namespace kestrom::server
