/*
 * Checks counting, name lookup and listing for an enum whose values skip a number.
 */
#include "common/type_data.h"

#include <gmock/gmock.h>

namespace vermel {
namespace {

enum class Topping { Egg = 0, Leek = 1, Prawn = 3 };

TEST(TypeData, KnowsTheValuesOfAnEnumWithAGap) {
    // The names are counted, not the span up to Prawn, which would give 4.
    EXPECT_EQ(TypeData<Topping>::GetTypeNum(), 3);
    EXPECT_EQ(TypeData<Topping>::KeyToType("Prawn"), Topping::Prawn);
    EXPECT_FALSE(TypeData<Topping>::ContainsKey(""));
    // Lookup minds the case and throws instead of returning a default.
    EXPECT_THROW(TypeData<Topping>::KeyToType("prawn"), Error);

    std::vector<Topping> all;
    EnumUtility<Topping>::ExcuteActionInAllValue([&](Topping topping) { all.push_back(topping); });
    EXPECT_THAT(all, testing::ElementsAre(Topping::Egg, Topping::Leek, Topping::Prawn));
}

}  // namespace
}  // namespace vermel
