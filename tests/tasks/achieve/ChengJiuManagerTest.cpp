/*
 * Exercises the achievement records, the claim states derived from them and the page that lists
 * them. ChengJiuTest fills small tables, then feeds encoded server messages through their handlers
 * and reads the manager's state or the UI events it raises. AchievementPageTest opens the real
 * handbook window, delivers records the same way and checks the order of data nodes and visible
 * rows. Tables have to be loaded before records arrive, because the claim state compares a
 * record's count with its row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "equip/suits/UIEquipHandbook.h"
#include "equip/suits/UIEquipHandbookWindow.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/ui/Grid.h"
#include "protocol/block_321xx.pb.h"
#include "support/ShippedWindow.h"
#include "tasks/AchievementWindow.h"
#include "tasks/ChengJiuManager.h"
#include "tasks/achieve/AchieveProcessers.h"
#include "tasks/achieve/buttoncell.h"
#include "tasks/achieve/itemcell.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

namespace {

// Takes a message along the receiving path: it is serialised, parsed by a handler from H's
// builder, processed and released. body stays alive until the handler is released. A failed parse
// leaves this helper alone, as ASSERT_TRUE returns from the enclosing function and not from the
// calling test.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

ProtoNetWorkMessage::achieve_infos Record(int id, int count, int state) {
    ProtoNetWorkMessage::achieve_infos r;
    r.set_id(id);
    r.set_count(count);
    r.set_state(state);
    return r;
}

// Group 1: 101 needs 5 (type data "5,1001"), 102 needs 12; group 2: 201 needs 1. Medal 1100 (the
// warrior's first) needs group 2.
class ChengJiuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset precedes the table loads, so nothing an earlier test left in the singletons
        // mixes with these rows.
        Engine::ResetSingletons();
        TableWriter a;
        for (const auto& [id, group, data] : std::vector<std::tuple<int, int, const char*>>{
                 {101, 1, "5,1001"}, {102, 1, "12"}, {201, 2, "1"}}) {
            AchievementDef row;
            row.m_achieveID = id;
            row.m_achievegroupID = group;
            row.m_tpyedata = data;
            row.SavePublicData(a);
        }
        AchievementDefManagerInstance::instance().LoadBytes(a.Take());
        TableWriter h;
        HonourDef medal;
        medal.m_id = 1100;
        // Row 1101 is not in the table; 1100 is the one medal that can be found here.
        medal.m_next_id = 1101;
        medal.m_needachievegroup = 2;
        medal.SavePublicData(h);
        HonourDefManagerInstance::instance().LoadBytes(h.Take());
        GameGlobalData::instance().playerData().m_info.m_career = 1;
        // The lambda records the value of each raise in order, so bottom.back() is the latest
        // state of the dot. It captures the fixture and must be removed before the fixture dies.
        UIEM::instance().AddEvent<bool>(UIEventEnum::OnBottomChengJiuBtn, this, nullptr,
                                        [this](bool lit) { bottom.push_back(lit); });
    }
    void TearDown() override {
        // Removed while the event manager that holds it still exists; the reset comes after.
        UIEM::instance().RemoveEvent<bool>(UIEventEnum::OnBottomChengJiuBtn, this, nullptr);
        Engine::ResetSingletons();
    }
    // Delivers a complete record list, so a test can call it repeatedly and have each call judged
    // by its own records.
    static void Full(const std::vector<ProtoNetWorkMessage::achieve_infos>& records, int points = 0) {
        ProtoNetWorkMessage::gs2c_get_achieve_info info;
        info.set_achieve_point(points);
        for (const auto& r : records)
            *info.add_achieve_info() = r;
        Deliver<NetWorkMessage::Processergs2c_get_achieve_info>(info);
    }
    static ChengJiuManager& Mgr() { return ChengJiuManager::instance(); }

    Engine::TestWorld world;
    std::vector<bool> bottom;
};

// "5,1001" gives 5, a string without a comma such as "12" is read whole, and an id without a row
// gives 0.
TEST_F(ChengJiuTest, NeedCount_IsTheNumberBeforeTheFirstComma) {
    EXPECT_EQ(ChengJiuManager::NeedCount(101), 5);
    EXPECT_EQ(ChengJiuManager::NeedCount(102), 12);
    EXPECT_EQ(ChengJiuManager::NeedCount(999), 0);
}

TEST_F(ChengJiuTest, GroupStates_ByTheRecordsOfTheGroup) {
    struct Case {
        const char* name;
        std::vector<ProtoNetWorkMessage::achieve_infos> records;
        // Expected button state: 1 when an untaken record has reached its need, 2 when the rows of
        // the group are all taken, otherwise 0.
        int group1;
    };
    // Group 1 needs 5 for row 101 and 12 for row 102. Record(102, 12, 0) meets its need exactly
    // and gives 1. Record(101, 9, 1) is taken but 102 has no record, so the group is not complete
    // and gives 0. Record(101, 50, 1) is taken too, and 102 at 3 of 12 leaves nothing to claim.
    const Case cases[] = {
        {"no records", {}, 0},
        {"one reached, one row unreported", {Record(101, 5, 0)}, 1},
        {"one row unreported, nothing reached", {Record(101, 4, 0)}, 0},
        {"taken one unreported", {Record(101, 9, 1)}, 0},
        {"all taken", {Record(101, 5, 1), Record(102, 12, 1)}, 2},
        {"one reached of two", {Record(101, 1, 0), Record(102, 12, 0)}, 1},
        {"taken is never claimable", {Record(101, 50, 1), Record(102, 3, 0)}, 0},
    };
    for (const Case& c : cases) {
        Full(c.records);
        EXPECT_EQ(Mgr().CheckGroupBtnState(1), c.group1) << c.name;
    }
}

TEST_F(ChengJiuTest, RedDotAndBottomDot_AClaimableRecordLightsThem) {
    // Both records are one short, 4 of 5 and 0 of 1; the second list raises 101 to exactly 5,
    // which is enough.
    Full({Record(101, 4, 0), Record(201, 0, 0)});
    EXPECT_FALSE(Mgr().SetRedDotReminder());
    // Checked with ASSERT because back() on an empty vector is undefined.
    ASSERT_FALSE(bottom.empty());
    EXPECT_FALSE(bottom.back());
    Full({Record(101, 5, 0), Record(201, 0, 0)});
    EXPECT_TRUE(Mgr().SetRedDotReminder());
    EXPECT_TRUE(bottom.back());
}

TEST_F(ChengJiuTest, BottomDot_WithoutAMedal_LooksAtTheCareersFirstMedal) {
    // Nothing here is claimable: 101 stands at 0 of 5 and 201 is already taken. The lit dot
    // therefore comes from the medal's group being complete.
    Full({Record(101, 0, 0), Record(201, 1, 1)});
    EXPECT_TRUE(Mgr().isAllDone) << "medal 1100 needs group 2, all taken";
    EXPECT_TRUE(bottom.back());
    Mgr().currentChengJiuId = 4242;  // no such medal: the last answer stands
    Mgr().UpdateBottomChengjiuBtn({});
    EXPECT_TRUE(bottom.back());
    // Changing the flag by hand shows that the dot follows the stored answer while the medal id is
    // unknown.
    Mgr().isAllDone = false;
    Mgr().UpdateBottomChengjiuBtn({});
    EXPECT_FALSE(bottom.back());
}

TEST_F(ChengJiuTest, ChangePush_AmendsRecordsAndGroups) {
    Full({Record(101, 1, 0)});
    ProtoNetWorkMessage::gs2c_get_achieve_info_change change;
    *change.add_achieve_info() = Record(101, 5, 0);
    *change.add_achieve_info() = Record(102, 12, 1);
    // Holds a copy of the pushed message, so it can be checked after the listener is gone; empty
    // means the event was never raised.
    std::optional<ProtoNetWorkMessage::gs2c_get_achieve_info_change> heard;
    UIEM::instance().AddEvent<ProtoNetWorkMessage::gs2c_get_achieve_info_change>(
        UIEventEnum::OnAchieveChange, this, nullptr,
        [&](const ProtoNetWorkMessage::gs2c_get_achieve_info_change& m) { heard = m; });
    Deliver<NetWorkMessage::Processergs2c_get_achieve_info_change>(change);
    // The listener refers to a local variable and has to go before the test returns.
    UIEM::instance().RemoveEvent<ProtoNetWorkMessage::gs2c_get_achieve_info_change>(
        UIEventEnum::OnAchieveChange, this, nullptr);
    ASSERT_EQ(Mgr()._chengJiuList.size(), 1u) << "an unknown id does not enter the full list";
    EXPECT_EQ(Mgr()._chengJiuList[0].count(), 5);
    ASSERT_EQ(Mgr().m_changeDic[1].size(), 2u) << "but it joins its group";
    // 101 now stands at 5 of 5 untaken, so the group is claimable although 102 is already taken.
    EXPECT_EQ(Mgr().CheckGroupBtnState(1), 1);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->achieve_info_size(), 2);
}

TEST_F(ChengJiuTest, ChangePushes_KeepTheRedDotWithTheRecords) {
    // 101 twice in the full list (as a server may send it): a change goes to both.
    Full({Record(101, 1, 0), Record(201, 0, 0), Record(101, 2, 0)});
    EXPECT_FALSE(Mgr().SetRedDotReminder());
    struct Step {
        ProtoNetWorkMessage::achieve_infos change;
        bool dot;
    };
    // The steps build on each other, with no full list in between. 201 stays at 0 of 1 throughout,
    // so the dot follows 101 alone: on at 5 of 5, off once taken, off at 4 and on again at 6. The
    // count of 50 for 999 lights nothing, as there is no row to compare it with.
    const std::vector<Step> steps = {
        {Record(101, 5, 0), true},    // reached: claimable
        {Record(201, 0, 0), true},    // another record, the first still claimable
        {Record(101, 5, 1), false},   // taken
        {Record(999, 50, 0), false},  // no such row
        {Record(101, 4, 0), false},  {Record(101, 6, 0), true},
    };
    for (const Step& step : steps) {
        ProtoNetWorkMessage::gs2c_get_achieve_info_change change;
        *change.add_achieve_info() = step.change;
        Deliver<NetWorkMessage::Processergs2c_get_achieve_info_change>(change);
        EXPECT_EQ(Mgr().SetRedDotReminder(), step.dot) << step.change.id() << " " << step.change.count();
    }
    // Positions 0 and 2 are the two copies of 101; both must hold the last pushed count.
    EXPECT_EQ(Mgr()._chengJiuList[0].count(), 6);
    EXPECT_EQ(Mgr()._chengJiuList[2].count(), 6);
}

TEST_F(ChengJiuTest, AwardReply_OnlySuccessOneRaisesTheGain) {
    std::vector<int> gained;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::OnGainAchieve, this, nullptr,
                                            [&](std::int32_t id) { gained.push_back(id); });
    // The success code comes last, so a gain raised for 0 or 2 would show as an extra entry in the
    // list.
    for (int code : {0, 2, 1}) {
        ProtoNetWorkMessage::gs2c_get_achieve_award reply;
        reply.set_id(101);
        reply.set_retcode(code);
        Deliver<NetWorkMessage::Processergs2c_get_achieve_award>(reply);
    }
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::OnGainAchieve, this, nullptr);
    EXPECT_EQ(gained, std::vector<int>{101});
}

// The achievement page of the handbook window, opened from its shipped layout over the sample data
// pack with five rows of one group of the test's own.
class AchievementPageTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        TableWriter a;
        for (int id : {1, 2, 3, 4, 5}) {
            AchievementDef row;
            row.m_achieveID = id;
            row.m_achievegroupID = 7;
            // The first number is the need, so these rows are ready at a count of 30.
            row.m_tpyedata = "30,5";
            row.m_achname = 9000 + id;
            // Name id 9003 reads "A3" and so on, which lets the test identify a row by its visible
            // text.
            LanguageManager::instance().m_language.InsertOrAssign(9000 + id, "A" + std::to_string(id));
            row.SavePublicData(a);
        }
        AchievementDefManagerInstance::instance().LoadBytes(a.Take());
    }
};

// Ready-to-take rows first, then the unfinished, then the taken; a state of 2 or more after those.
TEST_F(AchievementPageTest, PageNodes_ReadyThenUnfinishedThenTaken) {
    UIManager::instance().OpenUI<UIEquipHandbook>();
    Frames(10);
    int asked = 0;
    // Each matching frame adds 1, as the comparison converts to an int.
    for (const auto& f : sent->Frames())
        asked += f.id == 32120;
    EXPECT_EQ(asked, 1) << "the window asks for the records";
    ProtoNetWorkMessage::gs2c_get_achieve_info info;
    // Row 3 is at 30 of 30 untaken, row 2 one short, row 1 taken and row 4 has state 2. Row 5 gets
    // no record on purpose and must still be listed.
    for (const auto& r : {Record(1, 30, 1), Record(2, 29, 0), Record(3, 30, 0), Record(4, 0, 2)})
        *info.add_achieve_info() = r;
    Deliver<NetWorkMessage::Processergs2c_get_achieve_info>(info);
    auto* handbook = UIManager::instance().GetUI<UIEquipHandbook>();
    ASSERT_NE(handbook, nullptr);
    auto* window = handbook->sceneObject()->GetComponentInChildren<UIEquipHandbookWindow>(true);
    ASSERT_NE(window, nullptr);
    Tap(window, "BtnGrid/achievementbtn");
    auto* page = handbook->sceneObject()->GetComponentInChildren<AchievementWindow>(true);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->sceneObject()->activeInHierarchy());
    ASSERT_FALSE(page->m_btnList.empty());
    buttoncell* cell = page->m_btnList.front().Get();
    ASSERT_NE(cell, nullptr);
    // Pressing the first group button makes the page show that group; the node list is read after
    // it.
    Tap(page->m_leftBtnGrid.Get(), cell->sceneObject()->name());
    std::vector<int> order;
    for (const auto& node : page->m_achieveNodeDataList)
        order.push_back(node.achieveDef->m_achieveID);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order.front(), 3) << "30 of 30 is ready";
    // Rows 2 and 5 are both unfinished, and the test accepts either of them first.
    EXPECT_EQ(order[1] == 2 || order[1] == 5, true) << "then the unfinished (5 has no record)";
    EXPECT_EQ(order[3], 1);
    EXPECT_EQ(order[4], 4);
    EXPECT_EQ(page->m_achieveNodeDataList.front().needCount, 30);
    // The rows the player sees follow that order.
    ASSERT_GE(page->m_itemList.size(), 5u);
    std::vector<std::string> names;
    // Rows that are empty or inactive are skipped, since the list may hold more entries than the
    // player sees.
    for (const auto& row : page->m_itemList)
        if (row && row->sceneObject()->activeInHierarchy())
            names.push_back(row->m_NameTex->text());
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names.front(), "A3");
    EXPECT_EQ(names.back(), "A4");
}

TEST_F(ChengJiuTest, Destroy_ForgetsOnlyTheMedal) {
    // The 30 points and the single record are set up so that the checks after Destroy can tell
    // kept data from cleared data.
    Full({Record(101, 5, 0)}, 30);
    Mgr().currentChengJiuId = 1100;
    Mgr().Destroy();
    EXPECT_EQ(Mgr().currentChengJiuId, 0);
    EXPECT_EQ(Mgr().currentChengJiuPoint, 30);
    EXPECT_EQ(Mgr()._chengJiuList.size(), 1u);
}

}  // namespace
