#pragma once

#include "server/GameServer.h"
#include "server/ShopStore.h"

namespace kestrom::server {

// The shop and the handbook: entering (with the offer's renewal on its own time), the paid
// refresh, the four purchases, leaving, and the list of every plan. A purchase names a
// position in a list the client holds; the position, a sold offer, the price and the bag's cap
// are all checked here, and a refused purchase changes nothing.
class ShopOperations {
 public:
  // Items an account holds at most.
  static constexpr int kBagLimit = 400;

  explicit ShopOperations(GameServer& game);
  // Registers the handlers of the shop's operations on `game`.
  static void Install(GameServer& game);

  Reply EnterShop(OperationContext& context);
  Reply RefreshShop(OperationContext& context);
  Reply BuyPart(OperationContext& context);
  Reply BuyAIPart(OperationContext& context);
  Reply BuyAllAIPart(OperationContext& context);
  Reply BuyPlan(OperationContext& context);
  Reply ExitShop(OperationContext& context);
  Reply EnterHandbook(OperationContext& context);

 private:
  // The offer renewed from the data's pools, the `renewals`-th time.
  bool Renew(int userId, int renewals);
  // The account's offer, made on its first visit.
  bool EnsureOffer(int userId, const DateTime& now);
  void PutOffers(Reply& reply, int userId, bool parts, bool cards, bool plans);
  // Takes the price and adds the item, in the caller's transaction; false when the money, the
  // bag's room or a write is short.
  bool Pay(User& user, const ShopGoods& goods, bool withGems);

  GameServer& game_;
  ShopStore shop_;
};

}  // namespace kestrom::server
