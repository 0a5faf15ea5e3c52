/*
 * Checks which functions the forecast window lists as not yet open and what each cell says about
 * the opening. The fixture loads a two-row table and fixes the server clock; each case then moves
 * the server's opening date, opens the window, shows its panel and reads back the ids and the
 * cells. The wording follows from the distance between clock and opening date, so both are set
 * before Show.
 */
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "platform/ui/Label.h"
#include "ui/hud/UIYuGao.h"

namespace {

constexpr std::int64_t kNow = 1700000000;

class UIYuGaoTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        world.WriteResource("UI/UIYuGaoSystem.xml", DataFile("UI/UIYuGaoSystem.xml"));
        world.WriteResource("ResourcePathList.xml",
                            "<root><e head=\"UIYuGaoSystem\" value=\"UI/UIYuGaoSystem\" type=\"1\"/></root>");
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        Text(303000007, "in {0} days");
        Text(8878612, "tomorrow");
        Text(8878613, "after {0} merges");
        Text(1011422, "day {0}");
        TableWriter w;
        // The pair reads as merges, then server day: "2,10" gives "after 2 merges" and "0,5" gives
        // "day 5". Id 7 is loaded before 3, yet the panel is expected to list 3 first.
        for (auto [id, open] : {std::pair{7, "0,5"}, std::pair{3, "2,10"}}) {
            PrevueDef row;
            row.m_iD = id;
            row.m_name = "F" + std::to_string(id);
            row.m_openDay = open;
            row.SavePublicData(w);
        }
        PrevueDefManagerInstance::instance().LoadBytes(w.Take());
        WinMain::set_ServerTime(kNow * 1000);
    }
    void OpenDays(int days) {
        // This field is in seconds, while the server clock is set in milliseconds.
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow - days * 86400);
    }
    YuGaoSystemPanel* Panel() {
        UIYuGao* window = ui().OpenUI<UIYuGao>(ePanelShowStyle::CenterScaleBigNomal);
        Frames(8);
        return window ? window->sceneObject()->GetComponentInChildren<YuGaoSystemPanel>(true) : nullptr;
    }
};

TEST_F(UIYuGaoTest, ListsWhatIsNotOpenYet_WithItsOpeningText) {
    struct Case {
        int openDays;
        std::vector<int> ids;
        const char* time7;
    };
    // The opening date counts as day 1. Two days later is day 3, so day 5 is "in 2 days"; after
    // three days it is "tomorrow"; after four, day 5 has come and row 7 leaves the list.
    for (const Case& c : {Case{2, {3, 7}, "in 2 days"}, Case{3, {3, 7}, "tomorrow"}, Case{4, {3}, ""}}) {
        OpenDays(c.openDays);
        YuGaoSystemPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        panel->Show();
        EXPECT_EQ(panel->m_ids, c.ids) << c.openDays;
        YuGaoItemCell* first = panel->m_list[0].Get();
        EXPECT_EQ(first->m_timeDes->text(), "after 2 merges");
        EXPECT_EQ(first->m_time->text(), "");
        if (c.ids.size() > 1) {
            YuGaoItemCell* second = panel->m_list[1].Get();
            EXPECT_EQ(second->m_timeDes->text(), "day 5");
            EXPECT_EQ(second->m_time->text(), c.time7) << c.openDays;
        } else {
            EXPECT_TRUE(panel->m_list.size() < 2 || !panel->m_list[1]->sceneObject()->active());
        }
    }
    YuGaoItemCell* cell = Panel()->m_list[0].Get();
    // A text that is not a pair of numbers gives an empty description.
    cell->ShowLbl("broken");
    EXPECT_EQ(cell->m_timeDes->text(), "");
}

}  // namespace
