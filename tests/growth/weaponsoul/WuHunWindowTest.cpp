/*
 * Checks the weapon-soul page: which tasks it lists and in what state, what the selected task
 * shows, and when a soul may be activated. SetUp writes a small chain of tasks over three soul
 * types and cuts the page out of the handbook layout. Open puts the current task into wuHunMgr and
 * then creates the page, since the task info has to be there first. Show switches the soul type
 * through events. The page works out its rows from the current task's place in the chain and reads
 * the activated soul from the player's m_wuHun.
 */
#include "../../items/tips/TipsTestSupport.h"
#include "config/tables/SoulsArtifacts.h"
#include "growth/weaponsoul/WuHunWindow.h"
#include "growth/weaponsoul/enHanceScrollView.h"
#include "growth/weaponsoul/wuHunButton.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "items/model/Prop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "world/player/PlayerData.h"

namespace {

// Soul type 1: 101 to 107; soul type 2: 201 to 203; soul type 3: 301, 302 (the chain's end).
class WuHunWindowTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        Text(1094400, "任务{0}");
        // Clears the current task left by an earlier test. Open(-1) sets no task info and relies
        // on there being none.
        wuHunMgr::instance().Destroy();
        TableWriter w;
        const std::vector<int> ids = {101, 102, 103, 104, 105, 106, 107, 201, 202, 203, 301, 302};
        for (std::size_t i = 0; i < ids.size(); ++i) {
            WeaponSoulTaskDef row;
            row.m_iD = ids[i];
            // The chain runs on across soul types: 107 leads to 201 and 203 to 301. The last row,
            // 302, has next id 0.
            row.m_nextID = i + 1 < ids.size() ? ids[i + 1] : 0;
            row.m_soulTpye = ids[i] / 100;
            // The second number is the count to reach. Row 102 leaves it out, and the page then
            // shows 1/1.
            row.m_taskTarget = ids[i] == 102 ? "7" : "7,5";
            row.m_taskDes = "do " + std::to_string(ids[i]);
            row.m_taskTitle = "title " + std::to_string(ids[i]);
            row.m_taskReward =
                ids[i] == 101 ? "5001,1,1;5002,2,0;5003,3,1;5004,1,1;5005,1,1" : "5001,1,1;5002,2,0;5003,3,1";
            // The page orders its rows by weight. This odd value lets a test prove that the
            // table's own rows were not changed by it.
            row.m_weight = 99;
            row.SavePublicData(w);
        }
        WeaponSoulTaskDefManagerInstance::instance().LoadBytes(w.Take());
        TableWriter s;
        for (int soul = 1; soul <= 3; ++soul) {
            WeaponSoulDef row;
            row.m_soulType = soul;
            // Attribute id and value pairs: soul type 3 gets "12,300;13,50", and the page shows
            // 300 first.
            row.m_additionZS = "12," + std::to_string(100 * soul) + ";13,50";
            row.m_additionFS = "13,7";
            row.SavePublicData(s);
        }
        WeaponSoulDefManagerInstance::instance().LoadBytes(s.Take());
        Items({Row(5001, 1), Row(5002, 1), Row(5003, 1), Row(5004, 1), Row(5005, 1)});
        Player().m_wuHun = 0;
        Player().m_info.m_career = 1;
        // The page as the handbook window lays it out, under a root of its own.
        const std::string handbook = DataFile("UI/UIEquipHandbook.xml");
        const std::size_t from = handbook.find("<Object name=\"HunWu\"");
        // Finds the closing tag at the page object's own indentation of four spaces; deeper tags
        // have more spaces and do not match. The handbook layout has to keep this indentation.
        const std::size_t to = handbook.find("\n    </Object>", from);
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        // The cut ends before the page's closing tag, so that tag is put back here, followed by
        // those of Content and Root.
        world.WriteResource("UI/WuHunPage.xml",
                            "<Object name=\"Root\" layer=\"UI\"><Object name=\"Content\" layer=\"UI\">" +
                                handbook.substr(from, to - from) + "\n    </Object></Object></Object>");
        UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::WeaponSoulTask, this, nullptr,
                                                [this](std::int32_t id) { goTasks.push_back(id); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it goes before the base class is torn down.
        UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::WeaponSoulTask, this, nullptr);
        wuHunMgr::instance().Destroy();
        Player().m_wuHun = 0;
        TipsTest::TearDown();
    }
    // The page opened with a current task; id -1: no task info.
    WuHunWindow* Open(int task, int state, int progress = 0) {
        // Id 0 still creates task info and means the chain is finished, which is different from
        // having no info at all.
        if (task >= 0) {
            auto info = std::make_shared<ProtoNetWorkMessage::gs2c_wuhun_task_info>();
            info->set_task_data_id(task);
            info->set_task_state(state);
            info->set_task_progress(progress);
            wuHunMgr::instance().curTaskInfo = info;
        }
        std::vector<std::string> problems;
        Engine::SceneObject* root =
            Engine::Resources::Load<Engine::Prefab>("UI/WuHunPage")->Instantiate(nullptr, &problems);
        // Reports the first layout problem but goes on, so the test can still show what else
        // fails.
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        Engine::Transform* at = root ? root->transform()->Find("Content/HunWu") : nullptr;
        if (!at)
            return nullptr;
        at->sceneObject()->set_active(true);
        Frames(10);
        return at->sceneObject()->GetComponent<WuHunWindow>();
    }
    // The shown rows from top to bottom as task id and state: 0 in progress, 1 upcoming, 2 done.
    // Inactive rows are left out.
    static std::vector<std::pair<int, int>> Rows(const WuHunWindow& page) {
        std::vector<std::pair<int, int>> rows;
        for (const auto& ref : page.m_taskItemList)
            if (ref && ref->sceneObject()->active() && ref->taskDef)
                rows.emplace_back(ref->taskDef->m_iD, ref->m_state);
        return rows;
    }
    static bool On(const Engine::Ref<Engine::SceneObject>& o) { return o && o->active(); }
    // Raises both events with the same soul type, so that the page and its task list switch
    // together without moving the carousel.
    void Show(int soul) {
        UIEM::instance().OnEvent(UIEventEnum::WeaponSoulChange, std::int32_t{soul});
        UIEM::instance().OnEvent(UIEventEnum::WeaponSoulTaskChange, std::int32_t{soul});
    }
    // Looks a row up by task id, because its place in the list depends on its state. Inactive rows
    // are passed over, and a task that is not shown gives null.
    wuHunTaskItem* RowOf(const WuHunWindow& page, int id) {
        for (const auto& ref : page.m_taskItemList)
            if (ref && ref->sceneObject()->active() && ref->taskDef && ref->taskDef->m_iD == id)
                return ref.Get();
        return nullptr;
    }
    std::vector<int> goTasks;
};

