/*
 * Pins chosen constants by value, so an edit to a shared number or layer mask shows up as a failed
 * test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CONST.h"
#include "core/Define.h"
#include "core/LayerDefault.h"

namespace {

TEST(ConstantsTest, IdentityCountsUp_MasksMatchLayers_SpotValues) {
    // The counter's start value is left open; just the step of one between two calls is fixed.
    const int first = Identity::identity();
    EXPECT_EQ(Identity::identity(), first + 1);
    EXPECT_EQ(LayerDefault::CharacterLayerID, 1 << LayerDefault::CharacterLayer);
    EXPECT_EQ(LayerDefault::UILayerID, 1 << LayerDefault::UILayer);
    EXPECT_EQ(Define::ID_Music_TaoistDisplay, 40010);
    EXPECT_EQ(Define::ID_PersonBossCd, 4300030);
    EXPECT_EQ(Define::ID_Activity_CardYetReceive, Define::ID_SignIn_YetReceive);
    EXPECT_EQ(std::string(Define::ClientVersion), "090");
    EXPECT_EQ(CONST_ID::ID_0132, 20033);
    EXPECT_EQ(CONST_ID::ID_0109, 20010);
    EXPECT_EQ(CONST::BindGoldID, 80000011);
}

}  // namespace
