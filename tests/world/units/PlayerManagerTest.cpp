/*
 * Checks which other players are drawn, who may be attacked, how names are coloured, and how mine
 * lists and pets are handled. Players and pets enter through their managers' Create calls, while
 * the own player, PK mode, team and map type sit in shared state that a test sets before it asks
 * its question. Order matters for visibility: an arrival decides about one player under one limit,
 * while a rebuild decides about the whole set again and may admit more.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/GameGlobalData.h"
#include "helpers/GameEnums.h"
#include "helpers/GameHelpers.h"
#include "platform/Transform.h"
#include "protocol/block_13xxx.pb.h"
#include "social/TeamManager.h"
#include "social/TeamTestSupport.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/SceneHelper.h"
#include "world/units/PetManager.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitTestSupport.h"

namespace {

class PlayerManagerTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        // The name colour test relies on these two ranges: a PK value of 150 falls in the first,
        // 250 in the second, and 50 in neither.
        GameHelpers::instance().mPkValueInterval = {{100, 199}, {200, 999}};
        GameHelpers::playerInfo().m_ID = 1;
        // An ordinary map, so that peace mode forbids hits unless a test switches to the fighting
        // land.
        SceneHelper::s_currentMapType = Map_Type::World_Map;
    }
    // The map type is static and outlives the fixture, so without this a test that changed it
    // would leak it into later ones.
    void TearDown() override {
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        UnitTest::TearDown();
    }

    // The position is set after Create returns, so nothing Create decides, such as whether the
    // model is shown, can depend on it.
    PlayerBase* Arrive(std::int64_t id, Engine::Vector3 pos = {}) {
        PlayerBase* p = PlayerManager::instance().Create(id, PlayerLook(id));
        p->transform()->set_position(pos);
        return p;
    }
    // Counts the flag on the players themselves and not the manager's own record; the two can
    // differ, as the rebuild test with a limit of 2 shows.
    static int ShownCount() {
        int n = 0;
        for (const auto& [id, ref] : PlayerManager::instance().m_dic)
            n += ref.Get()->m_bShowMesh ? 1 : 0;
        return n;
    }
};

TEST_F(PlayerManagerTest, ShowLimits_ArrivalAndRebuild) {
    GameGlobalData& global = GameGlobalData::instance();
    global.set_ShowPlayerType(SettingTogType::Mid);
    // Twelve arrivals, 10 to 21, against a limit of ten: the first ten are shown, and 20 and 21
    // stay hidden.
    for (int id = 10; id < 22; ++id)
        Arrive(id);
    EXPECT_EQ(ShownCount(), 10);
    EXPECT_FALSE(PlayerManager::instance().Find(20)->m_bShowMesh);
    EXPECT_FALSE(PlayerManager::instance().Find(21)->m_bShowMesh);
    global.set_ShowPlayerType(SettingTogType::High);  // the scene event rebuilds the set
    EXPECT_EQ(ShownCount(), 12);
    // Assigned directly and not through a setter, so the rebuild has to be asked for on the next
    // line.
    global.m_isShowPlayerMesh = false;
    PlayerManager::instance().ShowPlayerTypeChange();
    EXPECT_EQ(ShownCount(), 0);
    EXPECT_FALSE(PlayerManager::instance().GetIsShow(10));
    EXPECT_TRUE(PlayerManager::instance().GetIsShow(424242));  // never entered
}

TEST_F(PlayerManagerTest, ShowLimits_LowAdmitsOneOnArrivalFourOnRebuild) {
    GameGlobalData::instance().set_ShowPlayerType(SettingTogType::Low);
    for (int id = 10; id < 16; ++id)
        Arrive(id);
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_TRUE(PlayerManager::instance().Find(10)->m_bShowMesh);
    PlayerManager::instance().ShowPlayerTypeChange();
    EXPECT_EQ(ShownCount(), 4);
    // A shown player leaving promotes nobody.
    PlayerManager::instance().Del(10);
    // Player 10 was one of the four shown, so three remain, and the two hidden players stay
    // hidden.
    EXPECT_EQ(ShownCount(), 3);
}

TEST_F(PlayerManagerTest, Rebuild_TeamMembersFirst_MembersBeyondTheLimitLeftAlone) {
    GameGlobalData::instance().set_ShowPlayerType(SettingTogType::High);
    for (int id = 10; id < 16; ++id)
        Arrive(id);
    SetTeamMembers({13, 14, 99, 15});
    PlayerManager& pm = PlayerManager::instance();
    // With a limit of 4, the three members in view come first and 10, the earliest other player,
    // gets the last place. The absent member 99 does not cost 10 that place.
    pm.SwitchPlayerOnChangeShowType(4);
    for (std::int64_t id : {13, 14, 15, 10})
        EXPECT_TRUE(pm.Find(id)->m_bShowMesh) << id;
    EXPECT_FALSE(pm.Find(11)->m_bShowMesh);
    // Member 15 is past a limit of 2: entered hidden, its model untouched.
    pm.SwitchPlayerOnChangeShowType(2);
    EXPECT_FALSE(pm.GetIsShow(15));
    EXPECT_TRUE(pm.Find(15)->m_bShowMesh);
    EXPECT_FALSE(pm.GetIsShow(10));
    EXPECT_TRUE(pm.m_showingDic.Contains(99));  // in the team, not in view, past the limit
}

TEST_F(PlayerManagerTest, OtherPlayersPetsFollowTheirOwner) {
    GameGlobalData::instance().set_ShowPlayerType(SettingTogType::Low);
    // The low setting admits one player on arrival, so 10 is shown and 11, the pet's owner, is
    // hidden. The pet therefore starts hidden, and appears once the rebuild has room for both
    // players.
    Arrive(10);
    Arrive(11);
    ProtoNetWorkMessage::gs2c_look_info_pet pet;
    pet.set_id(50);
    pet.set_master_id(11);
    PetManager::instance().Create(50, pet);
    EXPECT_FALSE(PetManager::instance().Find(50)->m_bShowMesh);
    PlayerManager::instance().ShowPlayerTypeChange();
    EXPECT_TRUE(PetManager::instance().Find(50)->m_bShowMesh);
}

TEST_F(PlayerManagerTest, CanKillAndNearList_ByPkMode) {
    GamePlayerInfo& own = GameHelpers::playerInfo();
    own.m_leagueName = "Oak";
    PlayerBase* mate = Arrive(10, {1, 0, 0});
    mate->Info().m_leagueName = "Oak";
    mate->Info().m_pkValue = 5;
    PlayerBase* stranger = Arrive(11, {2, 0, 0});
    PlayerBase* teammate = Arrive(12, {3, 0, 0});
    SetTeamMembers({12});
    TeamManager::instance().m_teamID = 7;
    struct Case {
        PK_Model mode;
        bool mate, stranger, teammate;  // CanKill
        std::size_t listed;             // GetNearList within range 10
    };
    // Troops mode spares the team-mate but not the guild-mate, so two are listed; faction mode
    // spares the guild-mate but not the team-mate. The three stand 1, 2 and 3 away, well within
    // range 10, so the counts depend on the mode and never on distance.
    const Case cases[] = {
        {PK_Model::Peace_Model, false, false, false, 0},
        {PK_Model::PK_Model_Zero, false, false, false, 0},
        {PK_Model::Troops_Model, true, true, false, 2},
        {PK_Model::Faction_Model, false, true, true, 2},
        {PK_Model::Activity_Model, false, true, true, 2},
        {PK_Model::All_Model, true, true, true, 3},
        // The guild-mate with PK value 5 may be hit, yet the list leaves it out.
        {PK_Model::AttackEvil_Model, true, false, false, 0},
    };
    PlayerManager& pm = PlayerManager::instance();
    for (const Case& c : cases) {
        own.m_pkState = static_cast<int>(c.mode);
        EXPECT_EQ(pm.CanKill(mate), c.mate) << static_cast<int>(c.mode);
        EXPECT_EQ(pm.CanKill(stranger), c.stranger) << static_cast<int>(c.mode);
        EXPECT_EQ(pm.CanKill(teammate), c.teammate) << static_cast<int>(c.mode);
        // A new map for each case, so entries from the previous mode cannot add to the count.
        std::map<MessageCharacterController*, float> list;
        pm.GetNearList(&list, 0, 0, 0, 10);
        EXPECT_EQ(list.size(), c.listed) << static_cast<int>(c.mode);
    }
    // Faction mode without a guild of one's own: everybody.
    own.m_pkState = static_cast<int>(PK_Model::Faction_Model);
    // The same guild-mate was spared in this mode in the table above; emptying the own guild name
    // is what flips the answer.
    own.m_leagueName.clear();
    EXPECT_TRUE(pm.CanKill(mate));
    // A fighting land lets the peaceful hit, while the list still adds nobody.
    own.m_pkState = static_cast<int>(PK_Model::Peace_Model);
    SceneHelper::s_currentMapType = Map_Type::FightLand;
    EXPECT_TRUE(pm.CanKill(stranger));
    std::map<MessageCharacterController*, float> list;
    pm.GetNearList(&list, 0, 0, 0, 10);
    EXPECT_TRUE(list.empty());
    // Set while the fighting land still permits the hit, so invisibility alone turns the answer to
    // false.
    stranger->isInvisible = true;
    EXPECT_FALSE(pm.CanKill(stranger));
}

TEST_F(PlayerManagerTest, NameColours_AndNearest) {
    GamePlayerInfo& own = GameHelpers::playerInfo();
    own.m_leagueName = "Oak";
    SetTeamMembers({12});
    struct Case {
        std::int64_t id;
        const char* guild;
        int pk;
        NameCOLOR colour;
    };
    // Outside the own guild, 150 gives grey and 250 gives red. At 50, which is in neither range,
    // team membership decides between green and white. The own player, id 1, is coloured by guild
    // in the same way.
    const Case cases[] = {
        {10, "Oak", 250, NameCOLOR::BULE},  // guild wins over red
        {11, "", 150, NameCOLOR::GRAY},    {11, "", 250, NameCOLOR::RED},  {12, "", 50, NameCOLOR::GREEN},
        {11, "", 50, NameCOLOR::WHITE},    {1, "Oak", 0, NameCOLOR::BULE}, {1, "", 0, NameCOLOR::WHITE},
    };
    for (const Case& c : cases) {
        GameCharacterInfo info;
        info.m_ID = c.id;
        info.m_leagueName = c.guild;
        info.m_pkValue = c.pk;
        EXPECT_EQ(PlayerManager::instance().GetPlayerNameColor(info), c.colour) << c.id << " " << c.pk;
    }
    // Both stand exactly 3 from the origin, one along x and one along y. If y were ignored, 21
    // would be at distance 0 and would be returned instead.
    Arrive(20, {3, 0, 0});
    Arrive(21, {0, 3, 0});
    EXPECT_EQ(PlayerManager::instance().GetNear(0, 0, 0, 3)->Info().m_ID, 20);  // tie: first; at range: taken
    EXPECT_EQ(PlayerManager::instance().GetNear(0, 0, 0, 2.9f), nullptr);
}

TEST_F(PlayerManagerTest, SpecialMines_AddOnlyNewRemoveListed) {
    Arrive(10);
    ProtoNetWorkMessage::gs2c_mine_change change;
    change.set_player_id(10);
    change.set_op_type(1);
    for (std::int64_t item : {1, 2})
        change.add_mines()->set_item_id(item);
    PlayerManager::instance().ChangeSpecialMine(change);
    change.mutable_mines(0)->set_item_id(3);  // 3 and 2: only 3 is new
    PlayerManager::instance().ChangeSpecialMine(change);
    // Held by reference, so the later size check sees the removal without another lookup.
    auto& list = PlayerManager::instance().Find(10)->Info().m_mineList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].item_id(), 3);
    change.set_op_type(2);
    // The message now carries 9 and 2: 9 is passed over and 2 is removed, which leaves 1 and 3.
    change.mutable_mines(0)->set_item_id(9);  // not held
    PlayerManager::instance().ChangeSpecialMine(change);
    EXPECT_EQ(list.size(), 2u);
    change.set_player_id(77);  // not in view
    // Has no expectation after it; the step passes if the call returns normally.
    PlayerManager::instance().ChangeSpecialMine(change);
}

}  // namespace

namespace {

TEST_F(PlayerManagerTest, PetTargets_ByPkMode_OwnPetsNever) {
    GamePlayerInfo& own = GameHelpers::playerInfo();
    own.m_leagueName = "Oak";
    Arrive(10)->Info().m_leagueName = "Oak";
    Arrive(11);
    SetTeamMembers({11});
    auto pet = [](std::int64_t id, std::int64_t master, int type) {
        ProtoNetWorkMessage::gs2c_look_info_pet m;
        m.set_id(id);
        m.set_master_id(master);
        m.set_pet_type(type);
        return PetManager::instance().Create(id, m);
    };
    pet(50, 10, 1);  // a guild-mate's
    pet(51, 11, 1);  // a team-mate's
    pet(52, 1, 2);   // the player's own
    pet(53, 99, 1);  // an owner not in view
    // Three pets of type 1 exist, yet the answer for type 1 is false: only the player's own pets
    // count here, and the own one is of type 2.
    EXPECT_TRUE(PetManager::instance().HavePet(2));
    EXPECT_FALSE(PetManager::instance().HavePet(1));
    struct Case {
        PK_Model mode;
        std::size_t listed;
    };
    // All mode lists three of the four pets, leaving out the player's own. The stricter modes take
    // more away from those three.
    for (const Case& c :
         {Case{PK_Model::Peace_Model, 0}, Case{PK_Model::AttackEvil_Model, 0},
          Case{PK_Model::Troops_Model, 2}, Case{PK_Model::Faction_Model, 1}, Case{PK_Model::All_Model, 3}}) {
        own.m_pkState = static_cast<int>(c.mode);
        std::map<MessageCharacterController*, float> list;
        PetManager::instance().GetNearList(&list, {}, 10);
        EXPECT_EQ(list.size(), c.listed) << static_cast<int>(c.mode);
    }
    // The PK mode is still the last case's, which listed three pets, so auto-fight alone empties
    // the list.
    AutoRealize::instance().set_AutoFightState(true);
    std::map<MessageCharacterController*, float> list;
    PetManager::instance().GetNearList(&list, {}, 10);
    EXPECT_TRUE(list.empty());
    // The flag lives in a singleton, so it is put back for the tests that follow.
    AutoRealize::instance().set_AutoFightState(false);
}

}  // namespace
