/*
 * Goes through the pictures of both skin kinds, then checks that the calls without an id follow
 * the skin in use in `UserData`.
 */
#include "app/skin_data.h"

#include <set>

#include "support/engine_test.h"

namespace vermel {
namespace {

using SkinDataTest = EngineTest;

TEST_F(SkinDataTest, EverySkinHasPicturesOfItsOwn) {
    // Shared by both calls of `expectAll`, so a name may not come back in another picture function
    // or in the other kind either.
    std::set<std::string> names;
    const auto expectAll = [&](SkinKind kind, std::initializer_list<Sprite (*)(int)> pictures) {
        for (const auto picture : pictures) {
            for (int id = 1; id <= SkinCount(kind); ++id) {
                ASSERT_TRUE(picture(id)) << "skin " << id << " beside " << picture(1).Name();
                EXPECT_TRUE(names.insert(picture(id).Name()).second) << picture(id).Name();
            }
            // An id one past the last wraps round to the first skin instead of giving an empty
            // picture.
            EXPECT_EQ(picture(SkinCount(kind) + 1), picture(1));
        }
    };
    expectAll(SkinKind::Cylinder,
              {SkinData::CylinderBack, SkinData::CylinderFront, SkinData::CylinderCutBack, SkinData::CylinderCutFront});
    expectAll(SkinKind::Udon, {SkinData::UdonNormal, SkinData::UdonHalf, SkinData::UdonIcon, SkinData::Beam});

    // With no id given, skin 16 has to lead to "main_cylinder_16_1b" and skin 7 to
    // "ball_7_3_half".
    UserData::SetSkinCylinder(16);
    UserData::SetSkinUdon(7);
    EXPECT_EQ(SkinData::CylinderFront().Name(), "main_cylinder_16_1b");
    EXPECT_EQ(SkinData::UdonHalf().Name(), "ball_7_3_half");
}

}  // namespace
}  // namespace vermel
