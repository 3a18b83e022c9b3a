#include <gtest/gtest.h>

#include <limits>

#include "game/battle/WholeNumberText.h"

namespace kestrom {
namespace {

// Fed one value after another, as a label is each frame, it always gives TruncatedText's text.
TEST(WholeNumberTextTest, FollowsTruncatedTextThroughASequenceOfValues) {
  const float values[] = {100.0f, 99.9f,
                          99.0f,  98.99f,
                          98.99f, 0.4f,
                          -0.5f,  -0.0f,
                          -1.5f,  std::numeric_limits<float>::quiet_NaN(),
                          0.0f,   std::numeric_limits<float>::infinity(),
                          1e12f,  150.04f};
  WholeNumberText shown;
  for (float v : values) EXPECT_EQ(shown.For(v), TruncatedText(v)) << v;
}

}  // namespace
}  // namespace kestrom