TEST_F(WuHunWindowTest, TasksInProgressThenUpcomingThenDoneWithTheirCounts) {
    WuHunWindow* page = Open(105, 0, 2);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_CurWuHunId, 1);
    EXPECT_TRUE(wuHunMgr::instance().CanNext);
    // The place in the chain sets the state: rows after 105 are upcoming, rows before it are done.
    // Within a state the ids rise.
    EXPECT_EQ(Rows(*page), (std::vector<std::pair<int, int>>{
                               {105, 0}, {106, 1}, {107, 1}, {101, 2}, {102, 2}, {103, 2}, {104, 2}}));
    // The first row is selected: the task in progress, with the go button.
    ASSERT_TRUE(page->m_curTaskItem);
    EXPECT_EQ(page->m_curTaskItem->taskDef->m_iD, 105);
    EXPECT_TRUE(On(page->m_GoBtn));
    EXPECT_FALSE(On(page->m_done));
    // Progress short of the target gets a colour of its own inside the count's colour.
    EXPECT_EQ(page->m_cur_count->text(), "[09e127]([ff8a8a]2[-]/5)");
    EXPECT_EQ(page->m_cur_task_title->text(), "title 105");
    EXPECT_EQ(page->m_cur_index->text(), "任务5") << "the task's number with its word";
    EXPECT_EQ(page->m_cur_sign->spriteName(), "sevenDay_dr_xz");
    EXPECT_EQ(WeaponSoulTaskDefManagerInstance::instance().GetDataByID(105)->m_weight, 99)
        << "tables untouched";

    struct Case {
        int id;
        bool go, done;
        const char* count;
        const char* sign;
        int signSize;
    };
    // An upcoming task counts from 0 and has the small sign; a done task shows its full target,
    // whatever the progress. Row 105 comes last on purpose, as the go button pressed afterwards
    // acts on the selected row.
    for (const Case& c : {Case{106, false, false, "[09e127]([ff8a8a]0[-]/5)", "ui_common_circle_bk_02", 52},
                          Case{101, false, true, "[09e127](5/5)", "wuhun_complete", 102},
                          Case{102, false, true, "[09e127](1/1)", "wuhun_complete", 102},
                          Case{105, true, false, "[09e127]([ff8a8a]2[-]/5)", "sevenDay_dr_xz", 102}}) {
        wuHunTaskItem* row = RowOf(*page, c.id);
        ASSERT_TRUE(row) << c.id;
        row->OnClickItemSelf();
        EXPECT_EQ(On(page->m_GoBtn), c.go) << c.id;
        EXPECT_EQ(On(page->m_done), c.done) << c.id;
        EXPECT_EQ(page->m_cur_count->text(), c.count) << c.id;
        EXPECT_EQ(page->m_cur_sign->spriteName(), c.sign) << c.id;
        EXPECT_EQ(page->m_cur_sign->width(), c.signSize) << c.id;
        EXPECT_TRUE(row->m_select->active()) << c.id;
        // The page remembers the mark it last switched on, to be able to switch it off at the next
        // click.
        EXPECT_EQ(page->m_preSelectObj.Get(), row->m_select.Get());
    }
    int selected = 0;
    for (const auto& ref : page->m_taskItemList)
        selected += ref->m_select->active() ? 1 : 0;
    EXPECT_EQ(selected, 1) << "one selection mark";

    // The event carries the selected task's id.
    page->OnClickGoBtn();
    EXPECT_EQ(goTasks, std::vector<int>{105});

    Show(2);
    // The current task 105 lies earlier in the chain, so the rows of soul type 2 are all upcoming.
    EXPECT_EQ(Rows(*page), (std::vector<std::pair<int, int>>{{201, 1}, {202, 1}, {203, 1}}));
    EXPECT_FALSE(On(page->m_GoBtn));
    EXPECT_EQ(page->m_cur_count->text(), "[09e127]([ff8a8a]0[-]/5)");

    // A soul with no task rows shows no task at all, not the one shown before it.
    Show(4);
    EXPECT_TRUE(Rows(*page).empty());
    EXPECT_FALSE(On(page->m_GoBtn));
    EXPECT_FALSE(On(page->m_done));
    EXPECT_EQ(page->m_cur_task_title->text(), "");
    EXPECT_EQ(page->m_cur_target->text(), "");
    EXPECT_EQ(page->m_cur_count->text(), "");
    EXPECT_FALSE(page->m_cur_sign->sceneObject()->active());
    // Going back must also switch the sign on again, not just refill the texts.
    Show(1);
    EXPECT_EQ(page->m_cur_task_title->text(), "title 105");
    EXPECT_TRUE(page->m_cur_sign->sceneObject()->active());
}

