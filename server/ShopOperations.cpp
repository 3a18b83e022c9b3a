/*
 * Answers the shop's requests: Install registers one shared ShopOperations behind the operation
 * codes, each bound to a handler. The goods come from the loaded ServiceData, while the account's
 * own offer, its renewal state and its items are kept in the database through ShopStore. Handlers
 * that change something do their writes in a Transaction and commit last; an early Refused()
 * leaves it uncommitted. Offer lists in a reply are read back after the commit, so they show what
 * was stored. Except for the handbook, context.userId must be set before a handler runs.
 */
#include "server/ShopOperations.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/records/RecordCodec.h"
#include "game/records/ShopRecords.h"

namespace kestrom::server {

namespace {

std::uint8_t Key(ParameterCode code) {
  return static_cast<std::uint8_t>(code);
}

// A position from the request into a list of `size`; none outside it.
std::optional<std::size_t> Position(const OperationContext& context, ParameterCode code,
                                    std::size_t size) {
  // Positions count from 0, although the IDs sent with the full lists start at 1; with an empty
  // list every position is refused.
  const auto value = context.parameters.GetInt(Key(code));
  if (!value || *value < 0 || static_cast<std::size_t>(*value) >= size) return std::nullopt;
  return static_cast<std::size_t>(*value);
}

template <typename Row>
Row ShopRowOf(int id, const ShopGoods& goods) {
  Row row;
  row.ID = id;
  row.Type = goods.type;
  row.ItemID = goods.item;
  row.Price = goods.price;
  return row;
}

template <typename Row>
std::vector<Row> OfferRecords(const std::vector<OfferRow>& rows) {
  std::vector<Row> records;
  for (const OfferRow& offer : rows) {
    Row record;
    record.ID = offer.id;
    if constexpr (!std::is_same_v<Row, TempShopPlan>) record.Type = offer.type;
    record.ItemID = offer.item;
    record.Price = offer.price;
    record.Sold = offer.sold;
    records.push_back(record);
  }
  return records;
}

// `count` goods from `pool`, starting where the `renewals`-th offer starts, wrapping round.
std::vector<OfferRow> Pick(const std::vector<ShopGoods>& pool, int count, int renewals) {
  std::vector<OfferRow> rows;
  if (pool.empty()) return rows;
  const std::size_t n = pool.size();
  const std::size_t take = std::min(n, static_cast<std::size_t>(std::max(count, 0)));
  // Each renewal moves on by a whole offer: with ten goods and four taken, renewal 0 gives 0 to 3,
  // renewal 1 gives 4 to 7, and renewal 2 starts at 8 and wraps to give 8, 9, 0, 1. A pool no
  // larger than `count` is taken whole and starts at 0 every time.
  const std::size_t start = (static_cast<std::size_t>(renewals) * take) % n;
  for (std::size_t i = 0; i < take; ++i) {
    const ShopGoods& goods = pool[(start + i) % n];
    rows.push_back(OfferRow{0, goods.type, goods.item, goods.price, false});
  }
  return rows;
}

Reply Refused() {
  return Reply{ReturnCode::Failed, {}};
}

}  // namespace

ShopOperations::ShopOperations(GameServer& game) : game_(game), shop_(game.store().database()) {}

void ShopOperations::Install(GameServer& game) {
  // Each handler's copy of the shared pointer keeps the object alive as long as any handler is
  // registered.
  auto shop = std::make_shared<ShopOperations>(game);
  auto bind = [&](OperationCode code, Reply (ShopOperations::*handler)(OperationContext&)) {
    game.SetHandler(code, [shop, handler](OperationContext& c) { return (*shop.*handler)(c); });
  };
  bind(OperationCode::EnterShop, &ShopOperations::EnterShop);
  bind(OperationCode::RefreshShop, &ShopOperations::RefreshShop);
  // Both part purchase codes buy by the position in the full part list.
  bind(OperationCode::BuyPart, &ShopOperations::BuyPart);
  bind(OperationCode::BuyAllPart, &ShopOperations::BuyPart);
  bind(OperationCode::BuyAIPart, &ShopOperations::BuyAIPart);
  bind(OperationCode::BuyAllAIPart, &ShopOperations::BuyAllAIPart);
  bind(OperationCode::BuyPlan, &ShopOperations::BuyPlan);
  bind(OperationCode::ExitShop, &ShopOperations::ExitShop);
  bind(OperationCode::EnterHandbook, &ShopOperations::EnterHandbook);
}

// Replaces all three offers but leaves the state row to the caller. A failure part way leaves some
// kinds already replaced, so this must run in a transaction that is dropped on false.
bool ShopOperations::Renew(int userId, int renewals) {
  const ShopRules& rules = game_.data().service.shop;
  return shop_.ReplaceOffer(userId, OfferKind::Part,
                            Pick(rules.parts, rules.offerParts, renewals)) &&
         shop_.ReplaceOffer(userId, OfferKind::Card,
                            Pick(rules.cards, rules.offerCards, renewals)) &&
         shop_.ReplaceOffer(userId, OfferKind::Plan, Pick(rules.plans, rules.offerPlans, renewals));
}

// The state row is the mark of an earlier visit. A first offer is renewal 0 and counts its age
// from now; a state whose date cannot be parsed reads as none and starts over in the same way.
bool ShopOperations::EnsureOffer(int userId, const DateTime& now) {
  if (shop_.LoadState(userId)) return true;
  return Renew(userId, 0) && shop_.SaveState(userId, {now, 0});
}

void ShopOperations::PutOffers(Reply& reply, int userId, bool parts, bool cards, bool plans) {
  if (parts) {
    PutJson(reply.parameters, ParameterCode::ShopPartList,
            WriteList<TempShopPart>(
                OfferRecords<TempShopPart>(shop_.LoadOffer(userId, OfferKind::Part))));
  }
  if (cards) {
    PutJson(reply.parameters, ParameterCode::ShopAIPartList,
            WriteList<TempShopAIPart>(
                OfferRecords<TempShopAIPart>(shop_.LoadOffer(userId, OfferKind::Card))));
  }
  if (plans) {
    PutJson(reply.parameters, ParameterCode::ShopPlanList,
            WriteList<TempShopPlan>(
                OfferRecords<TempShopPlan>(shop_.LoadOffer(userId, OfferKind::Plan))));
  }
}

Reply ShopOperations::EnterShop(OperationContext& context) {
  const int userId = *context.userId;
  const ShopRules& rules = game_.data().service.shop;
  const DateTime now = game_.clock().now();
  Reply reply;
  reply.code = ReturnCode::Success;
  {
    Transaction transaction(game_.store().database());
    auto user = game_.store().LoadUser(userId);
    if (!user || !EnsureOffer(userId, now)) return Refused();
    // EnsureOffer has to come first, since it writes the row read here.
    auto state = shop_.LoadState(userId);
    const std::int64_t age = SecondsSinceEpoch(now) - SecondsSinceEpoch(state->renewed);
    // Widened before multiplying, as the largest hours value the loader accepts would overflow an
    // int in seconds. With 22 hours the limit is 79200 seconds; an absence of several days still
    // gives one renewal and one gift of gems.
    if (age >= static_cast<std::int64_t>(rules.refreshHours) * 3600) {
      // The offer's own renewal brings its gems with it.
      state->renewals += 1;
      state->renewed = now;
      user->Gem += rules.renewalGems;
      if (!Renew(userId, state->renewals) || !shop_.SaveState(userId, *state) ||
          !game_.store().SaveUser(*user)) {
        return Refused();
      }
      reply.code = ReturnCode::Refresh;
      PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
      reply.parameters.Set(Key(ParameterCode::GetGem), std::int32_t{rules.renewalGems});
    }
    if (!transaction.Commit()) return Refused();
  }
  PutOffers(reply, userId, true, true, true);
  std::vector<ShopAIPart> allCards;
  for (std::size_t i = 0; i < rules.cards.size(); ++i) {
    allCards.push_back(ShopRowOf<ShopAIPart>(static_cast<int>(i) + 1, rules.cards[i]));
  }
  std::vector<ShopPart> allParts;
  for (std::size_t i = 0; i < rules.parts.size(); ++i) {
    allParts.push_back(ShopRowOf<ShopPart>(static_cast<int>(i) + 1, rules.parts[i]));
  }
  PutJson(reply.parameters, ParameterCode::ShopAllAIPartList, WriteList<ShopAIPart>(allCards));
  PutJson(reply.parameters, ParameterCode::ShopAllPartList, WriteList<ShopPart>(allParts));
  // This is the time of the last renewal, not of the next.
  PutJson(reply.parameters, ParameterCode::RefreshTime,
          WriteDateTimeValue(shop_.LoadState(userId).value_or(ShopStore::State{now, 0}).renewed));
  return reply;
}

Reply ShopOperations::RefreshShop(OperationContext& context) {
  const int userId = *context.userId;
  const ShopRules& rules = game_.data().service.shop;
  Transaction transaction(game_.store().database());
  auto user = game_.store().LoadUser(userId);
  // Exactly the price is enough. On a first visit EnsureOffer makes offer 0, and the refresh then
  // replaces it with offer 1.
  if (!user || user->Gem < rules.refreshGems || !EnsureOffer(userId, game_.clock().now())) {
    return Refused();
  }
  auto state = shop_.LoadState(userId);
  // A paid refresh renews the goods; the offer's own renewal time stays.
  state->renewals += 1;
  user->Gem -= rules.refreshGems;
  if (!Renew(userId, state->renewals) || !shop_.SaveState(userId, *state) ||
      !game_.store().SaveUser(*user) || !transaction.Commit()) {
    return Refused();
  }
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
  PutOffers(reply, userId, true, true, true);
  return reply;
}

// The user is changed in memory before the writes, so after false the caller must neither commit
// nor send the record. The cap counts every item row of the account, plans included: with 399
// items one more fits, with 400 none.
bool ShopOperations::Pay(User& user, const ShopGoods& goods, bool withGems) {
  int& money = withGems ? user.Gem : user.Gold;
  if (money < goods.price) return false;
  if (shop_.CountItems(user.ID) >= kBagLimit) return false;
  money -= goods.price;
  return shop_.AddItem(user.ID, goods.type, goods.item) && game_.store().SaveUser(user);
}

// The price comes from the server's list, not from the request. Nothing is marked sold, so the
// same part can be bought again.
Reply ShopOperations::BuyPart(OperationContext& context) {
  const auto& parts = game_.data().service.shop.parts;
  const auto at = Position(context, ParameterCode::BuyPartID, parts.size());
  if (!at) return Refused();
  Transaction transaction(game_.store().database());
  auto user = game_.store().LoadUser(*context.userId);
  if (!user || !Pay(*user, parts[*at], false) || !transaction.Commit()) return Refused();
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
  return reply;
}

// Buys from the full card list and leaves the account's offer alone, although BuyAIPart reads the
// same parameter as a position in the offer.
Reply ShopOperations::BuyAllAIPart(OperationContext& context) {
  const auto& cards = game_.data().service.shop.cards;
  const auto at = Position(context, ParameterCode::BuyAIPartID, cards.size());
  if (!at) return Refused();
  Transaction transaction(game_.store().database());
  auto user = game_.store().LoadUser(*context.userId);
  if (!user || !Pay(*user, cards[*at], false) || !transaction.Commit()) return Refused();
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
  return reply;
}

Reply ShopOperations::BuyAIPart(OperationContext& context) {
  const int userId = *context.userId;
  Transaction transaction(game_.store().database());
  // Read inside the transaction so that the sold check and the purchase work on the same offer. An
  // account that has none yet gets an empty list, and every position is then refused.
  const auto offer = shop_.LoadOffer(userId, OfferKind::Card);
  const auto at = Position(context, ParameterCode::BuyAIPartID, offer.size());
  auto user = game_.store().LoadUser(userId);
  if (!at || !user || offer[*at].sold) return Refused();
  const OfferRow& row = offer[*at];
  // The price is the one stored with the offer, so a changed data file takes effect at the next
  // renewal. MarkSold is also a check: it fails if the row is sold already, and the payment is
  // then not committed.
  if (!Pay(*user, ShopGoods{row.type, row.item, row.price, 0}, false) || !shop_.MarkSold(row.id) ||
      !transaction.Commit()) {
    return Refused();
  }
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
  PutOffers(reply, userId, false, true, false);
  return reply;
}

Reply ShopOperations::BuyPlan(OperationContext& context) {
  const int userId = *context.userId;
  Transaction transaction(game_.store().database());
  const auto offer = shop_.LoadOffer(userId, OfferKind::Plan);
  const auto at = Position(context, ParameterCode::BuyPlanID, offer.size());
  auto user = game_.store().LoadUser(userId);
  if (!at || !user || offer[*at].sold) return Refused();
  const OfferRow& row = offer[*at];
  // Plans cost gems, and the item gets the Plan kind directly instead of the type stored in the
  // row.
  if (!Pay(*user, ShopGoods{static_cast<int>(InventoryTypeCode::Plan), row.item, row.price, 0},
           true) ||
      !shop_.MarkSold(row.id) || !transaction.Commit()) {
    return Refused();
  }
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
  PutOffers(reply, userId, false, false, true);
  return reply;
}

Reply ShopOperations::ExitShop(OperationContext& context) {
  // The client reloads its bag from this reply whatever its code, so a refusal carries it too.
  const int userId = *context.userId;
  auto bag = game_.store().LoadBag(userId);
  Reply reply{bag ? ReturnCode::Success : ReturnCode::Failed, {}};
  // An account whose bag cannot be loaded gets a default Bag, so the parameter is present even in
  // a refusal.
  PutJson(reply.parameters, ParameterCode::Bag, WriteRecord(bag.value_or(Bag{})));
  PutJson(reply.parameters, ParameterCode::ItemList,
          WriteList<InventoryItemDB>(game_.store().LoadItems(userId)));
  return reply;
}

// The answer is the same for every account: the whole pool that plan offers are drawn from,
// numbered by place from 1.
Reply ShopOperations::EnterHandbook(OperationContext&) {
  std::vector<ShopPlan> plans;
  const auto& pool = game_.data().service.shop.plans;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    plans.push_back(
        ShopPlan{static_cast<int>(i) + 1, pool[i].item, pool[i].price, false, pool[i].star});
  }
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::Handbook, WriteList<ShopPlan>(plans));
  return reply;
}

}  // namespace kestrom::server
