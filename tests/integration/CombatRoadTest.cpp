/*
 * Fights one monster with the client running inside the test process against a local server, and
 * checks both ends. The fixture starts the server with a frame log, makes a role and loads the
 * tables; the test then enters the field, spawns the monster and raises slot events while frames
 * run. What the server received and sent is read from its log, which the waits poll again and
 * again, while units and buffs are read from the client's own singletons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "app/WinMain.h"
#include "app/net/NetTestSupport.h"
#include "config/DefaultSkillDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "login/ChoiceRoleData.h"
#include "net/MapServer.h"
#include "platform/Log.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/player/MainCharacter.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/SceneHelper.h"
#include "world/units/CharacterManager.h"

namespace {

// The role first arrives in the town and flies from there to the field. The scene list in SetUp
// repeats both ids as text, so they must change together.
constexpr int kTown = 1001;
constexpr int kField = 1002;

// A file that can't be opened gives an empty string here, not an error.
std::string Packed(const std::string& table) {
    std::ifstream in(std::string(ORRIN_BINARY_DIR) + "/resources/ConfigFiles/" + table, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The client in this process fights on the local server: a role flies to the field, a chicken is
// spawned beside it, and the skill bar's slot events (what a tap on a slot raises) cast until the
// chicken dies; the server's frame log is read back.
class CombatRoadTest : public NetTest {
protected:
    // Members are built in declaration order, so the log path exists before the server is given
    // it. The process id keeps test processes that run at the same time from sharing a log.
    CombatRoadTest()
        : log(std::filesystem::temp_directory_path() / ("combat-" + std::to_string(::getpid()) + ".jsonl")),
          server({"--log", log.string()}) {}
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        login = DevServer::ScriptedClient::LoginRoad(server.loginPort(), "fighter", "secret");
        ASSERT_EQ(login.retCode, 0);
        roleId = DevServer::ScriptedClient::FirstRole(server.gamePort(), login, "Boxer", 1, 1);
        ASSERT_NE(roleId, 0);
        // The two maps get bare definitions written on the spot, while the skill, monster and buff
        // tables below come from the built resources.
        TableWriter w;
        for (int id : {kTown, kField}) {
            MapDef def;
            def.m_id = id;
            def.m_type = 1;
            def.SavePublicData(w);
        }
        MapDefManagerInstance::instance().LoadBytes(w.Take());
        SkillDefManagerInstance::instance().LoadBytes(Packed("SkillDef"));
        DefaultSkillDefManagerInstance::instance().LoadBytes(Packed("DefaultSkillDef"));
        MonsterPropertyDefManagerInstance::instance().LoadBytes(Packed("MonsterPropertyDef"));
        BuffDefManagerInstance::instance().LoadBytes(Packed("BuffDef"));
        SceneGroupInstance::instance().Load(
            "<scenes><scene mapID=\"1001\" sceneName=\"Map_Town\"/><scene mapID=\"1002\" "
            "sceneName=\"Map_Field\"/></scenes>");
        for (const char* scene : {"Map_Town", "Map_Field"})
            world.WriteResource(
                std::string("Scenes/") + scene + ".xml",
                "<Scene><Object name=\"Main Camera\"><Camera main=\"true\"/></Object></Scene>");
    }
    void TearDown() override {
        NetTest::TearDown();
        if (!HasFailure())
            std::filesystem::remove(log);
    }

    // The logged arrival alone is not enough; preloading must be over too. The log count is not
    // measured from a starting point, so this suits the first arrival on a map, not a return to
    // it.
    bool Arrived(int mapId) {
        return Engine::Log::Count("arrived on map " + std::to_string(mapId)) >= 1 &&
               !SceneHelper::IsPreLoadingMap();
    }
    // Signs in with the account and sign from SetUp, waits for the town, then sends the flight
    // request itself. Each wait runs client frames, without which the replies would not move the
    // role on.
    void EnterField() {
        NetworkHelper::GameServiceConnection("127.0.0.1", server.gamePort());
        ASSERT_TRUE(FrameUntil([] { return MapServer::instance().IsConnected(); }));
        ProtoNetWorkMessage::c2gs_login gameLogin;
        gameLogin.set_account_id(login.userId);
        gameLogin.set_sign(login.sign);
        MapServer::instance().Send(&gameLogin, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
        ChoiceRoleData::instance().LoginPlayer(roleId);
        ASSERT_TRUE(FrameUntil([this] { return Arrived(kTown); }, 600));
        AutoRealize::instance().m_useType = eShoesUseType::None;
        GameGlobalData::instance().mapData().set_m_isChangingMap(true);
        ProtoNetWorkMessage::c2gs_pre_transfer_shoes fly;
        fly.set_map_data_id(kField);
        fly.set_x(800000);
        fly.set_y(800000);
        fly.set_use_type(static_cast<int>(eShoesUseType::WorldMap));
        MapServer::instance().Send(&fly, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
        ASSERT_TRUE(FrameUntil([this] { return Arrived(kField); }, 600));
    }
    // The frame log's lines of one direction and id.
    std::vector<nlohmann::json> Logged(const std::string& dir, int id) const {
        // Reads the whole file anew on each call, so a poll sees frames added since the last one.
        // A line that doesn't parse, such as one still being written, is skipped and can be picked
        // up by a later call. Directions are the server's: recv is what the client sent.
        std::vector<nlohmann::json> out;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("dir", "") == dir && j.value("id", 0) == id)
                out.push_back(j);
        }
        return out;
    }
    bool LoggedEffect(int type) const {
        for (const auto& j : Logged("send", 12020))
            for (const auto& entry : j["fields"].value("effectlist", nlohmann::json::array()))
                for (const auto& e : entry.value("effects", nlohmann::json::array()))
                    if (e.value("effect_type", 0) == type)
                        return true;
        return false;
    }
    // Values keep the log's order, so back() is the latest. Each must be a bare number: 25 parses,
    // while a JSON string would keep its quotes in the dump and make stoll throw.
    std::vector<std::int64_t> Singles(int type) const {
        std::vector<std::int64_t> out;
        for (const auto& j : Logged("send", 12010))
            if (j["fields"].value("type", 0) == type)
                out.push_back(std::stoll(j["fields"]["value"].dump()));
        return out;
    }

    std::filesystem::path log;
    DevServerProcess server;
    DevServer::ScriptedClient::Choice login;
    std::int64_t roleId = 0;
};

TEST_F(CombatRoadTest, SlotZeroCastsAtTheMonster_UntilItDiesAndDrops_ItStrikesBack_TheBuffComesAndGoes) {
    EnterField();
    MainCharacterController* own = MainCharacter::instance()->m_control.Get();
    ASSERT_NE(own, nullptr);
    const Engine::Vector3 at = own->transform()->position();
    server.Command("spawn 20001 " + std::to_string(at.x + 1.5) + " " + std::to_string(at.z) + " 1002");
    const std::string spawned = server.WaitFor("ok spawn ", 3000);
    ASSERT_FALSE(spawned.empty());
    // The prefix is nine characters long, so "ok spawn 57" yields 57.
    const std::int64_t monster = std::stoll(spawned.substr(9));
    // The reply speaks for the server only; the client must also have the unit before the fight
    // starts.
    ASSERT_TRUE(
        FrameUntil([monster] { return CharacterManager::instance().GetCharacter(monster) != nullptr; }, 300));
    ASSERT_EQ(MainCharacterSkills::instance().slot()[0], 10011);

    // Taps on slot 0 until the kill (a tap during the cooldown does nothing).
    // No model plays here: its hit animation's end is told to the unit as the model would.
    const auto endHit = [own] {
        if (own->m_fsmMachine.IsState(CharacterStateType::HIT_STATE))
            own->OnEvent("HitOver");
    };
    // Each round ends a hit state first, then taps, then looks for the kill's effect in the log.
    ASSERT_TRUE(FrameUntil(
        [&] {
            endHit();
            UIEM::instance().OnEvent(UIEventEnum::SkillButton, std::int32_t{0});
            return LoggedEffect(5);
        },
        3000));
    const auto casts = Logged("recv", 12017);
    ASSERT_FALSE(casts.empty());
    // Only the first cast is compared. With its frame logged at ms 10000, the cast time must lie
    // between 9550 and 9850.
    const auto& first = casts.front();
    EXPECT_EQ(first["fields"].value("skill_id", 0), 10011);
    EXPECT_EQ(std::stoll(first["fields"]["targetid"].dump()), monster);
    // Cast at the server time less 300 ms, within a frame or two of what the server reads.
    EXPECT_NEAR(static_cast<double>(std::stoll(first["fields"]["time"].dump())),
                static_cast<double>(first.value("ms", std::int64_t{0}) - 300), 150.0);
    EXPECT_FALSE(Logged("send", 12018).empty());
    EXPECT_FALSE(Singles(5).empty());  // the experience of the kill
    EXPECT_GT(Singles(5).back(), 0);
    // These frames may follow the kill by some time, so they are polled for, not read once.
    ASSERT_TRUE(
        FrameUntil([&] { return !Logged("send", 14012).empty() && !Logged("send", 14009).empty(); }, 1500));
    EXPECT_FALSE(Singles(6).empty());  // the chicken's blows before it died

    // The buff skill of slot 3: attached, then removed at its end.
    ASSERT_EQ(MainCharacterSkills::instance().slot()[3], 10051);
    // The log shows that the server sent the buff; the wait after it gives the client frames to
    // apply it. The removal is checked in the same two steps.
    ASSERT_TRUE(FrameUntil(
        [&] {
            endHit();
            UIEM::instance().OnEvent(UIEventEnum::SkillButton, std::int32_t{3});
            return !Logged("send", 12013).empty();
        },
        600));
    ASSERT_TRUE(FrameUntil([&] { return MainCharacterBuffs::instance().HaveBuff(1001); }, 300));
    ASSERT_TRUE(FrameUntil([&] { return !Logged("send", 12014).empty(); }, 6000));
    ASSERT_TRUE(FrameUntil([&] { return !MainCharacterBuffs::instance().HaveBuff(1001); }, 300));
}

}  // namespace
