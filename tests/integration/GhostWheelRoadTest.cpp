/*
 * Takes a ghost through the client's own manager against a running local server, with the test
 * stepping the client's frames itself. A request only starts an exchange, so each one is followed
 * by frames run until the manager's data or an event shows the answer. Set-up has to enter the
 * world and see a heartbeat answered before the feature is used. Score and bag counts carry over
 * between steps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "ScriptedClient.h"
#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/SoulsArtifacts.h"
#include "growth/ghost/MoHunMgr.h"
#include "helpers/GameHelpers.h"
#include "login/ChoiceRoleData.h"
#include "login/ServerDataManager.h"
#include "net/MapServer.h"
#include "net/NetworkCheck.h"
#include "protocol/block_25xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

namespace {

// The client's ghost manager against the local server: a ghost put on and taken off, then a wheel
// draw through both stages, the pointer's turn played out in game time before the second stage,
// and the prize in the ghost bag afterwards.
class GhostWheelRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        LoadPacked(GhostEquipmentDefManagerInstance::instance());
        LoadPacked(GhostDemonsDefManagerInstance::instance());
        LoadPacked(GhostStrengthenDefManagerInstance::instance());
        LoadPacked(ConstDefineDefManagerInstance::instance());
        LoadPacked(ItemDefManagerInstance::instance());
        EnterWorld(server, "ghosts", "Gui");
        // A fatal assertion inside EnterWorld returns only from EnterWorld, so set-up has to look
        // for one itself and stop.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(server.WaitFor("recv game 25007", 3000).empty());
        // The feature opens by server day: the heartbeat brings the server's clock.
        WinMain::StartSendHearttime();
        // Both halves are needed: a current count of zero could hold before the first heartbeat
        // has gone out, so at least one must have been sent as well.
        ASSERT_TRUE(FrameUntil([] {
            return NetworkCheck::instance()->m_sendHeartbeatCount >= 1 &&
                   NetworkCheck::instance()->m_currentCount == 0;
        }));
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    // The message handler writes to this fixture's vector, so it is taken off before the fixture
    // goes.
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        MoHunMgr::instance().Destroy();
        NetTest::TearDown();
    }
    // The packed table the local server reads too.
    static int BagCount(int ghost) {
        // A ghost missing from the bag comes back as null and counts as zero, so callers can
        // compare counts without a check.
        const auto* stack = MoHunMgr::instance().EquipedIsInBag(ghost);
        return stack ? stack->num() : 0;
    }

    DevServerProcess server;
    std::vector<std::string> messages;
};

TEST_F(GhostWheelRoadTest, PutOnTakeOffThenDrawThroughBothStages) {
    MoHunMgr& mgr = MoHunMgr::instance();
    ASSERT_TRUE(mgr.isOpen(false)) << GameHelpers::GetServerOpenDays();
    mgr.ReqAll();
    const bool answered = FrameUntil([&] { return mgr.m_MoHunInfo && mgr.m_moyuInfo && mgr.m_MoYuGiftInfo; });
    if (!answered)
        for (const auto& line : server.Lines())
            ADD_FAILURE() << line;
    ASSERT_TRUE(answered);
    ASSERT_GT(mgr.m_MoHunInfo->bag_size(), 0);
    const int ghost = mgr.m_MoHunInfo->bag(0).ghost_id();
    const GhostEquipmentDef* row = GhostEquipmentDefManagerInstance::instance().GetDataByID(ghost);
    ASSERT_TRUE(row);

    // The counts below hold for a ghost the bag starts with exactly once: putting it on leaves 0,
    // taking it off brings back 1.
    mgr.ReqEquipOn(ghost);
    ASSERT_TRUE(FrameUntil([&] { return mgr.CheckisEquip(row->m_place) != nullptr; }));
    EXPECT_EQ(BagCount(ghost), 0);
    mgr.ReqEquipDown(ghost);
    ASSERT_TRUE(FrameUntil([&] { return mgr.CheckisEquip(row->m_place) == nullptr; }));
    EXPECT_EQ(BagCount(ghost), 1);

    const GhostDemonsDef* level =
        GhostDemonsDefManagerInstance::instance().GetDataByID(mgr.m_moyuInfo->copy_level());
    ASSERT_TRUE(level);
    const int score = mgr.m_moyuInfo->score();
    // Zero stands for no answer yet; sectors count from one, so sector 1 reads prizes[0] below.
    int sector = 0;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::MoPanPanelFirstDrawBack, this, nullptr,
                                            [&](std::int32_t s) { sector = s; });
    bool confirmed = false;
    UIEM::instance().AddEvent(UIEventEnum::MopanPanelSecondDrawBack, this, nullptr,
                              [&] { confirmed = true; });
    mgr.ReqMoPanFirstDraw(level->m_consumeIntegral);
    ASSERT_TRUE(FrameUntil([&] { return sector != 0; }));
    EXPECT_EQ(mgr.m_moyuInfo->score(), score - level->m_consumeIntegral);
    // The prize of that sector, as the wheel shows it.
    std::vector<std::vector<std::int32_t>> prizes;
    for (const auto& e : TableHelper::GetListIntArray(level->m_reward))
        prizes.push_back(e);
    ASSERT_LE(sector, static_cast<int>(prizes.size()));
    const int prize = prizes[static_cast<std::size_t>(sector - 1)][0];
    const int before = BagCount(prize);
    Frames(8.0f);
    mgr.ReqMoPanSecondDraw();
    ASSERT_TRUE(FrameUntil([&] { return confirmed && BagCount(prize) > before; }));
    // Both handlers write to locals of this test, so they come off while those locals still exist.
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::MoPanPanelFirstDrawBack, this, nullptr);
    UIEM::instance().RemoveEvent<>(UIEventEnum::MopanPanelSecondDrawBack, this, nullptr);
    // A prize entry holds the ghost's id and then its count: with 0 owned before and an entry of
    // {id, 2}, exactly 2 are expected.
    EXPECT_EQ(BagCount(prize), before + prizes[static_cast<std::size_t>(sector - 1)][1]);
    // The prize is told once the delay is over.
    messages.clear();
    // With the list just emptied, the one message counted here must arrive during these frames;
    // any told earlier has been dropped.
    Frames(8.5f);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(mgr.isStartDraw);

    // The point shop: the first ghost with a price, paid from what the draw left.
    const GhostEquipmentDef* good = nullptr;
    for (const auto& [key, r] : GhostEquipmentDefManagerInstance::instance().data())
        if (!good && r.m_exchangePoints > 0)
            good = &r;
    ASSERT_TRUE(good);
    const int left = mgr.m_moyuInfo->score();
    ASSERT_GE(left, good->m_exchangePoints);
    const int owned = BagCount(good->m_id);
    mgr.ReqMoPanShopDuiHuan(good->m_id, good->m_exchangePoints);
    // The wait watches the bag, and the score is compared once the ghost is there: 300 left and a
    // price of 100 must read 200.
    ASSERT_TRUE(FrameUntil([&] { return BagCount(good->m_id) > owned; }));
    EXPECT_EQ(mgr.m_moyuInfo->score(), left - good->m_exchangePoints);
}

}  // namespace