TEST_F(WuHunWindowTest, EveryRowIsDoneAtTheChainsEnd) {
    // The state passed here is 0, yet the rows count as done, because id 0 alone marks the end.
    WuHunWindow* page = Open(0, 0);
    ASSERT_TRUE(page);
    for (int soul : {1, 2, 3}) {
        Show(soul);
        for (const auto& [id, state] : Rows(*page))
            EXPECT_EQ(state, 2) << id;
        EXPECT_TRUE(On(page->m_done));
        EXPECT_FALSE(On(page->m_activeObj)) << "current id 0";
    }
    // Soul type 3 was shown last; its first row, 301, has a target of 5.
    EXPECT_EQ(page->m_cur_count->text(), "[09e127](5/5)");
}

TEST_F(WuHunWindowTest, ActivateShowsOnlyAtTheLastFinishedTaskOfTheShownSoulType) {
    struct Case {
        int task, state, wuHun;
        std::vector<bool> shownFor;  // soul types 1, 2, 3
    };
    // Three things have to hold: the current task is finished, the next one belongs to another
    // soul type or does not exist, and m_wuHun is still below the shown type. In the fourth case
    // 302 has no next task and 2 is below 3, so type 3 offers it; in the last case m_wuHun is
    // already 3.
    for (const Case& c : {Case{203, 1, 1, {false, true, false}},   // next task is of soul type 3
                          Case{202, 1, 1, {false, false, false}},  // 203 follows in soul type 2
                          Case{203, 0, 1, {false, false, false}},  // not finished
                          Case{302, 1, 2, {false, false, true}},   // the chain's last task
                          Case{302, 1, 3, {false, false, false}}}) {
        Player().m_wuHun = c.wuHun;
        WuHunWindow* page = Open(c.task, c.state);
        ASSERT_TRUE(page);
        for (int soul : {1, 2, 3}) {
            Show(soul);
            EXPECT_EQ(On(page->m_activeObj), c.shownFor[static_cast<std::size_t>(soul - 1)])
                << c.task << " state " << c.state << " soul " << soul;
        }
        // Removes the whole tree at once, so the events of the next case do not reach this page
        // too.
        Engine::DestroyNow(page->transform()->root()->sceneObject());
    }
}

