/*
 * Opens the castle war window in the test UI, feeds it server messages and reads back its labels,
 * active flags, models and sent requests. The layout loads over some frames, so each test opens
 * the window, runs frames and only then takes the panel. Messages go through the same handlers as
 * in NewShaBaKeManager's tests, and the open panel shows the result. The time zone is pinned to
 * UTC+8, so the dates in the texts don't depend on the machine.
 */
#include <gtest/gtest.h>

#include "PvpTestSupport.h"
#include "app/WinMain.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "protocol/block_320xx.pb.h"
#include "pvp/NewShaBaKe.h"
#include "pvp/NewShaBaKeManager.h"
#include "pvp/NewShaBaKeProcessers.h"
#include "pvp/NewShaBaKeTime.h"
#include "pvp/UINewShaBaKe.h"
#include "pvp/UISandcastle.h"
#include "world/units/PlayerModel.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;
constexpr int kOpen = static_cast<int>(P::GameCode::cmd_c2gs_open_newsabac);
constexpr int kApply = static_cast<int>(P::GameCode::cmd_c2gs_apply_newsabac_war);

class NewShaBaKeWindowTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UINewShaBaKe", "UI/UINewShaBaKe"}};
    }
    void SetUp() override {
        HudTest::SetUp();
        // The zone and the server time are set through static calls and would outlive the test, so
        // TearDown unpins both.
        TimeUtility::PinTimeZone(8 * 3600);
        Text(1011125, "no holder");
        // The history line's format: the first slot takes the time, the second the guild, as in
        // "2023-11-22 04:53|B".
        Text(303000005, "{0}|{1}");
    }
    void TearDown() override {
        TimeUtility::PinTimeZone(std::nullopt);
        WinMain::PinServerTime(std::nullopt);
        HudTest::TearDown();
    }
    // Null while there is no window or its panel is not set yet, so callers run frames first and
    // assert the result.
    NewShaBaKe* Panel() {
        UINewShaBaKe* window = ui().GetUI<UINewShaBaKe>();
        return window ? window->m_sbkPanel.Get() : nullptr;
    }
    // Builds data that is already in display order: hosts get guild levels 1, 2, 3 and applicants
    // the counts 100, 99, 98, so sorting leaves the slots and rows as listed. The first
    // applicant's name holds markup to show that the label escapes it.
    static P::gs2c_newsabac_info Info(std::initializer_list<const char*> hosts, int applicants,
                                      const char* holder) {
        P::gs2c_newsabac_info info;
        int level = 0;
        for (const char* name : hosts) {
            auto* h = info.add_host_info();
            h->set_name(name);
            h->set_league_level(++level);
            h->set_career(1);
        }
        for (int i = 0; i < applicants; ++i) {
            auto* a = info.add_data();
            a->set_league_name(i == 0 ? "[ff0000]Red" : "G" + std::to_string(i));
            a->set_leader_name("L" + std::to_string(i));
            a->set_num(100 - i);
        }
        info.set_league_name(holder);
        return info;
    }
    static int Models(NewShaBaKe* panel) {
        int n = 0;
        for (const auto& slot : panel->m_playerList)
            n += slot.model.Get() != nullptr;
        return n;
    }
};

// A tab command given before the layout has loaded opens that tab once it has; the load asks for
// the war's data, and so does every later show.
TEST_F(NewShaBaKeWindowTest, CommandBeforeLoad) {
    UINewShaBaKe* window = ui().OpenUI<UINewShaBaKe>();
    ASSERT_NE(window, nullptr);
    // No frame has run since the window was opened, so the command has to be kept until the layout
    // is there.
    window->SetCommand("2");
    Frames(6);
    NewShaBaKe* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Sent(kOpen), 1);
    EXPECT_FALSE(panel->m_shacheng->active());
    EXPECT_TRUE(panel->m_tab2_check->active());
    EXPECT_FALSE(panel->m_tab1_check->active());
    // With the layout loaded the switch is immediate; no frame runs before the check.
    window->SetCommand("1");
    EXPECT_TRUE(panel->m_shacheng->active());
    ui().CloseUI<UINewShaBaKe>();
    Frames(2);
    ui().OpenUI<UINewShaBaKe>();
    Frames(2);
    EXPECT_EQ(Sent(kOpen), 2);
}

