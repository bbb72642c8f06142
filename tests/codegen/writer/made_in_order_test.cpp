/*
 * Checks forEachMadeInOrder, which makes one result per index and hands each to a consumer in
 * index order. Counts of zero through a thousand are covered. When making throws, the earliest
 * failing index's exception comes out, and only the results before it are consumed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "codegen/writer/made_in_order.h"

namespace wf {
namespace {

TEST(MadeInOrder, TakesEveryResultInOrderAndStopsAtTheFirstFailure) {
    for (std::size_t count : {0u, 1u, 5u, 1000u}) {
        std::vector<std::size_t> taken;
        forEachMadeInOrder(count, [](std::size_t i) { return i * i; }, [&](std::size_t r) { taken.push_back(r); });
        ASSERT_EQ(taken.size(), count);
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(taken[i], i * i);
    }
    // Two failures in one chunk and one later: the first in order is reported, all before it taken.
    std::vector<std::size_t> taken;
    try {
        forEachMadeInOrder(
            1000,
            [](std::size_t i) {
                if (i == 700 || i == 701 || i == 900) throw std::runtime_error(std::to_string(i));
                return i;
            },
            [&](std::size_t r) { taken.push_back(r); });
        FAIL() << "expected the failure of 700";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "700");
    }
    // Exactly indices 0 to 699 were consumed: nothing from 701 or 900, although they also fail.
    EXPECT_EQ(taken.size(), 700u);
}

}  // namespace
}  // namespace wf
