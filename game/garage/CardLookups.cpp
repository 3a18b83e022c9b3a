/*
 * Resolves a bag position to an owned card, and a card to its catalogue row, with null and a log
 * line when a lookup finds nothing. The two private templates hold the checks, so const and
 * mutable bags, and condition and action cards, follow the same rules.
 */
#include "game/garage/CardLookups.h"

#include "game/records/DataBase.h"

namespace kestrom {

namespace {

template <typename Item>
Item* CheckedAt(std::span<Item> bag, int bagPosition, std::string_view where) {
  // With 3 cards owned, position 2 passes and 3 gives null; an empty bag has no valid position. A
  // -1 meaning "empty" is logged here too, so callers that allow it test for it first.
  if (bagPosition < 0 || static_cast<std::size_t>(bagPosition) >= bag.size()) {
    engine::LogWarning("{}: bag position {} names no owned card ({} owned)", where, bagPosition,
                       bag.size());
    return nullptr;
  }
  return &bag[static_cast<std::size_t>(bagPosition)];
}

template <typename Row>
const Row* Checked(const Row* row, const BagItem& card, std::string_view where) {
  if (!row) engine::LogWarning("{}: catalogue id {} names no card", where, card.id);
  return row;
}

}  // namespace

const BagItem* CardAt(std::span<const BagItem> bag, int bagPosition, std::string_view where) {
  return CheckedAt(bag, bagPosition, where);
}

BagItem* CardAt(std::span<BagItem> bag, int bagPosition, std::string_view where) {
  return CheckedAt(bag, bagPosition, where);
}

const DataItemAIIf* IfRowOf(const DataBase* catalogue, const BagItem* card,
                            std::string_view where) {
  // A null card returns without a log line, since CardAt has already reported the bad position.
  if (!card) return nullptr;
  if (!catalogue) {
    engine::LogError("{}: no catalogue to read cards from", where);
    return nullptr;
  }
  return Checked(catalogue->FindIf(card->id), *card, where);
}

const DataItemAIThen* ThenRowOf(const DataBase* catalogue, const BagItem* card,
                                std::string_view where) {
  if (!card) return nullptr;
  if (!catalogue) {
    engine::LogError("{}: no catalogue to read cards from", where);
    return nullptr;
  }
  return Checked(catalogue->FindThen(card->id), *card, where);
}

}  // namespace kestrom
