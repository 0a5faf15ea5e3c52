#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitTestSupport.h"

namespace {

// A castle suit 7 (mage cell "FS_F;FS_M") and fashions 31 (clothes), 32 (weapon), 33 (helmet).
class PlayerModelChoiceTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        {
            TableWriter w;
            SbkEquipmentDef suit;
            suit.m_id = 7;
            suit.m_zSMesh = "ZS_F;ZS_M";
            suit.m_fSMesh = "FS_F;FS_M";
            suit.m_dSMesh = "DS";
            suit.SavePublicData(w);
            SbkEquipmentDefManagerInstance::instance().LoadBytes(w.Take());
        }
        TableWriter w;
        for (int id : {31, 32, 33}) {
            NewFashionDef f;
            f.m_iD = id;
            f.m_zSFashionMesh = "Z" + std::to_string(id) + "a;Z" + std::to_string(id) + "b";
            f.m_fSFashionMesh = "F" + std::to_string(id) + "a;F" + std::to_string(id) + "b";
            f.m_dSFashionMesh = "D" + std::to_string(id) + "a;D" + std::to_string(id) + "b";
            f.SavePublicData(w);
        }
        NewFashionDefManagerInstance::instance().LoadBytes(w.Take());
    }
    PlayerBase* Player(int career, int sex, std::vector<std::array<int, 3>> fashions = {}) {
        auto look = PlayerLook(++lastId);
        look.set_value_flags(career);  // the low two bits carry the career
        look.set_sex(sex);
        for (const auto& [id, part, showType] : fashions) {
            auto* f = look.add_fashions();
            f->set_fashion_id(id);
            f->set_part(part);
            f->set_show_type(showType);
        }
        return PlayerManager::instance().Create(lastId, look);
    }
    int lastId = 100;
};

TEST_F(PlayerModelChoiceTest, BodyWeaponHelmet) {
    // Castle suit clothes: the career cell by sex, and the castle lord's helmet.
    for (const auto& [sex, body] : {std::pair{0, "FS_F"}, std::pair{1, "FS_M"}}) {
        PlayerBase* mage = Player(2, sex);
        mage->Info().m_sbk_colthId = 7;
        EXPECT_EQ(mage->ChooseBodyModel(), body);
        EXPECT_EQ(mage->ChooseHelmet(), "Helmet_Fasion_TY_ChengZhu");
    }
    // Clothes fashion: show type 2 takes the warrior cell whole, even for a taoist; else the
    // career cell's entry.
    EXPECT_EQ(Player(3, 0, {{31, 2, 2}})->ChooseBodyModel(), "Z31a;Z31b");
    EXPECT_EQ(Player(3, 0, {{31, 2, 1}})->ChooseBodyModel(), "D31b");
    // Nothing worn: the look's model, else the default one.
    PlayerBase* plain = Player(1, 1);
    plain->Info().m_modelName.clear();
    EXPECT_EQ(plain->ChooseBodyModel(), "L01_ZS_M_neiyi");
    plain->Info().m_modelName = "Body_ZS";
    EXPECT_EQ(plain->ChooseBodyModel(), "Body_ZS");
    // A weapon fashion of a mage: the warrior cell, entry by show type.
    const auto fashionWeapon = Player(2, 0, {{32, 1, 1}})->ChooseWeapon();
    ASSERT_TRUE(fashionWeapon);
    EXPECT_EQ(fashionWeapon->name, "Z32b");
    EXPECT_TRUE(fashionWeapon->IsMainPlayer);
    // An unknown weapon item: the wooden sword with its strengthen and star values; none: none.
    PlayerBase* unknown = Player(1, 0);
    unknown->Info().m_weaponConfigID = 777;
    unknown->Info().m_weaponStrong = 8;
    unknown->Info().m_weaponStart = 12;
    const auto sword = unknown->ChooseWeapon();
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->name, "WQ_LV01_MuJian");
    EXPECT_EQ(sword->strongLevel, 8);
    EXPECT_EQ(sword->start, 12);
    EXPECT_FALSE(sword->IsMainPlayer);
    unknown->Info().m_weaponConfigID = 0;
    EXPECT_FALSE(unknown->ChooseWeapon());
    // Helmet fashion, show type 2: the warrior cell whole; no fashion, no suit: none.
    EXPECT_EQ(Player(2, 0, {{33, 3, 2}})->ChooseHelmet(), "Z33a;Z33b");
    EXPECT_EQ(Player(2, 0)->ChooseHelmet(), "");
}

}  // namespace
