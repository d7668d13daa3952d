/*
 * Checks by repetition that a shuffle is fair and that a paired shuffle keeps both lists in step.
 */
#include "common/support_shuffle.h"

#include <map>

#include "support/engine_test.h"

namespace vermel {
namespace {

using SupportShuffleTest = EngineTest;

TEST_F(SupportShuffleTest, EveryOrderIsEquallyLikely) {
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 12000; ++i) {
        std::vector list{1, 2, 3};
        SupportShuffle::Shuffle(list);
        ++counts[list];
    }
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 170);  // Four standard deviations.
}

TEST_F(SupportShuffleTest, PairsStayTogetherAndTheFirstLeavesTheFront) {
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        // The fourth partner has no entry in the list, so 99 must stay last while the others move
        // with their numbers: 2, 3, 1 goes with 20, 30, 10.
        std::vector partners{10, 20, 30, 99};
        SupportShuffle::Shuffles(list, partners);
        ASSERT_NE(list[0], 1);
        ASSERT_EQ(partners, (std::vector{list[0] * 10, list[1] * 10, list[2] * 10, 99}));
    }
    std::vector two{1, 2}, one{1};
    EXPECT_THROW(SupportShuffle::Shuffles(two, one), Error);
    // A lone entry can't leave the front, so this throws although there are partners enough.
    EXPECT_THROW(SupportShuffle::Shuffles(one, two), Error);
}

}  // namespace
}  // namespace vermel
