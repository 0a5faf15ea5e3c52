#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/states/GameStateMachine.h"
#include "equip/forge/ForgeSentItems.h"
#include "equip/godcast/GodCastMgr.h"
#include "growth/basuit/BaEquipMgr.h"
#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "login/ChoiceRoleData.h"
#include "login/EnterGame.h"
#include "login/EnterGameProcessers.h"
#include "login/LoginServerMgr.h"
#include "login/ServerDataManager.h"
#include "login/UIChoiceRole.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Log.h"
#include "platform/sdk/Analytics.h"
#include "social/FriendManager.h"
#include "tasks/model/Task.h"
#include "tasks/npc/TaskNpc.h"
#include "ui/UITestWorld.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

namespace {

using Zenfold::SDK::ZSDK;
using Zenfold::SDK::ZSDKManager;

template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// A channel bridge that keeps the role reports it was given.
class ReportingSdk : public ZSDK {
public:
    struct Report {
        bool once;
        std::string accountId, roleId, extraData;
        int userMoney;
    };
    void SendRoleInfo(const std::string& accountId, const std::string& roleId, const std::string&,
                      const std::string&, const std::string&, int userMoney, const std::string&,
                      const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&, const std::string&,
                      const std::string& extraData) override {
        reports.push_back({false, accountId, roleId, extraData, userMoney});
    }
    void SendRoleInfoOnce(const std::string& accountId, const std::string& roleId, const std::string&,
                          const std::string&, const std::string&, int userMoney, const std::string&,
                          const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, const std::string&, const std::string&,
                          const std::string& extraData) override {
        reports.push_back({true, accountId, roleId, extraData, userMoney});
    }
    std::vector<Report> reports;
};

class EnterGameTest : public UITest {
protected:
    void SetUp() override {
        CommonHint::ResetShared();
        Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")},
               {"HoldOn", DataFile("UI/HoldOn.xml")},
               {"UIChoiceRole", Layout("UIChoiceRole")}});
    }
    void TearDown() override { CommonHint::ResetShared(); }

    // The refusal hint and its one button.
    void ExpectRefusalHint() {
        EXPECT_EQ(CommonHint::g_type, HintType::Center | HintType::Text);
        EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(760043));
        EXPECT_EQ(CommonHint::g_centerLabel, GameHelpers::Language(70001));
        ASSERT_TRUE(CommonHint::g_centerEvent);
        CommonHint::g_centerEvent();
        world.Step(2);
        UIChoiceRole* choice = ui().GetUI<UIChoiceRole>();
        EXPECT_TRUE(choice && choice->m_isShow) << "the button brings back the role choice";
    }
};

// Rolestate 0 puts the role where the server says (wire y is the world's z, wire z its height)
// and moves to game play; every other state is a refusal with the role choice offered again.
TEST_F(EnterGameTest, EnterReply_ByRoleState) {
    struct Case {
        int rolestate;
        bool enters;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.rolestate);
        CommonHint::ResetShared();
        GameGlobalData::instance().Destroy();
        ProtoNetWorkMessage::gs2c_enter_game_ret reply;
        reply.set_map_data_id(1001);
        reply.set_x(100000);
        reply.set_y(200000);
        reply.set_z(300000);
        reply.set_createtime(1700000000);
        reply.set_rolestate(c.rolestate);
        GameStateMachine::instance().NextState(nullptr);
        Deliver<NetWorkMessage::Processergs2c_enter_game_ret>(reply);

        GameGlobalData& global = GameGlobalData::instance();
        if (c.enters) {
            const Engine::Vector3 pos = global.playerData().m_info.m_pos;
            EXPECT_FLOAT_EQ(pos.x, 1.0f);
            EXPECT_FLOAT_EQ(pos.y, 3.0f);
            EXPECT_FLOAT_EQ(pos.z, 2.0f);
            EXPECT_EQ(global.mapData().m_mapID, 1001);
            EXPECT_TRUE(global.mapData().m_isChangingMap());
            EXPECT_EQ(global.playerData().m_info.m_createTime, 1700000000);
            EXPECT_EQ(global.playerData().RoleCreateTime, 1700000000000);
            auto next = GameStateMachine::instance().GetNextState();
            EXPECT_TRUE(next && next->KindOf(GameStateEnum::Game_Play));
        } else {
            EXPECT_EQ(global.mapData().m_mapID, 0);
            EXPECT_EQ(global.playerData().RoleCreateTime, 0);
            EXPECT_FALSE(GameStateMachine::instance().GetNextState());
            ExpectRefusalHint();
        }
    }
}

