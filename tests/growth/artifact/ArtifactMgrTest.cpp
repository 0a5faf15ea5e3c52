/*
 * Tests the artifact manager: when the feature opens, how server messages change its bag, worn
 * list and fragment count, and when its checks report something to do. Messages go through the
 * real handlers into the one manager instance, whose fields the tests then read. Opening depends
 * on a pinned clock, the server's opening time and constant 92. OnDestory clears the open flag,
 * the worn list and the bag, so tests call it between cases and set IsOpen again where a check
 * needs it.
 */
#include "../warsoul/SoulsTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "growth/artifact/ArtifactMgr.h"
#include "growth/artifact/ArtifactProcessers.h"
#include "protocol/block_321xx.pb.h"

namespace {

using namespace ProtoNetWorkMessage;

constexpr std::int64_t kDayMs = 86400000;
// A server day far from 1970, at midnight (time zone pinned to UTC).
constexpr std::int64_t kDay = 20000 * kDayMs;

class ArtifactMgrTest : public SoulsTest {
protected:
    void SetUp() override {
        SoulsTest::SetUp();
        TimeUtility::PinTimeZone(0);
        At(kDay + 12 * 3600000);
    }
    void TearDown() override {
        // Both pins are process-wide state; left in place, they would hold later tests at this
        // fixed time.
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
        SoulsTest::TearDown();
    }
    static void At(std::int64_t ms) { WinMain::PinServerTime(ms); }
    // The server opened `days` whole days before today's midnight.
    static void OpenedDaysAgo(int days) {
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>((kDay - days * kDayMs) / 1000);
    }
    static ArtifactMgr& Mgr() { return ArtifactMgr::instance(); }
    // Even a call with empty lists matters: it gives ArtifactList a value, which it lacks before
    // the first info.
    static void Info(std::initializer_list<std::pair<int, int>> bag, std::vector<int> worn, int pieces = 0) {
        gs2c_artifact_info info;
        info.set_artifact_piece(pieces);
        for (int id : worn)
            info.add_equip_artifacts(id);
        for (const auto& [id, num] : bag) {
            auto* e = info.add_bag_artifacts();
            e->set_artifact_data_id(id);
            e->set_num(num);
        }
        DeliverSoul<NetWorkMessage::Processergs2c_artifact_info>(info);
    }
    static std::vector<int> Keys(const ArtifactMgr::ArtifactBag& bag) {
        std::vector<int> keys;
        for (const auto& [id, count] : bag)
            keys.push_back(id);
        return keys;
    }
};

TEST_F(ArtifactMgrTest, OpensFromTheDayBeforeTheOpeningDay) {
    struct Case {
        int openDay, daysAgo;
        bool open;
    };
    // The day the server opened counts as day 1, so an opening two days ago makes today day 3. The
    // feature opens once that number reaches constant 92: with 3, two days ago passes and one day
    // ago does not, and 0 is open at once.
    for (const Case& c : {Case{3, 2, true}, Case{3, 1, false}, Case{1, 0, true}, Case{0, 0, true}}) {
        Mgr().OnDestory();
        Consts({Const(92, c.openDay), Const(93, 0, "120;5000")});
        OpenedDaysAgo(c.daysAgo);
        sent.Clear();
        Mgr().InitArtifact();
        EXPECT_EQ(Mgr().IsOpen, c.open) << c.openDay << " " << c.daysAgo;
        // When open, the info is requested at once; when closed, a timer is left instead. The two
        // costs are read either way.
        EXPECT_EQ(Sent(32151), c.open ? 1 : 0);
        EXPECT_EQ(Mgr().m_timeTask != nullptr, !c.open);
        EXPECT_EQ(Mgr().NeedSuiPian, 120);
        EXPECT_EQ(Mgr().NeedGold, 5000);
    }
    Mgr().OnDestory();
    Consts({Const(92, 1), Const(93, 0, "x;")});
    Mgr().InitArtifact();
    EXPECT_EQ(Mgr().NeedSuiPian, 0) << "a cost that is no number is 0";
    EXPECT_EQ(Mgr().NeedGold, 0);
}

TEST_F(ArtifactMgrTest, ClosedAt23hLooksOnceMoreAfter3649Seconds) {
    for (bool opensTomorrow : {true, false}) {
        Mgr().OnDestory();
        // Tomorrow is day 3, so a constant of 3 opens at the re-check and 4 stays closed.
        Consts({Const(92, opensTomorrow ? 3 : 4)});
        OpenedDaysAgo(1);
        // From 23:00 it is 3600 seconds to midnight, and the timer runs 49 more. After 3648 steps
        // nothing may have been sent; the two steps further down pass 3649.
        At(kDay + 23 * 3600000);
        sent.Clear();
        Mgr().InitArtifact();
        ASSERT_FALSE(Mgr().IsOpen);
        Step(3648, 1.0f);
        EXPECT_EQ(Sent(32151), 0);
        // Stepping frames does not move the pinned server clock, so the new date is set by hand
        // before the timer fires.
        At(kDay + kDayMs + 49000);
        Step(2, 1.0f);
        EXPECT_EQ(Sent(32151), opensTomorrow ? 1 : 0);
        EXPECT_EQ(Mgr().IsOpen, opensTomorrow);
        EXPECT_EQ(Mgr().m_timeTask, nullptr) << "the timer is gone either way";
        Step(4000, 1.0f);
        EXPECT_EQ(Sent(32151), opensTomorrow ? 1 : 0) << "only one re-check";
    }
}

TEST_F(ArtifactMgrTest, LeavingTheWorldForgetsEverythingAndThePendingCheck) {
    Consts({Const(92, 9)});
    OpenedDaysAgo(0);
    Mgr().InitArtifact();
    Info({{5, 1}}, {7}, 30);
    Mgr().OnDestory();
    EXPECT_FALSE(Mgr().IsOpen);
    EXPECT_EQ(Mgr().ArtifactSuiPian, 0);
    EXPECT_FALSE(Mgr().ArtifactList.has_value());
    EXPECT_TRUE(Mgr().ArtifactBagList.empty());
    sent.Clear();
    // The server would now be on day 21, past the required 9, and 3000 steps of 30 seconds make 25
    // hours. A timer that survived would fire in that time and send the request.
    OpenedDaysAgo(20);
    Step(90000 / 30, 30.0f);
    EXPECT_EQ(Sent(32151), 0) << "the old manager's re-check was removed";
}

TEST_F(ArtifactMgrTest, BagPushZeroRemovesAndNeverAdds) {
    Info({{5, 2}}, {});
    gs2c_update_artifact_bag push;
    // 6 is not held and comes with 0, so it must not turn into an empty entry; 5 goes from 2 to
    // gone; 8 is new with 4.
    for (auto [id, num] : {std::pair{6, 0}, std::pair{5, 0}, std::pair{8, 4}}) {
        auto* e = push.add_update_list();
        e->set_artifact_data_id(id);
        e->set_num(num);
    }
    DeliverSoul<NetWorkMessage::Processergs2c_update_artifact_bag>(push);
    EXPECT_EQ(Keys(Mgr().ArtifactBagList), std::vector<int>{8});
    EXPECT_EQ(Mgr().GetCountInBagByID(5), 0);
    EXPECT_EQ(Mgr().GetCountInBagByID(8), 4);

    int value = 0;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::Artifact_SuiPian, this, nullptr,
                                            [&](std::int32_t v) { value = v; });
    gs2c_update_artifact_piece piece;
    piece.set_value(77);
    DeliverSoul<NetWorkMessage::Processergs2c_update_artifact_piece>(piece);
    // Removed at once because the callback refers to the local value.
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::Artifact_SuiPian, this, nullptr);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(Mgr().ArtifactSuiPian, 77);
}

