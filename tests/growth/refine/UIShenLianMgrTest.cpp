/*
 * Checks the refining manager without its main page: when the feature opens, when a part can be
 * refined, how replies change the kept levels, the hall's hours and model, and the one-time
 * request for sky data. Requests are read from the recorded connection, and replies go through the
 * message handlers into the same manager singleton that the assertions query. Parts and places are
 * numbered apart: the weapon is part 5 but its rows start at 1001, so each record carries both a
 * part and a row id.
 */
#include <gtest/gtest.h>

#include "RefineTestSupport.h"
#include "growth/refine/UIShenWangDian.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"

namespace {

using UIShenLianMgrTest = RefineTest;

// A row reads "merges;days". With 0 merges the days run from the server's opening, otherwise from
// the last merge. The first day counts as 1, so "1;3" opens two days after the merge and is still
// shut after one. The tip depends on what is lacking: too few merges gives the general text,
// enough merges but too few days gives the row's own description.
TEST_F(UIShenLianMgrTest, OpenRule_ByMergesAndDays) {
    Text(1013266, "day {0}");
    Text(1013267, "{0} merges, {1} days");
    struct Case {
        const char* row;
        int merges;
        int openDays;
        int mergeDays;
        bool open;
        std::string tip;
    };
    const Case cases[] = {
        {"0;1", 0, 0, 0, true, ""},  // the first server day
        {"0;30", 0, 5, 0, false, "day 30"},
        {"1;3", 1, 40, 2, true, ""},
        {"1;3", 1, 40, 1, false, "merge rule"},  // the row's own text
        {"2;3", 1, 40, 9, false, "2 merges, 3 days"},
        {"x;3", 0, 40, 0, false, ""},  // not a number: closed, no tip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.openDays));
        Const(176, c.row, "merge rule");
        ActivityManager::instance().MergerServerTimes = c.merges;
        ActivityManager::instance().openServerTime = 1700000000;
        // Puts the merge `mergeDays` before the current day: with 40 and 2 it falls on day 38
        // after opening.
        ActivityManager::instance().mergeServerTime = 1700000000 + (c.openDays - c.mergeDays) * 86400;
        // The pin is in milliseconds while the two start times are in seconds. The extra 43200
        // seconds put the clock half a day past the last full day, so the number of whole days
        // elapsed is exactly openDays.
        WinMain::PinServerTime((std::int64_t{1700000000} + c.openDays * 86400LL + 43200) * 1000);
        messages.clear();
        EXPECT_EQ(mgr().CheckIsShenLianOpen(true), c.open);
        EXPECT_EQ(messages, c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        messages.clear();
        // Asking with false must stay silent even when the feature is closed, so code can poll the
        // rule without showing tips.
        mgr().CheckIsShenLianOpen(false);
        EXPECT_TRUE(messages.empty());
    }
}

// One stone is enough for a level 1 row and one short for a level 2 row. That is why the same bag
// gives true before the parts are refined and false after all of them reach level 1.
TEST_F(UIShenLianMgrTest, CanSL_NextRowOfEachPartAgainstTheBag) {
    EXPECT_FALSE(mgr().CanSL());
    Bag(kMaterial, 1);
    EXPECT_TRUE(mgr().CanSL()) << "an unrefined part tests its place's first row";
    // Every part past level 1 needs 2.
    ProtoNetWorkMessage::gs2c_player_property property;
    for (int part = 0; part < 15; ++part)
        *property.add_refines() =
            Record(part, UIShenLianMgr::GetEquipPart(static_cast<EquipPart>(part)) * 1000 + 1);
    mgr().InitShenLianItem(property);
    EXPECT_FALSE(mgr().CanSL());
    // The two rings climb place 9 apart.
    mgr().UpdateShanLianItem(Record(4, 9003));
    // The next id is the current one plus one, here 9003 to 9004, although the table ends at 9003.
    // CanSL must therefore cope with an id that has no row, which the last check covers with 99
    // stones in the bag.
    EXPECT_EQ(mgr().NextRowId(EquipPart::LeftRing), 9004);
    EXPECT_EQ(mgr().NextRowId(EquipPart::RightRing), 9002);
    // At the top nothing lights, whatever the bag.
    for (int part = 0; part < 15; ++part)
        mgr().UpdateShanLianItem(
            Record(part, UIShenLianMgr::GetEquipPart(static_cast<EquipPart>(part)) * 1000 + 3));
    Bag(kMaterial, 99);
    EXPECT_FALSE(mgr().CanSL());
}

// The reply names its own part, and the result is stored under that part. Codes 0, 1 and 4 each
// show a different text, and SL_LevelUp is raised for all three, so a listener must not read the
// event as proof of success.
TEST_F(UIShenLianMgrTest, RefineReply_AppliedToTheRepliedPartEvenOnFailure) {
    Text(1011335, "done");
    Text(1011333, "failed");
    Text(1010798, "refused");
    std::vector<EquipPart> levelled;
    UIEM::instance().AddEvent<EquipPart>(UIEventEnum::SL_LevelUp, this, nullptr,
                                         [&](EquipPart p) { levelled.push_back(p); });
    mgr().DoQiangHua(static_cast<int>(EquipPart::Weapon), 2);
    const auto ask = sent->Only<ProtoNetWorkMessage::c2gs_equip_refine>(17096);
    EXPECT_EQ(ask.part(), 5);
    EXPECT_EQ(ask.item_luck_cnt(), 2);

    ProtoNetWorkMessage::gs2c_equip_refine reply;
    *reply.mutable_refine() = Record(5, 1001);
    RefineDeliver<NetWorkMessage::Processergs2c_equip_refine>(reply);
    ASSERT_TRUE(mgr().GetSheLianItem(EquipPart::Weapon));
    EXPECT_EQ(mgr().GetSheLianItem(EquipPart::Weapon)->m_Lv, 1);

    // The failed reply carries row 1002, yet the level stays at 1: the row is taken over on code 0
    // and not on code 1. The code 4 reply below still holds the same record.
    reply.set_ret_code(1);
    *reply.mutable_refine() = Record(5, 1002);
    RefineDeliver<NetWorkMessage::Processergs2c_equip_refine>(reply);
    EXPECT_EQ(mgr().GetSheLianItem(EquipPart::Weapon)->m_Lv, 1) << "a failure keeps the level";
    reply.set_ret_code(4);
    RefineDeliver<NetWorkMessage::Processergs2c_equip_refine>(reply);
    EXPECT_EQ(messages, (std::vector<std::string>{"done", "failed", "refused"}));
    EXPECT_EQ(levelled, std::vector<EquipPart>(3, EquipPart::Weapon));

    // A row the table lacks: logged, the part reads as unrefined, the others keep theirs.
    mgr().UpdateShanLianItem(Record(0, 4001));
    reply.set_ret_code(0);
    *reply.mutable_refine() = Record(5, 1999);
    RefineDeliver<NetWorkMessage::Processergs2c_equip_refine>(reply);
    // Row 1999 would be place 1 at level 999, which Rows never makes. The weapon's old level 1 is
    // dropped instead of kept, while the head's entry stays.
    EXPECT_FALSE(mgr().GetSheLianItem(EquipPart::Weapon));
    EXPECT_TRUE(mgr().GetSheLianItem(EquipPart::Head));
}

TEST_F(UIShenLianMgrTest, GodKingHallWindow_BothEndsIncluded) {
    struct Case {
        int h, m, s;
        bool open;
    };
    // The window is exact to the second: 20:30:00 is still open and 20:30:01 is closed.
    for (const Case& c :
         {Case{19, 59, 59, false}, Case{20, 0, 0, true}, Case{20, 30, 0, true}, Case{20, 30, 1, false}}) {
        ServerClock(c.h, c.m, c.s);
        EXPECT_EQ(mgr().CanSWD(), c.open) << c.h << ":" << c.m << ":" << c.s;
    }
    // From 23:00 to 1:00 the end lies before the start on the same day, so even 23:30 counts as
    // outside.
    Activity("23,0,1,0");
    ServerClock(23, 30, 0);
    EXPECT_FALSE(mgr().CanSWD()) << "a window across midnight never opens";
}

// The hall's boss model loses its rim light and draws in the transparent queue, over the page.
TEST_F(UIShenLianMgrTest, GodKingHallModel_RimOffAndOverThePage) {
    Engine::SceneObject* page = Engine::SceneObject::Create("page");
    auto* hall = page->AddComponent<UIShenWangDian>();
    Engine::SceneObject* model = Engine::SceneObject::Create("boss");
    Engine::SceneObject* body = Engine::SceneObject::Create("body");
    // The renderer sits on a child, so the hall has to look below the root it is handed. Both rim
    // values start above zero so that reading 0 afterwards proves they were changed.
    body->transform()->SetParent(model->transform(), false);
    auto* skin = body->AddComponent<Engine::SkinnedMeshRenderer>();
    skin->material().SetFloat("_RimPower", 2);
    skin->material().SetFloat("_RimIntensity", 3);
    hall->CreateAction(true, model);
    EXPECT_EQ(skin->material().GetFloat("_RimPower"), 0);
    EXPECT_EQ(skin->material().GetFloat("_RimIntensity"), 0);
    EXPECT_EQ(skin->material().renderQueue(), 3000);
}

TEST_F(UIShenLianMgrTest, SkyData_AskedOnceThenKeptCurrentByPushes) {
    int fresh = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::SL_SkyDataFresh, this, nullptr, [&] { ++fresh; });
    mgr().DoSkyData();
    sent->Only<ProtoNetWorkMessage::c2gs_refine_copy_info>(32322);
    EXPECT_FALSE(mgr().CanCTG());
    ProtoNetWorkMessage::gs2c_refine_copy_info info;
    info.set_challenge_cnt(2);
    RefineDeliver<NetWorkMessage::Processergs2c_refine_copy_info>(info);
    EXPECT_TRUE(mgr().CanCTG());
    mgr().DoSkyData();
    // Only leaves its frame in the record, so a size of 1 means the second DoSkyData sent nothing.
    // The two refresh signals are counted over the whole run of request, reply and second request.
    EXPECT_EQ(sent->Frames().size(), 1u);
    EXPECT_EQ(fresh, 2);
}

}  // namespace