// Hosts fill the slots (one model a frame, none for a host without a name), applicants grow the
// rows from the template and later hide the extra ones; the holder's name or the no-holder text and
// the days to the war's end date.
TEST_F(NewShaBaKeWindowTest, CastlePage) {
    ui().OpenUI<UINewShaBaKe>();
    Frames(6);
    NewShaBaKe* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_playerList.size(), 3u);
    const std::int64_t now = 1700000000;  // 2023-11-15 06:13 at +8
    WinMain::PinServerTime(now * 1000);
    // 01:00 on the 16th is less than 19 hours after 06:13 on the 15th, yet the label must say 1:
    // the days are counted by date, not in spans of 24 hours.
    NewShaBaKeTime::EndTime =
        GameHelpers::GetDateTime(static_cast<std::int32_t>(now)).Date().AddDays(1).AddSeconds(3600);
    Deliver<Processergs2c_newsabac_info>(Info({"A", ""}, 5, "[i]Lions"));
    EXPECT_EQ(Models(panel), 1) << "the first host at once";
    // Gives the second host its turn. Its name is empty, so the count stays at 1, though its slot
    // is still taken: the name label is on, and only the third slot shows the empty sprite.
    Frames(3);
    EXPECT_EQ(Models(panel), 1) << "no model for a host without a name";
    EXPECT_TRUE(panel->m_playerList[1].hostName->sceneObject()->active());
    EXPECT_FALSE(panel->m_playerList[2].hostName->sceneObject()->active());
    EXPECT_TRUE(panel->m_playerList[2].noneSprite->active());
    EXPECT_FALSE(panel->m_playerList[0].noneSprite->active());
    ASSERT_EQ(panel->applyItemList.size(), 5u);
    ApplyItem* top = panel->applyItemList[0].Get();
    EXPECT_EQ(top->rank->text(), "1");
    EXPECT_EQ(top->m_name->text(), Engine::UI::EscapeMarkup("[ff0000]Red"));
    EXPECT_EQ(top->applyCount->text(), "100");
    EXPECT_EQ(panel->m_ZhanLingLeague->text(), Engine::UI::EscapeMarkup("[i]Lions"));
    EXPECT_EQ(panel->m_ZhanlingDay->text(), "1");

    // 80000 seconds after midnight is 22:13 on the same date, so the label falls to 0 although 16
    // hours are left.
    NewShaBaKeTime::EndTime =
        GameHelpers::GetDateTime(static_cast<std::int32_t>(now)).Date().AddSeconds(80000);
    // Three applicants after five: the list keeps its five rows, 0 to 2 stay visible, and 3 and 4
    // are hidden for later use.
    Deliver<Processergs2c_newsabac_info>(Info({"A", "B", "C"}, 3, ""));
    Frames(4);
    EXPECT_EQ(Models(panel), 3);
    EXPECT_EQ(panel->applyItemList.size(), 5u);
    EXPECT_TRUE(panel->applyItemList[2]->sceneObject()->active());
    EXPECT_FALSE(panel->applyItemList[3]->sceneObject()->active());
    EXPECT_FALSE(panel->applyItemList[4]->sceneObject()->active());
    EXPECT_EQ(panel->m_ZhanLingLeague->text(), "no holder");
    EXPECT_EQ(panel->m_ZhanlingDay->text(), "0");
    // Opening the apply panel sends one request of type 1 with count 0; the matching reply of type
    // 1 is what opens it.
    panel->OnApplyOpenClick();
    const auto applies = SentOf<P::c2gs_apply_newsabac_war>(*sent, kApply);
    ASSERT_EQ(applies.size(), 1u);
    EXPECT_EQ(applies[0].type(), 1);
    EXPECT_EQ(applies[0].count(), 0);
}

// History times in the player's zone, as the schedule shows its times; guild names escaped. The
// reward preview is filled once.
TEST_F(NewShaBaKeWindowTest, HistoryAndRewards) {
    ui().OpenUI<UINewShaBaKe>();
    Frames(6);
    NewShaBaKe* panel = Panel();
    ASSERT_NE(panel, nullptr);
    P::gs2c_newsabac_historyinfo history;
    auto* h = history.add_historys();
    h->set_time(1700000000);  // 22:13 UTC, 06:13 the next day at +8
    h->set_league_name("[u]U");
    h = history.add_historys();
    // This is 20:53 UTC on the 21st, so like the first entry it falls on the next date at +8. A
    // text in UTC would fail on the day as well as the hour.
    h->set_time(1700600000);
    h->set_league_name("B");
    Deliver<Processergs2c_newsabac_historyinfo>(history);
    panel->ShowHistory();
    EXPECT_TRUE(panel->historyObj->active());
    EXPECT_EQ(panel->historyContent->text(),
              "2023-11-15 06:13|" + Engine::UI::EscapeMarkup("[u]U") + "\n2023-11-22 04:53|B");
    panel->ShowReward();
    EXPECT_TRUE(panel->reWardInited);
    ShaBaKeRewardItem* row = panel->rewardItemList[0].Get();
    ASSERT_NE(row, nullptr);
    // A marker put into the first row by hand. If the second ShowReward filled the rows again, the
    // count would no longer be exactly 1.
    row->dataList.push_back(PropData());
    panel->OnRewardPreviewCloseClick();
    panel->ShowReward();
    EXPECT_EQ(row->dataList.size(), 1u) << "filled only the first time";
}

}  // namespace