TEST_F(ArtifactMgrTest, EquipCheckWantsABetterOrMissingType) {
    // The check looks for a bag artifact whose type has nothing worn, or whose level is above the
    // worn one of its type. 102 at level 4 beats 101 at level 3; 101 against itself does not.
    Artifacts({{.id = 101, .type = 1, .level = 3},
               {.id = 102, .type = 1, .level = 4},
               {.id = 201, .type = 2, .level = 1}});
    Mgr().IsOpen = true;
    EXPECT_FALSE(Mgr().CheckCanSQ()) << "no info yet";
    Info({}, {});
    EXPECT_FALSE(Mgr().CheckCanSQ());
    Info({{101, 1}}, {});
    EXPECT_TRUE(Mgr().CheckCanSQ()) << "nothing worn";
    Mgr().OnDestory();
    Mgr().IsOpen = true;
    Info({{101, 1}}, {101});
    EXPECT_FALSE(Mgr().CheckCanSQ()) << "the same level is worn";
    Mgr().OnDestory();
    Mgr().IsOpen = true;
    Info({{102, 1}}, {101});
    EXPECT_TRUE(Mgr().CheckCanSQ());
    Mgr().OnDestory();
    Mgr().IsOpen = true;
    Info({{201, 1}}, {101});
    EXPECT_TRUE(Mgr().CheckCanSQ()) << "its type has nothing worn";
    Mgr().IsOpen = false;
    EXPECT_FALSE(Mgr().CheckCanSQ());
}

TEST_F(ArtifactMgrTest, EquipAndUnequipRepliesEditTheWornList) {
    Artifacts({{.id = 301, .type = 3}});
    Info({}, {11});
    WatchMessages();
    gs2c_artifact_equip on;
    on.set_artifact_data_id(301);
    DeliverSoul<NetWorkMessage::Processergs2c_artifact_equip>(on);
    EXPECT_EQ(*Mgr().ArtifactList, (std::vector<int>{11, 301}));
    on.set_artifact_data_id(302);
    on.set_old_artifact_data_id(301);
    DeliverSoul<NetWorkMessage::Processergs2c_artifact_equip>(on);
    EXPECT_EQ(*Mgr().ArtifactList, (std::vector<int>{11, 302}));
    // The message still carries 302 and 301; the code alone makes it a refusal, which is logged,
    // raises no success message and leaves the list as it was.
    on.set_ret_code(4);
    DeliverSoul<NetWorkMessage::Processergs2c_artifact_equip>(on);
    EXPECT_TRUE(Logged("神器装备失败! Code = 4"));
    gs2c_artifact_unequip off;
    off.set_artifact_data_id(11);
    DeliverSoul<NetWorkMessage::Processergs2c_artifact_unequip>(off);
    EXPECT_EQ(*Mgr().ArtifactList, std::vector<int>{302});
    EXPECT_EQ(messages, (std::vector<std::string>{"装备成功", "装备成功", "卸下成功"}));
}

