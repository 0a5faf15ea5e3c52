/*
 * Checks what a flight to an elite monster does to a player who is already walking. An accepted
 * flight sends the shoes request, stops the walk and puts a temporary glow on the player; a
 * refused one leaves all of that untouched. The fixture gets the unit into its move state first
 * and then clears the captured frames, so that what the tests see comes from the flight.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../ui/hud/HudTestSupport.h"
#include "BossTestSupport.h"
#include "boss/UIBTMonster.h"
#include "config/tables/MapsWorld.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "protocol/block_12xxx.pb.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/MapData.h"

namespace {

constexpr int kShoes = 12039;

// The elite monster tab's flight with the player's own unit walking in a field map.
class EliteMonsterFlightTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        MapDef field;
        field.m_id = 1002;
        field.m_type = 1;
        LoadRows(MapDefManagerInstance::instance(), std::vector<MapDef>{field});
        player = MakePlayer(50);
        Frames(2);
        player->MoveTo({1, 0, 0});
        Frames(2);
        // Fatal on purpose: if the unit were not moving here, finding it idle after the flight
        // would prove nothing.
        ASSERT_TRUE(player->m_fsmMachine.GetState()->KindOf(CharacterStateType::MOVE_STATE));
        info.monsterid = 7001;
        info.mapid = 1002;
        info.monsterpos = {3, 1, 4};
        // The walk's own reports are not the flight's.
        sent->Clear();
    }
    // Looks only at the player's direct children and matches the start of the name, so a copy
    // whose name has a suffix still counts.
    std::vector<Engine::Transform*> Glows() const {
        std::vector<Engine::Transform*> glows;
        for (int k = 0; k < player->transform()->childCount(); ++k)
            if (player->transform()->GetChild(k)->name().starts_with("flyshoeseffect"))
                glows.push_back(player->transform()->GetChild(k));
        return glows;
    }
    // Makes the glow effect loadable under the name the game asks for; the accepted flight expects
    // to find it on the player.
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"flyshoeseffect", "Effect/flyshoeseffect"}};
    }
    MainCharacterController* player = nullptr;
    UIBTMonster::ShowEliteMonsterInfo info;
};

TEST_F(EliteMonsterFlightTest, Sent_PlayerStandsWithTheShoesGlowOnHim) {
    UISpecialRingDataMgr::instance().HaveTransmit = true;
    UIBTMonster::GoTo(info);
    const auto shoes = sent->Only<ProtoNetWorkMessage::c2gs_pre_transfer_shoes>(kShoes);
    EXPECT_EQ(shoes.use_type(), 2);
    EXPECT_EQ(shoes.use_id(), 7001);
    // The position {3, 1, 4} is scaled by 100000, and its last two parts trade places: the third,
    // 4, is sent as y and the second, 1, as z.
    EXPECT_EQ(shoes.x(), 300000);
    EXPECT_EQ(shoes.y(), 400000);
    EXPECT_EQ(shoes.z(), 100000);
    Frames(1);
    EXPECT_TRUE(player->m_fsmMachine.GetState()->KindOf(CharacterStateType::IDLE_STATE));
    const std::vector<Engine::Transform*> glows = Glows();
    ASSERT_EQ(glows.size(), 1u);
    // A zero local position means the glow sits at the player's own origin and moves along with
    // him.
    EXPECT_EQ(glows[0]->localPosition(), Engine::Vector3::Zero());
    // It leaves once played out.
    Frames(90);
    EXPECT_TRUE(Glows().empty());
}

TEST_F(EliteMonsterFlightTest, Refused_NothingSent_WalkGoesOnWithoutGlow) {
    UISpecialRingDataMgr::instance().HaveTransmit = false;
    UIBTMonster::GoTo(info);
    EXPECT_TRUE(sent->Frames().empty());
    EXPECT_FALSE(GameGlobalData::instance().mapData().m_isChangingMap());
    // The same single frame as in the accepted case, so a stop or a glow caused by the refused
    // flight would have had time to show.
    Frames(1);
    EXPECT_TRUE(player->m_fsmMachine.GetState()->KindOf(CharacterStateType::MOVE_STATE));
    EXPECT_TRUE(Glows().empty());
}

}  // namespace
