/*
 * Takes objects from a `RecyclingObjectPool` by name and gives them back, using the prefabs of a
 * test folder.
 */
#include "common/recycling_object_pool.h"

#include "support/engine_test.h"

namespace vermel {
namespace {

using RecyclingObjectPoolTest = EngineTest;

TEST_F(RecyclingObjectPoolTest, WhatIsGivenBackIsHandedOutAgain) {
    Restart({InSourceTree("tests/fixtures/media")});
    Load("objects: [{name: Pool, RecyclingObjectPool: {}}]");
    auto& pool = Find<RecyclingObjectPool>("Pool");
    EXPECT_FALSE(pool.Get("Unknown"));
    const auto first = pool.Get("Crumb");
    pool.Release(*first);
    EXPECT_FALSE(first->IsActive());
    // The object given back is reused and switched on again.
    EXPECT_TRUE(pool.Get("Crumb") == first && first->IsActive());
    // The first one is out now, so the pool has to come up with another.
    EXPECT_FALSE(pool.Get("Crumb") == first);
}

}  // namespace
}  // namespace vermel
