/*
 * Checks when the dragon ball red dot shows, which requests the manager sends, and how it reacts
 * to the server's replies. Replies are serialised and run through the real message handlers, which
 * update the shared manager; the tests then read its state, the posted messages and a count of
 * summon events. The red dot depends on the calendar day, so the fixture fixes both the server
 * clock and the time zone and restores them afterwards.
 */
#include <gtest/gtest.h>

#include "../../items/tips/TipsTestSupport.h"
#include "activity/hub/DailyManager.h"
#include "app/WinMain.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "core/MessageBase.h"
#include "growth/dragon/DragonProcessers.h"
#include "growth/dragon/GodDragonMgr.h"
#include "helpers/DateTime.h"
#include "helpers/TimeUtility.h"

namespace {

class GodDragonMgrTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        // Day borders move with the zone, so it is pinned; otherwise an activation at 23:00 could
        // fall on another day depending on the machine.
        TimeUtility::PinTimeZone(0);
        TableWriter w;
        UnlockDef unlock;
        // The player set to level 30 below just meets this unlock level; the case with level 29
        // falls one short.
        unlock.m_id = 41;
        unlock.m_level = 30;
        unlock.SavePublicData(w);
        UnlockDefManagerInstance::instance().LoadBytes(w.Take());
        // Constant 152 holds the liveness needed for the red dot, so 50 passes and 49 does not.
        Consts({Const(152, 50)});
        Player().m_info.m_level = 30;
        // 2026-03-05 12:00 on the server.
        WinMain::set_ServerTime(std::int64_t{Seconds(2026, 3, 5, 12)} * 1000);
        UIEM::instance().AddEvent(UIEventEnum::ZhaoHuanDragonBack, this, nullptr, [this] { ++summons; });
    }
    void TearDown() override {
        // The handler captures the fixture, so it must be removed before the fixture is destroyed.
        UIEM::instance().RemoveEvent(UIEventEnum::ZhaoHuanDragonBack, this, nullptr);
        TimeUtility::PinTimeZone(std::nullopt);
        WinMain::ResetServerTime();
        TipsTest::TearDown();
    }
    // Record times are whole seconds, whereas the server clock is set in milliseconds, hence the
    // division here and the factor 1000 above.
    static std::int32_t Seconds(int y, int m, int d, int h = 0) {
        return static_cast<std::int32_t>(DateTime::FromParts(y, m, d, h).milliseconds() / 1000);
    }
    // Replaces the manager's current record the way a server reply does, by way of the handler.
    static void Record(int level, int time, int count = 0) {
        ProtoNetWorkMessage::gs2c_dragon_ball_info info;
        info.set_level(level);
        info.set_time(time);
        info.set_count(count);
        Deliver<NetWorkMessage::Processergs2c_dragon_ball_info>(info);
    }
    // Follows a message's full path: encode, let the handler's builder create an instance, parse
    // the bytes, process, release. The instance is released by hand after processing. A failed
    // parse ends this helper but not the calling test, since the assertion returns only from here.
    template <class H, class M>
    static void Deliver(const M& message) {
        const std::string body = message.SerializeAsString();
        MessageBase* h = H::GetBuilder()->Create();
        ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
        h->process();
        h->Release();
    }
    int summons = 0;
};

