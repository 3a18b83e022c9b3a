/*
 * Feeds the two ends of the int range through a battle record into cards and checks that they
 * arrive intact. The turn tests run a rule's action and read the heading as a float; the threshold
 * tests read the int back from the attached condition card and then let the robot think once with
 * it. A new arena is built for each value, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/battle/ConditionCard.h"
#include "game/battle/ThenSlotAI.h"
#include "support/CardArena.h"

namespace kestrom::testing {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Card parameters reach the cards from records: every int, the ends of the range included.
struct TurnCase {
  const char* card;
  int para;
  float heading;
};

class TurnParameterRange : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnParameterRange, TurnsWithoutLeavingTheIntRange) {
  const TurnCase& c = GetParam();
  CardArena arena;
  arena.Begin(arena.Record({{{}, {}, false, {{c.card, c.para}}}}), arena.Record());
  // The action is run directly, without its rule being tested, so the heading can come only from
  // the card.
  arena.ThenSlot(1, 1).GetComponent<ThenSlotAI>()->ThenSlotOK();
  EXPECT_EQ(arena.Core(1).dirRotation, c.heading);
}

// Negating kMin does not fit in an int, so the left turn has to reach 2147483648 in float. A float
// has 24 significant bits, so kMax, 2147483647, also rounds to 2147483648; that is why both ends
// expect the same magnitude.
INSTANTIATE_TEST_SUITE_P(Ends, TurnParameterRange,
                         ::testing::Values(TurnCase{"ThenPart_RotationLeft", kMin, 2147483648.0f},
                                           TurnCase{"ThenPart_RotationLeft", kMax, -2147483648.0f},
                                           TurnCase{"ThenPart_Rotation", kMin, -2147483648.0f},
                                           TurnCase{"ThenPart_Rotation", kMax, 2147483648.0f}),
                         [](const auto& info) {
                           // Dropping the nine characters of "ThenPart_" and adding the end of the
                           // range gives unique names such as RotationLeftMin, as GoogleTest
                           // requires.
                           return std::string(info.param.card).substr(9) +
                                  (info.param.para < 0 ? "Min" : "Max");
                         });

TEST(CardParameterRange, AWholeNumberParameterKeepsEveryInt) {
  for (const char* kind : {"IfPart_distanceGreater", "IfPart_TimeGreater"}) {
    for (int para : {kMin, kMax}) {
      SCOPED_TRACE(::testing::Message() << kind << " " << para);
      CardArena arena;
      arena.Begin(arena.Record({{{kind, para}, {}, false, {}}}), arena.Record());
      const auto* card = arena.IfSlot(1, 1).GetComponentInChildren<ConditionCard>();
      ASSERT_NE(card, nullptr);
      // Index 7 is the first letter after "IfPart_": 'd' selects the distance card, 'T' the time
      // card.
      EXPECT_EQ(kind[7] == 'd' ? card->distance : card->time, para);
      // A think tests the card against the huge threshold without trouble.
      arena.RunToNextThink(1);
    }
  }
}

}  // namespace
}  // namespace kestrom::testing