TEST_F(WuHunWindowTest, ButtonsAttributesAndRewardIcons) {
    Player().m_wuHun = 2;
    WuHunWindow* page = Open(-1, 0);
    ASSERT_TRUE(page);
    // Without a task row the carousel centres its middle item, soul type 3 in the layout's order.
    EXPECT_EQ(page->m_CurWuHunId, 3);
    std::vector<std::string> icons;
    for (const auto& b : page->m_butList)
        icons.push_back(b->m_icon->spriteName());
    // The middle number is the soul type, the last one whether it is activated: with m_wuHun at 2,
    // types 1 and 2 end in 1 and type 3 in 0.
    EXPECT_EQ(icons, (std::vector<std::string>{"wuhun_1_1", "wuhun_2_1", "wuhun_3_0"}));
    EXPECT_FALSE(page->m_yu->sceneObject()->active()) << "soul type 3 is not activated";
    EXPECT_TRUE(page->m_jihuo_sp->sceneObject()->active());
    EXPECT_EQ(page->m_title_sp->spriteName(), "wuhun_title_3");
    EXPECT_EQ(page->m_attrValList[0]->text(), "300");
    // Without task info every row is in progress.
    for (const auto& [id, state] : Rows(*page))
        EXPECT_EQ(state, 0) << id;

    Show(1);
    // Type 1 is within the activated range, so the two sprites swap their visibility compared with
    // type 3.
    EXPECT_TRUE(page->m_yu->sceneObject()->active());
    EXPECT_EQ(page->m_yu->spriteName(), "wuhun_yu_1");
    EXPECT_FALSE(page->m_jihuo_sp->sceneObject()->active());
    EXPECT_EQ(page->m_attrValList[0]->text(), "100");
    EXPECT_EQ(page->m_attrValList[1]->text(), "50");
    // Neither attribute string is picked for this career. Under career 1, soul type 2 would show
    // 200, so 100 is what remains from type 1.
    Player().m_info.m_career = 7;
    Show(2);
    EXPECT_EQ(page->m_attrValList[0]->text(), "100") << "another career keeps the last string";

    // Row 101 has five rewards, the others three: the last two icons are cleared again.
    Show(1);
    wuHunTaskItem* row = RowOf(*page, 101);
    ASSERT_TRUE(row);
    // Guards the loop below, which would prove nothing if the row had fewer than five icons.
    ASSERT_GE(row->m_awardList.size(), 5u);
    const WeaponSoulTaskDef* three = WeaponSoulTaskDefManagerInstance::instance().GetDataByID(103);
    // Reuses the row for another task: icons 0 to 2 stay on and the ones from 3 up must go off.
    row->SetData(three);
    for (std::size_t k = 0; k < row->m_awardList.size(); ++k)
        EXPECT_EQ(row->m_awardList[k]->sceneObject()->active(), k < 3) << k;
}

TEST_F(WuHunWindowTest, ComparisonNeverAnswersEqual) {
    WeaponSoulTaskDef a, b;
    a.m_iD = b.m_iD = 101;
    a.m_weight = b.m_weight = 0;
    // Equal weight and id give 1, not 0. The result is a sign, not a bool: 1 and -1 would both
    // convert to true.
    EXPECT_EQ(WuHunWindow::SortByWeightAndID(a, b), 1);
    b.m_iD = 102;
    EXPECT_EQ(WuHunWindow::SortByWeightAndID(a, b), -1);
    b.m_weight = 0;
    a.m_weight = 2;
    // Weight is compared before id: 101 is the lower id, but its weight of 2 against 0 puts it
    // later.
    EXPECT_EQ(WuHunWindow::SortByWeightAndID(a, b), 1);
}

}  // namespace