TEST_F(GodDragonMgrTest, RedDot_ByBallsLivenessDateAndWishes) {
    // Now is 5 March 2026, 12:00. An activation at 23:00 the day before is only 13 hours old but
    // counts as another day, while one at 00:00 today blocks the dot. The cases with the same day
    // number in another month or year make sure that the full date is compared. At level 7 the dot
    // shows despite an activation today, and at level 9 the wish count decides, not liveness.
    struct Case {
        const char* what;
        int level, time, count, liveness, playerLevel;
        bool shown;
    } cases[] = {
        {"all balls wait for the summon", 7, Seconds(2026, 3, 5, 1), 0, 0, 30, true},
        {"activated yesterday, liveness reached", 3, Seconds(2026, 3, 4, 23), 0, 50, 30, true},
        {"liveness one short", 3, Seconds(2026, 3, 4, 23), 0, 49, 30, false},
        {"activated earlier today", 3, Seconds(2026, 3, 5, 0), 0, 50, 30, false},
        {"the same day of an earlier month", 3, Seconds(2026, 2, 5, 12), 0, 50, 30, true},
        {"the same day of the month a year before", 4, Seconds(2025, 3, 5, 12), 0, 50, 30, true},
        {"nothing activated yet", 0, 0, 0, 50, 30, true},
        {"dragon without wishes", 9, 0, 0, 99, 30, false},
        {"dragon with a wish", 9, 0, 1, 0, 30, true},
        {"player below the unlock level", 7, 0, 1, 99, 29, false},
    };
    for (const Case& c : cases) {
        Player().m_info.m_level = c.playerLevel;
        DailyManager::instance().m_livenessNow = c.liveness;
        Record(c.level, c.time, c.count);
        // The returned answer and the flag kept in the manager have to agree, so both are checked
        // for each case.
        EXPECT_EQ(GodDragonMgr::instance().CanShowRed(), c.shown) << c.what;
        EXPECT_EQ(GodDragonMgr::instance().m_isShow, c.shown) << c.what;
    }
}

TEST_F(GodDragonMgrTest, Request_StartsFromAnEmptyRecordAndAsksOnce) {
    EXPECT_FALSE(GodDragonMgr::instance().CanShowRed()) << "no record yet";
    sent.Clear();
    GodDragonMgr::instance().RequestDragonBallInfo();
    EXPECT_EQ(Sent(32267), 1);
    // The request itself creates a blank record at level 0, so code that runs before the reply
    // arrives has something to read.
    ASSERT_TRUE(GodDragonMgr::instance().m_curBallInfo);
    EXPECT_EQ(GodDragonMgr::instance().m_curBallInfo->level(), 0);
    GodDragonMgr::instance().ReqActDragonBall(4);
    GodDragonMgr::instance().ReqPrayBall();
    const auto frames = sent.Frames();
    // The three calls give exactly three frames in call order: info request, activation, wish. The
    // second frame is decoded to check that ball 4 was passed on.
    ASSERT_EQ(frames.size(), 3u);
    ProtoNetWorkMessage::c2gs_dragon_ball_activate activate;
    ASSERT_TRUE(activate.ParseFromString(frames[1].body));
    EXPECT_EQ(activate.index(), 4);
    EXPECT_EQ(frames[2].id, 32271);
}

TEST_F(GodDragonMgrTest, Replies_SummonEffectOnlyAtLevel11_WishAndActivationTexts) {
    Text(1011667, "no luck");
    Text(1011671, "no wishes left");
    ProtoNetWorkMessage::gs2c_dragon_ball_activate activate;
    // Level 12 comes first to show that a successful reply alone raises no event; the same reply
    // with the record at 11 does.
    Record(12, 0);
    Deliver<NetWorkMessage::Processergs2c_dragon_ball_activate>(activate);
    EXPECT_EQ(summons, 0);
    Record(11, 0);
    Deliver<NetWorkMessage::Processergs2c_dragon_ball_activate>(activate);
    EXPECT_EQ(summons, 1);
    messages.clear();
    // The level is still 11, so it is the error code that keeps the event from being raised again;
    // the code is posted as text instead.
    activate.set_ret_code(5);
    Deliver<NetWorkMessage::Processergs2c_dragon_ball_activate>(activate);
    EXPECT_EQ(summons, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "激活龙珠错误码：5");

    // Each row is return code, wishes left and expected text. Code 1 has two meanings, told apart
    // by the count: 0 gives "no wishes left" and 3 gives "no luck". Codes 0 and 2 post nothing.
    const std::tuple<int, int, const char*> wishes[] = {
        {1, 0, "no wishes left"}, {1, 3, "no luck"}, {2, 3, ""}, {0, 3, ""}};
    for (auto [code, count, text] : wishes) {
        // The wish count is taken from the record and not from the reply, so the record has to be
        // set before the reply is delivered.
        Record(12, 0, count);
        messages.clear();
        ProtoNetWorkMessage::gs2c_dragon_ball_wish wish;
        wish.set_ret_code(code);
        Deliver<NetWorkMessage::Processergs2c_dragon_ball_wish>(wish);
        EXPECT_EQ(messages.empty() ? std::string() : messages[0], std::string(text)) << code << "/" << count;
    }
}

}  // namespace
