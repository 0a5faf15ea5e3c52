/*
 * Checks the shared game data: how many players to show at a given setting, which changes raise an
 * event, how an exp message reaches an item in the bag, and what survives a rebuild. Events are
 * counted by a small listener whose method is registered with the event managers. After Destroy
 * the instance has to be fetched again.
 */
#include <gtest/gtest.h>

#include "CoreTestWorld.h"
#include "core/GameGlobalData.h"
#include "items/model/Item.h"
#include "platform/Device.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/ui/ExpBallData.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneEventManager.h"

namespace {

struct Counter {
    int n = 0;
    void Hit() { ++n; }
};

using GameGlobalDataTest = CoreTest;

TEST_F(GameGlobalDataTest, NeedShowNumber_ByLevel_ZeroWithModelsHidden) {
    auto& g = GameGlobalData::instance();
    // Read before a level is set, so 16 is the starting answer, the same as for High.
    EXPECT_EQ(g.NeedShowNumber(), 16);
    struct Case {
        SettingTogType level;
        int shown;
    };
    for (Case c : {Case{SettingTogType::Mid, 10}, Case{SettingTogType::Low, 1}, Case{SettingTogType::Open, 1},
                   Case{SettingTogType::Close, 1}, Case{SettingTogType::High, 16}}) {
        g.set_ShowPlayerType(c.level);
        EXPECT_EQ(g.NeedShowNumber(), c.shown);
        g.m_isShowPlayerMesh = false;
        EXPECT_EQ(g.NeedShowNumber(), 0);
        // Put back so that the next case starts with models shown; otherwise it would get 0
        // instead of its own number.
        g.m_isShowPlayerMesh = true;
    }
}

TEST_F(GameGlobalDataTest, ShowPlayerType_RaisesOnlyOnChange) {
    Counter c;
    SEM::instance().AddEvent(Scene::SceneEventEnum::ShowPlayerTypeChange, &c, &Counter::Hit);
    auto& g = GameGlobalData::instance();
    // High is already the level of fresh data, so this raises nothing; Low then differs and raises
    // one event.
    g.set_ShowPlayerType(SettingTogType::High);
    EXPECT_EQ(c.n, 0);
    g.set_ShowPlayerType(SettingTogType::Low);
    EXPECT_EQ(c.n, 1);
}

TEST_F(GameGlobalDataTest, UpdateExpBall_ItemInBagGetsLuck_NotInBagRaisesNothing) {
    Counter c;
    UIEM::instance().AddEvent(UIEventEnum::UpdateExpBtn, &c, &Counter::Hit);
    ProtoNetWorkMessage::gs2c_add_item_exp msg;
    msg.set_id(77);
    msg.set_exp(120);
    msg.set_limit(500);
    msg.set_current_count(2);
    auto& g = GameGlobalData::instance();
    // The bag has no item with id 77 yet: the limit of 500 is stored, but no current item is set.
    g.UpdateExpBall(msg);
    EXPECT_EQ(c.n, 0);
    EXPECT_EQ(g.ExpBall()->LimitExp(), 500);
    EXPECT_EQ(g.ExpBall()->CurrentItem(), nullptr);

    ProtoNetWorkMessage::item_info record;
    record.set_id(77);
    record.set_item_id(5001);
    record.set_count(1);
    auto ball = std::make_shared<Item>(record);
    ASSERT_TRUE(g.playerData().m_items.AddItem(ball));
    // The same message now finds the item by its id 77, not by its item id 5001, and writes the
    // exp of 120 into m_lucky.
    g.UpdateExpBall(msg);
    EXPECT_EQ(g.ExpBall()->CurrentItem(), ball);
    EXPECT_EQ(ball->m_lucky, 120);
    EXPECT_EQ(c.n, 1);
}

TEST_F(GameGlobalDataTest, Destroy_RebuildsData_PayTypeKept_DeviceTypeLowerTrimmed) {
    static_cast<Engine::TestDevice&>(Engine::Device::Instance()).SetDeviceModel("  Pixel 7 PRO ");
    auto& g = GameGlobalData::instance();
    // Kept for comparing addresses; nothing is read through it after Destroy.
    PlayerData* before = &g.playerData();
    GameGlobalData::s_paytype = 3;
    g.m_loginDays = 9;
    g.Destroy();
    auto& fresh = GameGlobalData::instance();
    EXPECT_NE(&fresh.playerData(), before);
    EXPECT_EQ(fresh.m_loginDays, 0);
    EXPECT_EQ(GameGlobalData::s_paytype, 3);
    EXPECT_EQ(GameGlobalData::s_deviceType, "pixel 7 pro");
    EXPECT_TRUE(Engine::Log::Contains("MsgLog log :   设备类型是:pixel 7 pro"));
}

}  // namespace
