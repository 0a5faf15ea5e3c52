/*
 * Checks how pushed icon states turn features on and off, and which values a new SettingData
 * holds. The tests build a push message in memory and hand its list to SystemControlManager,
 * directly or through the message handler, then read the switches back through static calls. They
 * count on the switches being at their defaults when a test begins.
 */
#include <memory>

#include <gtest/gtest.h>

#include "app/SystemControlProcessers.h"
#include "core/SettingData.h"
#include "core/SystemControlManager.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "protocol/block_321xx.pb.h"

namespace {

// Records keep the order of the braces, and a repeated id stays as a second record, which the
// later-wins case needs.
ProtoNetWorkMessage::gs2c_icon_state Message(std::initializer_list<std::pair<int, int>> pairs) {
    ProtoNetWorkMessage::gs2c_icon_state msg;
    for (auto [id, state] : pairs) {
        auto* record = msg.add_icon_state_list();
        record->set_id(id);
        record->set_state(state);
    }
    return msg;
}

}  // namespace

TEST(SystemControl, BeforeAnyPush_EverySwitchIsOnButAds) {
    Engine::TestWorld world;
    EXPECT_TRUE(SystemControlManager::IsOpen_ShouChong());
    EXPECT_TRUE(SystemControlManager::IsOpen_PaiHangBang());
    EXPECT_TRUE(SystemControlManager::IsOpen_QuanFuBiPin());
    // The one switch that starts off, so a push that turns it on can be told from the default.
    EXPECT_FALSE(SystemControlManager::IsOpen_Ads());
}

TEST(SystemControl, PushedStates_SetTheirSwitchesInListOrder) {
    Engine::TestWorld world;
    // 1054 off then on again: the later record wins; a state of 2 counts as on.
    const auto msg = Message({{101, 0}, {110, 2}, {1054, 0}, {1055, 0}, {1054, 1}, {2001, 0}});
    // Three ids end at 0 here (101, 1055 and 2001), yet four switches are expected off: one id may
    // drive more than one switch.
    SystemControlManager::OnMsg(msg.icon_state_list());
    EXPECT_FALSE(SystemControlManager::IsOpen_ShouChong());
    EXPECT_TRUE(SystemControlManager::IsOpen_Ads());
    EXPECT_TRUE(SystemControlManager::IsOpen_LeiJiChongZhi());
    EXPECT_TRUE(SystemControlManager::IsOpen_HuodongLeiJiChongZhi());
    EXPECT_FALSE(SystemControlManager::IsOpen_LeiJiXiaoHao());
    EXPECT_FALSE(SystemControlManager::IsOpen_HuodongLeiJXiaoHao());
    EXPECT_FALSE(SystemControlManager::IsOpen_PaiHangBang());
    // Switches the list does not name keep their values.
    EXPECT_TRUE(SystemControlManager::IsOpen_MeiRiChongZhi());
}

TEST(SystemControl, UnknownIds_AreLoggedAndChangeNothing) {
    Engine::TestWorld world;
    const auto msg = Message({{1047, 0}, {1050, 0}, {0, 0}, {102, 0}});
    SystemControlManager::OnMsg(msg.icon_state_list());
    // Four records give three error lines. The remaining one is known and still takes effect, so
    // an unknown id is passed over and does not end the walk through the list.
    EXPECT_EQ(Engine::Log::Count("错误的功能开启控制 ID = ", Engine::LogSeverity::Error), 3u);
    EXPECT_TRUE(Engine::Log::Contains("错误的功能开启控制 ID = 1047"));
    EXPECT_FALSE(SystemControlManager::IsOpen_MeiRiChongZhi());
    EXPECT_TRUE(SystemControlManager::IsOpen_QiRiLiBao());
}

TEST(SystemControl, Handler_HandsThePushToTheManager) {
    Engine::TestWorld world;
    NetWorkMessage::Processergs2c_icon_state handler;
    // The message is put in place already parsed, so this covers process() alone and not the
    // reading of bytes.
    handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_icon_state>(Message({{108, 0}}));
    handler.process();
    EXPECT_FALSE(SystemControlManager::IsOpen_ShaChengZhengBa());
    EXPECT_EQ(NetWorkMessage::Processergs2c_icon_state::ID, 32114);
}

TEST(SystemControl, SettingData_StartsFromTheServerDefaults) {
    // No TestWorld and no push are needed: the values come from default construction.
    const SettingData data;
    EXPECT_EQ(data.DrinkHpId(), 50000000);
    EXPECT_EQ(data.DrinkMpId(), 50010001);
    EXPECT_EQ(data.DrinkSpId(), 50020001);
    EXPECT_EQ(data.QuickKeyOne(), 40000005);
    EXPECT_EQ(data.QuickKeyTwo(), 50030001);
    EXPECT_EQ(data.QuickKeyThree(), 50020003);
    EXPECT_EQ(data.HpLine(), 80);
    EXPECT_EQ(data.MpLine(), 80);
    EXPECT_EQ(data.SpLine(), 60);
}