TEST_F(ArtifactMgrTest, ComposeCheckListsTypesOnceAndSkipsMissingLevels) {
    // Three of 501 cover 507 (needs 3), 508 (needs 2) and 203 (needs 1), as rows are judged
    // separately. Type 5 has two such rows but is listed once, and the types come out ascending
    // although 203 is the last row.
    Artifacts({{.id = 501, .type = 5, .level = 1},
               {.id = 507, .type = 5, .level = 7, .compose = "501,3"},
               {.id = 508, .type = 5, .level = 8, .compose = "501,2"},
               {.id = 602, .type = 6, .level = 2, .career = 2, .compose = "501,1"},
               {.id = 203, .type = 2, .level = 3, .compose = "501,1"}});
    Info({{501, 3}}, {});
    EXPECT_FALSE(Mgr().CheckCanHC()) << "closed";
    Mgr().IsOpen = true;
    EXPECT_TRUE(Mgr().CheckCanHC());
    EXPECT_EQ(Mgr().m_currentTypeList, (std::vector<int>{2, 5})) << "another career's row is skipped";
}

TEST_F(ArtifactMgrTest, RefineCheckNeedsFragmentsAndBoundCoin) {
    Mgr().IsOpen = true;
    Mgr().NeedSuiPian = 10;
    Mgr().NeedGold = 100;
    // Both costs are met exactly, which is enough; one coin less is not.
    Mgr().ArtifactSuiPian = 10;
    Player().m_bindCoin = 100;
    EXPECT_TRUE(Mgr().CheckCanLQ());
    Player().m_bindCoin = 99;
    EXPECT_FALSE(Mgr().CheckCanLQ());
}

TEST_F(ArtifactMgrTest, OrderBagSortsByLastTwoDigitsKeepingTies) {
    // The sort keys are 05 and 07, and the larger goes first. In the second pair both are 05, so
    // the bag order stays.
    Info({{10305, 1}, {20207, 2}}, {});
    EXPECT_EQ(Keys(Mgr().GetOrderBag()), (std::vector<int>{20207, 10305}));
    Mgr().OnDestory();
    Info({{10305, 1}, {20305, 2}}, {});
    EXPECT_EQ(Keys(Mgr().GetOrderBag()), (std::vector<int>{10305, 20305}));
}

TEST_F(ArtifactMgrTest, SmeltCandidatesPutWhatThePlayerCannotWearFirst) {
    // Player: warrior (career 1), sex 1.
    Items({{.id = 1, .type = 3, .career = 0, .sex = 2},
           {.id = 2, .type = 3, .career = 2, .sex = 2},
           {.id = 3, .type = 3, .career = 0, .sex = 0},
           {.id = 4, .type = 3, .career = 1, .sex = 1},
           {.id = 5, .type = 3, .career = 3, .sex = 0},
           {.id = 6, .type = 3},
           {.id = 7, .type = 2}});
    TableWriter w;
    for (auto [id, recover] : {std::pair{1, 5}, std::pair{2, 5}, std::pair{3, 5}, std::pair{4, 5},
                               std::pair{5, 5}, std::pair{6, 0}, std::pair{7, 5}}) {
        EquipmentDef row;
        row.m_id = id;
        row.m_equipRecover = recover;
        row.SavePublicData(w);
    }
    EquipmentDefManagerInstance::instance().LoadBytes(w.Take());
    for (int id : {1, 2, 3, 4, 5, 6, 7})
        Put(id, id);
    Bag().GetPackageItemByConID(4)->set_GodCastLevel(1);
    std::vector<int> ids;
    for (const auto& item : Mgr().Get3Equips())
        ids.push_back(item->ItemID());
    // 5 fails on career and sex, 2 on career alone, 3 on sex alone, and 1 suits the player. A
    // wrong career thus weighs more than a wrong sex, and career 0 and sex 2 count as fitting.
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 3, 1})) << "god-cast, unsmeltable and non-equipment left out";
    Mgr().CurrentSelectedItems.Set(2, Bag().GetPackageItemByConID(2));
    ids.clear();
    for (const auto& item : Mgr().Get3Equips())
        ids.push_back(item->ItemID());
    EXPECT_EQ(ids, (std::vector<int>{5, 3, 1})) << "chosen equipment is no candidate";
}

}  // namespace