// A created role reports "1" once, then "2" and the once-report "2"; a role from the list only the
// two "2" reports. The account is the SDK login's user id; the once-report carries the total gold.
TEST_F(EnterGameTest, AfterOnEnter_RoleReports) {
    struct Case {
        bool created;
        std::vector<std::string> kinds;
    };
    for (const Case& c : {Case{true, {"1", "2", "2"}}, Case{false, {"2", "2"}}}) {
        SCOPED_TRACE(c.created);
        auto sdk = std::make_shared<ReportingSdk>();
        ZSDKManager& front = ZSDKManager::instance();
        front.SetBridge(sdk);
        front.Init();
        sdk->LoginInfo = Zenfold::SDK::SDKLoginInfo{"acc-7", "tok", "", "1", "sess"};
        GameGlobalData& global = GameGlobalData::instance();
        global.set_CreatePlayer(c.created);
        global.playerData().m_gold = 50;
        global.playerData().m_info.m_ID = 9001;
        global.playerData().m_info.m_totalGold = 70;

        EnterGame::AfterOnEnter();
        std::vector<std::string> kinds;
        for (const auto& r : sdk->reports) {
            kinds.push_back(r.extraData);
            EXPECT_EQ(r.accountId, "acc-7");
            EXPECT_EQ(r.roleId, "9001");
            EXPECT_EQ(r.userMoney, r.once ? 70 : 50);
        }
        EXPECT_EQ(kinds, c.kinds);
        ASSERT_FALSE(sdk->reports.empty());
        EXPECT_TRUE(sdk->reports.back().once);
        EXPECT_FALSE(global.CreatePlayer());
        ZSDKManager::instance().Destroy();
        global.Destroy();
    }
}

// Without the channel SDK no report goes, and the created flag waits.
TEST_F(EnterGameTest, AfterOnEnter_WithoutTheSdk_NoReportAndTheFlagStays) {
    GameGlobalData::instance().set_CreatePlayer(true);
    EnterGame::AfterOnEnter();
    EXPECT_TRUE(GameGlobalData::instance().CreatePlayer());
}

// Every step sends its requests in the fixed order; a step that fails (here the ba road's opening
// constant is malformed) is logged and the steps after it still run.
TEST(EnterGameSteps, AfterOnEnter_FirstRequestsInOrder_AFailingStepDoesNotStopTheRest) {
    Engine::TestWorld world;
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    GuildInfo::instance().set_Leagueid(3);
    ConstDefineDef baRoad;
    baRoad.m_id = 171;
    baRoad.m_value_list = "x;1";
    TableWriter writer;
    baRoad.SavePublicData(writer);
    ConstDefineDefManagerInstance::instance().LoadBytes(writer.Take());
    EnterGame::AfterOnEnter();
    std::vector<int> ids;
    for (const auto& frame : sent.Frames())
        ids.push_back(frame.id);
    // On an empty constant table the ba road and the ghosts stay closed and the war souls open.
    // 13040: the boss-home time held, asked once the purchases of the day are read.
    const std::vector<int> want{26031, 32030, 32041, 32261, 32080, 32120, 32020, 32012, 32016,
                                32131, 32151, 32196, 32186, 32191, 27074, 32221, 13040, 27059,
                                17090, 13024, 19023, 32267, 32340, 32371, 32387, 32389, 27051,
                                32171, 32176, 29082, 32228, 32242, 32248, 32236, 32285, 32322};
    EXPECT_EQ(ids, want);
    EXPECT_TRUE(Engine::Log::Contains("AfterOnEnter BaEquipRoadMgr.ReqBaEquipRoadInfo error"));
}

// The per-role reset forgets the per-role managers, drops every frame timer and clears the SDK's
// login flags; the next use makes fresh ones.
TEST_F(EnterGameTest, BeforeOnEnter_ForgetsTheRolesManagers) {
    FriendManager* before = &FriendManager::instance();
    (void)before;
    TaskNpc::g_data = std::make_shared<Task>();
    TimeTaskManager::instance().AddTask([](const std::any&) {}, 5.0f);
    ZSDKManager::instance().set_IsLogin(true);
    ASSERT_TRUE(BaEquipMgr::instance().ReqEquipOn(5001, 77, 3, 1));  // its reply never comes
    ForgeSentItems::instance().Sent(ForgeSentItems::StarsUp, 31);    // nor these
    GodCastMgr::instance().RequestGodCastRevert(2, 32);
    EnterGame::BeforeOnEnter();
    EXPECT_EQ(ForgeSentItems::instance().Waiting(ForgeSentItems::StarsUp), 0u);
    EXPECT_TRUE(GodCastMgr::instance().Pending().empty()) << "the next role's replies meet its own requests";
    EXPECT_TRUE(BaEquipMgr::instance().ReqEquipOn(5001, 77, 3, 1)) << "the 'ba' put-on is free again";
    BaEquipMgr::instance().ClearPending();
    EXPECT_FALSE(FriendManager::HasInstance());
    EXPECT_FALSE(TaskNpc::g_data);
    EXPECT_TRUE(TimeTaskManager::instance().m_willAdd.empty());
    EXPECT_FALSE(ZSDKManager::instance().IsLogin());
}

// Back to role choice: the roles of the reply, no reconnect key, the role-choice state.
TEST_F(EnterGameTest, ReturnSelectRole_ListsTheRolesAndForgetsTheKey) {
    ChoiceRoleData::instance().set_useKey(555);
    ProtoNetWorkMessage::gs2c_return_select_role reply;
    auto* role = reply.add_player_list();
    role->set_player_id(42);
    role->set_name("Ash");
    Deliver<NetWorkMessage::Processergs2c_return_select_role>(reply);
    EXPECT_EQ(ChoiceRoleData::instance().useKey(), -1);
    ASSERT_EQ(ChoiceRoleData::instance().m_data.size(), 1u);
    EXPECT_EQ(ChoiceRoleData::instance().m_data[0].msg().player_id(), 42);
    auto next = GameStateMachine::instance().GetNextState();
    EXPECT_TRUE(next && next->KindOf(GameStateEnum::Choice_Role));
}

}  // namespace
