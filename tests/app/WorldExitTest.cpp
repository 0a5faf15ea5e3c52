/*
 * Checks what is left of the game world after a lost connection, when the server refuses or
 * accepts the reconnect. The fixture keeps NetTest's recording hooks for the screen but lets
 * WorldExit supply the two world steps. EnterWorld fills the world by delivering server messages
 * and setting per-role values; a test then reports a network error, delivers the reconnect answer
 * and looks at units, pets, timers and pending requests. Refusal clears the role's state, while
 * acceptance drops the other units and lost requests but keeps the player and pets.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/WorldExit.h"
#include "app/net/NetTestSupport.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "core/GameGlobalData.h"
#include "equip/forge/ForgeSentItems.h"
#include "equip/godcast/GodCastMgr.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/samsara/SamsaraMgr.h"
#include "guild/GuildInfo.h"
#include "net/ConnectionProcessers.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/units/CharacterManager.h"
#include "world/units/PetManager.h"
#include "world/units/UnitProcessers.h"

namespace {

using namespace NetWorkMessage;

// Takes a message the way the wire would: written to bytes, read back by a handler from H's
// builder, processed and released. M must be the message type that H reads.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// The connection layer's real world steps, after a world with units, a pet and per-role state.
class WorldExitTest : public NetTest {
protected:
    void SetUp() override {
        // Must come first, because it fills the bridge with the recording hooks that are partly
        // emptied below.
        NetTest::SetUp();
        auto& b = NetworkHelper::bridge();
        // The recorders for these two steps are taken out before Install, so `ui.leaveWorlds` and
        // `ui.reconnected` do not count in these tests.
        b.leaveWorld = nullptr;
        b.reconnected = nullptr;
        WorldExit::Install();
        TableWriter w;
        MonsterPropertyDef row;
        // The monster delivered by EnterWorld refers to this row by its id, 100.
        row.m_id = 100;
        row.m_monster_type = 1;
        row.SavePublicData(w);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
    }

    void EnterWorld() {
        Engine::SceneObject* own = Engine::SceneObject::Create("own");
        MainCharacter* character = own->AddComponent<MainCharacter>();
        character->m_control = own->AddComponent<MainCharacterController>();
        // Ids in this world: 1 is the own character, 2 another player, 3 a monster and 4 a pet.
        character->m_control->Info().m_ID = 1;
        ProtoNetWorkMessage::gs2c_look_info_player player;
        player.set_id(2);
        Deliver<Processergs2c_look_info_player>(player);
        ProtoNetWorkMessage::gs2c_look_info_monster monster;
        monster.set_id(3);
        monster.set_monster_data_id(100);
        Deliver<Processergs2c_look_info_monster>(monster);
        ProtoNetWorkMessage::gs2c_pet_info info;
        info.set_id(4);
        // The pet's own record arrives before its unit, both under id 4. The record is what
        // PetManager keeps across an accepted reconnect, while the unit goes.
        Deliver<Processergs2c_pet_info>(info);
        ProtoNetWorkMessage::gs2c_look_info_pet pet;
        pet.set_id(4);
        Deliver<Processergs2c_look_info_pet>(pet);
        // These values differ from their cleared state, so a reset can be seen.
        GuildInfo::instance().m_copyInfo[1] = 1;
        GameGlobalData::instance().playerData().m_bloodJade = 5;
        AutoRealize::instance().m_bAutoMove = true;
        // 100 seconds is far longer than a test steps, so the timer can only vanish by being
        // removed, not by running out.
        worldTimer = TimeTaskManager::instance().AddTask([](const std::any&) {}, 100.0f);
    }
    bool TimerAlive() const {
        // A new task may still wait in the list of additions until the next update, so both lists
        // are searched.
        const auto& m = TimeTaskManager::instance();
        return std::find(m.m_taskList.begin(), m.m_taskList.end(), worldTimer) != m.m_taskList.end() ||
               std::find(m.m_willAdd.begin(), m.m_willAdd.end(), worldTimer) != m.m_willAdd.end();
    }
    static bool AnyUnit() {
        CharacterManager& cm = CharacterManager::instance();
        // The own character does not count here: after an accepted reconnect this is false while
        // MainCharacter still exists.
        return cm.GetCharacter(2) || cm.GetCharacter(3) || cm.GetCharacter(4) || !cm.m_players.empty();
    }

    TimeTaskManager::TaskPtr worldTimer;
};

TEST_F(WorldExitTest, RefusedReconnect_LeavesNoUnitControllerOrTimer_ResetsTheRole) {
    EnterWorld();
    ASSERT_TRUE(AnyUnit());
    // The fixture starts in the login state, 4; the loss has to happen in another state for there
    // to be a world to leave.
    ui.gameState = 0;
    NetworkHelper::NetworkException(std::string("网络错误"));
    ProtoNetWorkMessage::gs2c_reconnect refused;
    // 0 accepts the reconnect, as the next test shows; 3 is a refusal.
    refused.set_ret_code(3);
    Deliver<Processergs2c_reconnect>(refused);
    Frame();
    EXPECT_FALSE(AnyUnit());
    EXPECT_EQ(MainCharacter::instance(), nullptr);
    EXPECT_FALSE(TimerAlive());
    EXPECT_EQ(PetManager::instance().GetPetInfo(4), nullptr);
    EXPECT_TRUE(GuildInfo::instance().m_copyInfo.empty());
    EXPECT_EQ(GameGlobalData::instance().playerData().m_bloodJade, 0);
    EXPECT_FALSE(AutoRealize::instance().AutoMoveState());
}

TEST_F(WorldExitTest, AcceptedReconnect_RemovesUnitsKeepsPets_EnteringAgainMakesNoDuplicates) {
    EnterWorld();
    NetworkHelper::NetworkException(std::string("网络错误"));
    ProtoNetWorkMessage::gs2c_reconnect ok;
    ok.set_ret_code(0);
    Deliver<Processergs2c_reconnect>(ok);
    // Checked without stepping a frame: the units are already gone when the answer has been
    // processed.
    EXPECT_FALSE(AnyUnit());
    EXPECT_NE(PetManager::instance().GetPetInfo(4), nullptr);
    EXPECT_NE(MainCharacter::instance(), nullptr);  // the player stays in the world

    ProtoNetWorkMessage::gs2c_look_info_player player;
    player.set_id(2);
    Deliver<Processergs2c_look_info_player>(player);
    // The same player twice on purpose; the second message must not add a second unit.
    Deliver<Processergs2c_look_info_player>(player);
    ProtoNetWorkMessage::gs2c_look_info_pet pet;
    pet.set_id(4);
    Deliver<Processergs2c_look_info_pet>(pet);
    // Player 2 and pet 4 have one entry each; the monster was not delivered again.
    EXPECT_EQ(CharacterManager::instance().m_players.size(), 2u);
    EXPECT_EQ(PetManager::instance().m_dic.size(), 1u);
}

// A forge, god-cast, 'ba' or samsara reply lost with the old connection never comes: the next reply answers
// the next request, not the lost one.
TEST_F(WorldExitTest, AcceptedReconnect_ForgetsTheForgeRequestsWhoseRepliesWereLost) {
    EnterWorld();
    // 11 and 12 stand for requests sent before the loss, whose answers will not arrive.
    ForgeSentItems::instance().Sent(ForgeSentItems::Intensify, 11);
    ForgeSentItems::instance().Sent(ForgeSentItems::Revert, 12);
    GodCastMgr::instance().RequestGodCast(1, 13);
    BaEquipMgr::instance().m_pending = true;
    SamsaraMgr::instance().ReqEquipDown(1, 2, 3);
    // Makes sure the request really was pending, or the check after the reconnect would prove
    // nothing.
    ASSERT_TRUE(SamsaraMgr::instance().EquipPending());
    NetworkHelper::NetworkException(std::string("网络错误"));
    ProtoNetWorkMessage::gs2c_reconnect ok;
    ok.set_ret_code(0);
    Deliver<Processergs2c_reconnect>(ok);
    for (auto kind : {ForgeSentItems::Intensify, ForgeSentItems::StarsUp, ForgeSentItems::Revert})
        EXPECT_EQ(ForgeSentItems::instance().Waiting(kind), 0u) << kind;
    EXPECT_TRUE(GodCastMgr::instance().Pending().empty());
    EXPECT_FALSE(BaEquipMgr::instance().m_pending) << "a 'ba' put-on waits for a reply that never comes";
    EXPECT_FALSE(SamsaraMgr::instance().EquipPending()) << "as does a samsara one";
    ForgeSentItems::instance().Sent(ForgeSentItems::Intensify, 21);
    // Had 11 stayed in the queue, this answer would have been matched with it instead of 21.
    EXPECT_EQ(ForgeSentItems::instance().Answered(ForgeSentItems::Intensify), 21);
}

}  // namespace
